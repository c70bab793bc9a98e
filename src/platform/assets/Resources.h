/// @file Resources: the resource store that loads data assets and templates from `assets/` by path.
#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/assets/DataAsset.h"

namespace platform {

class SceneObject;

/// Loads by path, the way a general-purpose engine's resource folder does: "GameConfigs/Control"
/// names `<root>/GameConfigs/Control.json`. Each path is read once per run and the same object
/// is handed to every caller; nothing is unloaded when a scene is. Paths are checked
/// (AssetPath), so a data file can never read outside the root. Every failure (bad path, missing
/// file, bad JSON, unknown or wrong type) is an error line naming the file, answered with
/// nullptr; a mis-typed field is a warning naming the file and field, and keeps its default.
/// Failures are not cached, so a file fixed on disk loads on the next try.
///
/// A data asset file: `{"type": "ControlGameConfig", "version": 1, "m_Speed": 2.5, ...}` —
/// the registered type name, the format version, then the fields of DescribeFields.
class Resources {
 public:
  /// The `assets/` folder. Until set: `LINKSPIRE_ASSETS`, else `assets` under the working folder.
  /// Setting it drops everything cached.
  static void SetRoot(const std::filesystem::path& root);
  static std::filesystem::path Root();
  /// For programs started from another folder: when the root is neither set, named by
  /// `LINKSPIRE_ASSETS`, nor an `assets` folder here, it becomes `fallback` (the source tree's).
  static void FallBackTo(const std::filesystem::path& fallback);

  /// The asset at `path` if it is a T (or derives from it), else nullptr with an error line.
  template <class T>
  requires std::derived_from<T, DataAsset>
  static std::shared_ptr<T> Load(std::string_view path);
  /// The asset at `path` whatever its type.
  static std::shared_ptr<DataAsset> LoadAsset(std::string_view path);

  /// The template object tree at `path`, cached like assets; clone it with Instantiate, never
  /// change it. The file is a TemplateJson tree with a "version" beside the root's own keys.
  static std::shared_ptr<SceneObject> LoadTemplate(std::string_view path);

  /// The parsed JSON file at `path`, not cached: for loaders with their own formats (levels,
  /// screens) that still want the path rules and error lines.
  static std::optional<nlohmann::json> ReadJson(std::string_view path);
  /// `<root>/<path>.json`, or nullopt (logged) when the path breaks the rules.
  static std::optional<std::filesystem::path> FileFor(std::string_view path);

  /// Drops every cached asset and template (tests); objects still held elsewhere live on.
  static void Clear();

 private:
  static void ReportWrongType(std::string_view path, const DataAsset& asset,
                              const std::type_info& wanted);
};

template <class T>
requires std::derived_from<T, DataAsset> std::shared_ptr<T> Resources::Load(std::string_view path) {
  std::shared_ptr<DataAsset> asset = LoadAsset(path);
  if (asset == nullptr) return nullptr;
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
  if (typed == nullptr) ReportWrongType(path, *asset, typeid(T));
  return typed;
}

}  // namespace platform
