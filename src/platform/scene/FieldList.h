/// @file FieldList: the one list of fields a component (or plain record, or data asset) gives in
/// DescribeFields, walked to clone, to write and read JSON, and to show in the inspector.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldContext.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

/// One field as the debug inspector sees it.
struct FieldInfo {
  std::string name;
  std::string typeName;
  std::type_index type;
  void* address;
  nlohmann::json value;
};

/// Visitor over a DescribeFields list. Describing a field is one line:
/// `fields.Add("m_Speed", m_Speed);`. Every mode runs the same list, so a field added there is
/// cloned, saved, loaded and shown at once. DescribeFields must name the same fields in the same
/// order every time it is called.
class FieldList {
 public:
  template <class T>
  void Add(std::string_view name, T& field);

  /// Copies the described fields of src into dst (same type), remapping Refs through ctx.clones.
  template <class D>
  static void Copy(D& dst, const D& src, const FieldContext& ctx = {});
  /// The described fields as a JSON object.
  template <class D>
  static nlohmann::json ToJson(const D& object, const FieldContext& ctx = {});
  /// Sets the described fields found in `json`. A mis-typed value or an unknown key is logged as
  /// a warning naming the field (with ctx.where) and the field keeps its value.
  template <class D>
  static void FromJson(D& object, const nlohmann::json& json, const FieldContext& ctx = {});
  /// Every described field with its current value, for the inspector.
  template <class D>
  static std::vector<FieldInfo> Enumerate(D& object);

 private:
  enum class Mode { COLLECT, COPY, TO_JSON, FROM_JSON, ENUMERATE };
  struct Collected {
    const std::type_info* type;
    const void* address;
  };

  FieldList(Mode mode, const FieldContext& context) : m_Mode(mode), m_Context(context) {}
  void WarnBadValue(std::string_view name, const std::string& error) const;
  void WarnUnknownKeys() const;
  void ReportCopyMismatch(std::string_view name) const;

  Mode m_Mode;
  const FieldContext& m_Context;
  std::vector<Collected> m_Collected;
  std::size_t m_Next = 0;
  nlohmann::json* m_Out = nullptr;
  const nlohmann::json* m_In = nullptr;
  std::vector<std::string> m_Seen;
  std::vector<FieldInfo>* m_Infos = nullptr;
};

template <class T>
void FieldList::Add(std::string_view name, T& field) {
  static_assert(HasFieldTraits<T>,
                "this field type is not supported: specialise platform::FieldTraits<T>");
  using Traits = FieldTraits<T>;
  switch (m_Mode) {
    case Mode::COLLECT:
      m_Collected.push_back({&typeid(T), &field});
      break;
    case Mode::COPY: {
      if (m_Next >= m_Collected.size() || *m_Collected[m_Next].type != typeid(T)) {
        ReportCopyMismatch(name);
        ++m_Next;
        break;
      }
      const T& source = *static_cast<const T*>(m_Collected[m_Next++].address);
      Traits::Copy(field, source, m_Context.Inner(name));
      break;
    }
    case Mode::TO_JSON:
      (*m_Out)[std::string(name)] = Traits::ToJson(field, m_Context.Inner(name));
      break;
    case Mode::FROM_JSON: {
      m_Seen.emplace_back(name);
      const auto it = m_In->find(std::string(name));
      if (it == m_In->end()) break;
      T parsed = field;
      std::string error;
      if (Traits::FromJson(*it, parsed, m_Context.Inner(name), error)) {
        field = std::move(parsed);
      } else {
        WarnBadValue(name, error);
      }
      break;
    }
    case Mode::ENUMERATE:
      m_Infos->push_back({std::string(name), Traits::TypeName(), std::type_index(typeid(T)), &field,
                          Traits::ToJson(field, m_Context.Inner(name))});
      break;
  }
}

template <class D>
void FieldList::Copy(D& dst, const D& src, const FieldContext& ctx) {
  FieldList collect(Mode::COLLECT, ctx);
  const_cast<D&>(src).DescribeFields(collect);  // COLLECT only reads
  FieldList copy(Mode::COPY, ctx);
  copy.m_Collected = std::move(collect.m_Collected);
  dst.DescribeFields(copy);
}

template <class D>
nlohmann::json FieldList::ToJson(const D& object, const FieldContext& ctx) {
  nlohmann::json out = nlohmann::json::object();
  FieldList list(Mode::TO_JSON, ctx);
  list.m_Out = &out;
  const_cast<D&>(object).DescribeFields(list);  // TO_JSON only reads
  return out;
}

