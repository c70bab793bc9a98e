/// @file TemplateJson: the JSON form of an object tree (template files).
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace platform {

class SceneObject;

/// One object tree as JSON:
///   { "name": "Ball", "id": 1, "active": true, "layer": 0, "tag": "Untagged",
///     "transform": { "id": 2, "position": [0, 0, 0], "rotation": [0, 0, 0, 1],
///                    "scale": [1, 1, 1] },
///     "components": [ { "type": "Spinner", "id": 3, "enabled": true,
///                       "fields": { "m_Speed": 90, "m_Pivot": 2 } } ],
///     "children": [ ... ] }
/// Every key is optional. "id"s are local to the file and name objects, transforms and components
/// for Ref fields (a Ref<T> given an object's id finds its T). Positions and scales may be [x, y];
/// a rotation may be degrees about z. Content errors (unknown keys, types or fields, mis-typed
/// values, unknown ids) are logged with the source name and the object path, and defaults used.
class TemplateJson {
 public:
  /// A new template built from `json`; nullptr (logged) when the root is not a JSON object.
  static std::shared_ptr<SceneObject> FromJson(const nlohmann::json& json,
                                               std::string_view sourceName);
  /// The tree below (and at) `root`. Refs to anything outside it are written as null.
  static nlohmann::json ToJson(const SceneObject& root);
};

}  // namespace platform
