/// @file What a field visit needs besides the field: how to remap Refs when cloning, how to
/// name Refs in JSON, and where the field sits (for warnings).
#pragma once

#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class SceneObject;
class Component;

/// What a Ref can point at: an object, or a component (with its object).
struct RefTarget {
  SceneObject* object = nullptr;
  Component* component = nullptr;
};

/// Original → clone, for every object and component of a cloned tree (lookups only).
class CloneMap {
 public:
  void Add(HandleId original, RefTarget clone) { m_Map[original.Packed()] = clone; }
  const RefTarget* Find(HandleId original) const {
    const auto it = m_Map.find(original.Packed());
    return it == m_Map.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::uint64_t, RefTarget> m_Map;
};

/// The local ids that name objects and components inside one JSON object tree.
class RefIds {
 public:
  /// Writing: the id given to a live object or component (0 when not in the tree).
  void Assign(HandleId handle, int id) { m_IdOf[handle.Packed()] = id; }
  int Find(HandleId handle) const {
    const auto it = m_IdOf.find(handle.Packed());
    return it == m_IdOf.end() ? 0 : it->second;
  }
  /// Reading: what an id names. Returns false when the id was bound already.
  bool Bind(int id, RefTarget target) { return m_Targets.emplace(id, target).second; }
  const RefTarget* Lookup(int id) const {
    const auto it = m_Targets.find(id);
    return it == m_Targets.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::uint64_t, int> m_IdOf;
  std::unordered_map<int, RefTarget> m_Targets;
};

/// Passed down through nested fields. Cheap to copy: the path is kept as a chain and only turned
/// into text for a warning.
struct FieldContext {
  const CloneMap* clones = nullptr;
  RefIds* refIds = nullptr;
  /// The outermost place, e.g. "levels/a.json: Root/Ball [Spinner]".
  std::string_view where;
  const FieldContext* outer = nullptr;
  std::string_view field;
  int index = -1;

  static FieldContext ForClone(const CloneMap& map) {
    FieldContext context;
    context.clones = &map;
    return context;
  }
  static FieldContext ForJson(RefIds& ids, std::string_view whereText) {
    FieldContext context;
    context.refIds = &ids;
    context.where = whereText;
    return context;
  }

  FieldContext Inner(std::string_view name) const {
    FieldContext inner = *this;
    inner.outer = this;
    inner.field = name;
    inner.index = -1;
    return inner;
  }
  FieldContext Element(int elementIndex) const {
    FieldContext inner = *this;
    inner.outer = this;
    inner.field = {};
    inner.index = elementIndex;
    return inner;
  }
  /// "where: m_List[2].m_Speed".
  std::string Path() const;
};

}  // namespace platform