template <class D>
void FieldList::FromJson(D& object, const nlohmann::json& json, const FieldContext& ctx) {
  FieldList list(Mode::FROM_JSON, ctx);
  if (!json.is_object()) {
    list.WarnBadValue("", "needs an object of fields");
    return;
  }
  list.m_In = &json;
  object.DescribeFields(list);
  list.WarnUnknownKeys();
}

template <class D>
std::vector<FieldInfo> FieldList::Enumerate(D& object) {
  std::vector<FieldInfo> infos;
  const FieldContext ctx;
  FieldList list(Mode::ENUMERATE, ctx);
  list.m_Infos = &infos;
  object.DescribeFields(list);
  return infos;
}

// --- Nested plain records ----------------------------------------------------------------------

/// A plain value type with `void DescribeFields(FieldList&)` nests as a JSON object.
template <class T>
concept DescribedRecord =
    !std::derived_from<T, Component> && requires(T & record, FieldList& list) {
  record.DescribeFields(list);
};

template <DescribedRecord T>
struct FieldTraits<T> {
  static std::string TypeName() { return "record"; }
  static void Copy(T& dst, const T& src, const FieldContext& ctx) {
    FieldList::Copy(dst, src, ctx);
  }
  static nlohmann::json ToJson(const T& value, const FieldContext& ctx) {
    return FieldList::ToJson(value, ctx);
  }
  static bool FromJson(const nlohmann::json& json, T& value, const FieldContext& ctx,
                       std::string& error) {
    if (!json.is_object()) {
      error = "needs an object";
      return false;
    }
    FieldList::FromJson(value, json, ctx);
    return true;
  }
};

// --- Refs --------------------------------------------------------------------------------------

namespace detail {
/// The Ref<T> a clone or JSON target stands for; an object id also finds its T component.
template <class T>
Ref<T> RefFromTarget(const RefTarget& target) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
    return Ref<T>(target.object);
  } else {
    if (target.component != nullptr) {
      if (T* typed = dynamic_cast<T*>(target.component)) return Ref<T>(typed);
      return {};
    }
    return target.object != nullptr ? Ref<T>(target.object->template GetComponent<T>()) : Ref<T>();
  }
}
/// Name of a Ref's target for display.
std::string DescribeRefTarget(const SceneObject* object, const Component* component);
void WarnRefOutsideTree(const FieldContext& ctx);
}  // namespace detail

/// A Ref is saved as the local id of its target inside the same object tree (null when empty);
/// cloning remaps Refs into the cloned tree and keeps those pointing outside it.
template <class T>
struct FieldTraits<Ref<T>> {
  static std::string TypeName() { return "ref"; }
  static void Copy(Ref<T>& dst, const Ref<T>& src, const FieldContext& ctx) {
    if (ctx.clones != nullptr) {
      if (const RefTarget* clone = ctx.clones->Find(src.Handle())) {
        dst = detail::RefFromTarget<T>(*clone);
        return;
      }
    }
    dst = src;
  }
  static nlohmann::json ToJson(const Ref<T>& value, const FieldContext& ctx) {
    T* target = value.Get();
    if (target == nullptr) return nullptr;
    if (ctx.refIds == nullptr) {
      if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
        return detail::DescribeRefTarget(target, nullptr);
      } else {
        return detail::DescribeRefTarget(nullptr, target);
      }
    }
    const int id = ctx.refIds->Find(value.Handle());
    if (id == 0) {
      detail::WarnRefOutsideTree(ctx);
      return nullptr;
    }
    return id;
  }
  static bool FromJson(const nlohmann::json& json, Ref<T>& value, const FieldContext& ctx,
                       std::string& error) {
    if (json.is_null()) {
      value = {};
      return true;
    }
    if (!json.is_number_integer()) {
      error = "needs the id of an object or component of the same file, or null";
      return false;
    }
    const int id = json.get<int>();
    const RefTarget* target = ctx.refIds != nullptr ? ctx.refIds->Lookup(id) : nullptr;
    if (target == nullptr) {
      error = fmt::format("names id {}, which is not in this file", id);
      return false;
    }
    value = detail::RefFromTarget<T>(*target);
    if (!value) {
      error = fmt::format("names id {}, which is not of the referenced type", id);
      return false;
    }
    return true;
  }
};

}  // namespace platform
