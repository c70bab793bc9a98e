/*
 * Loads shared template trees by path and converts them to and from JSON, where the path alone
 * stands for the tree. A tree without a path is written as null and so reads back as an empty
 * asset.
 */
#include "core/config/TemplateAsset.h"

#include "platform/assets/Resources.h"
#include "platform/scene/SceneObject.h"

TemplateAsset TemplateAsset::Load(const std::string& path) {
  return TemplateAsset(platform::Resources::LoadTemplate(path), path);
}

nlohmann::json platform::FieldTraits<TemplateAsset>::ToJson(const TemplateAsset& value,
                                                            const FieldContext&) {
  if (!value || value.m_Path.empty()) return nullptr;
  return value.m_Path;
}

bool platform::FieldTraits<TemplateAsset>::FromJson(const nlohmann::json& json,
                                                    TemplateAsset& value, const FieldContext&,
                                                    std::string& error) {
  if (json.is_null()) {
    value = TemplateAsset();
    return true;
  }
  if (!json.is_string()) {
    error = "needs the path of a template, or null";
    return false;
  }
  // Loaded into a local first, so a failed load reports its error and leaves the field's previous
  // value untouched.
  TemplateAsset loaded = TemplateAsset::Load(json.get<std::string>());
  if (!loaded) {
    error = "names '" + json.get<std::string>() + "', which did not load";
    return false;
  }
  value = std::move(loaded);
  return true;
}
