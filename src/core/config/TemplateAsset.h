/// @file A field naming a template object tree loaded from `assets/` (or built in code).
#pragma once

#include "platform/scene/FieldTraits.h"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class SceneObject;
}

/// A template object tree held by a configuration record: the path it was loaded from (empty for
/// a tree built in code) and the shared tree itself. Clone it with Instantiate; never change it.
struct TemplateAsset {
  std::string m_Path;
  std::shared_ptr<platform::SceneObject> m_Object;

  TemplateAsset() = default;
  explicit TemplateAsset(std::shared_ptr<platform::SceneObject> object, std::string path = {})
      : m_Path(std::move(path)), m_Object(std::move(object)) {}

  /// The tree at `path` through the resource store; empty (logged there) when it does not load.
  static TemplateAsset Load(const std::string& path);

  platform::SceneObject* Get() const { return m_Object.get(); }
  explicit operator bool() const { return m_Object != nullptr; }
  friend bool operator==(const TemplateAsset& a, const TemplateAsset& b) {
    return a.m_Object == b.m_Object;
  }
};

/// Written as the template's path (null when empty or built in code); read through the resource
/// store; copied as the same shared tree.
template <>
struct platform::FieldTraits<TemplateAsset> : platform::PlainFieldTraits<TemplateAsset> {
  static std::string TypeName() { return "template"; }
  static nlohmann::json ToJson(const TemplateAsset& value, const FieldContext& ctx);
  static bool FromJson(const nlohmann::json& json, TemplateAsset& value, const FieldContext& ctx,
                       std::string& error);
};
