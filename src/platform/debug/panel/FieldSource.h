/// @file FieldSource: the fields a debug panel shows, wherever they live (a component, a record).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Reads and writes one object's described fields for the inspector.
class FieldSource {
 public:
  virtual ~FieldSource() = default;

  /// False once the object is gone (a destroyed component); its panel then closes.
  virtual bool Alive() const = 0;
  /// Every described field with its current value; empty when gone.
  virtual std::vector<FieldInfo> Fields() = 0;
  /// Sets one field from JSON as a template file would (a bad value is logged naming the field,
  /// and the field keeps its value), then lets the object check itself (OnValidate).
  virtual void Write(std::string_view field, const nlohmann::json& value) = 0;

  /// A component's fields, for as long as it lives.
  static std::unique_ptr<FieldSource> ForComponent(Component& component);
  /// A plain record's fields; the caller keeps the record alive while the source exists.
  template <class D>
  static std::unique_ptr<FieldSource> ForRecord(D& record);
};

namespace detail {

/// The text warnings about an inspector edit start with.
std::string EditPlace(std::string_view owner);

template <class D>
class RecordFieldSource final : public FieldSource {
 public:
  explicit RecordFieldSource(D& record) : m_Record(record) {}
  bool Alive() const override { return true; }
  std::vector<FieldInfo> Fields() override { return FieldList::Enumerate(m_Record); }
  void Write(std::string_view field, const nlohmann::json& value) override {
    nlohmann::json patch = nlohmann::json::object();
    patch[std::string(field)] = value;
    RefIds ids;
    const std::string where = EditPlace("options");
    FieldList::FromJson(m_Record, patch, FieldContext::ForJson(ids, where));
    if constexpr (requires(D & record) { record.OnValidate(); }) m_Record.OnValidate();
  }

 private:
  D& m_Record;
};

}  // namespace detail

template <class D>
std::unique_ptr<FieldSource> FieldSource::ForRecord(D& record) {
  return std::make_unique<detail::RecordFieldSource<D>>(record);
}

}  // namespace platform
