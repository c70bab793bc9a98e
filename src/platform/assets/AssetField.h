/// @file Fields that name a data asset: saved as its path, loaded through Resources.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/FieldTraits.h"

namespace platform {

/// A `std::shared_ptr<T>` field (T a data asset) of a component or asset is written as the
/// asset's path ("GameConfigs/Control") or null, read through Resources::Load<T>, and copied as
/// the same pointer when a template is cloned: assets are shared, never duplicated.
template <class T>
requires std::derived_from<T, DataAsset>
struct FieldTraits<std::shared_ptr<T>> : PlainFieldTraits<std::shared_ptr<T>> {
  static std::string TypeName() { return "asset"; }
  static nlohmann::json ToJson(const std::shared_ptr<T>& value, const FieldContext&) {
    if (value == nullptr) return nullptr;
    return value->GetPath();
  }
  static bool FromJson(const nlohmann::json& json, std::shared_ptr<T>& value, const FieldContext&,
                       std::string& error) {
    if (json.is_null()) {
      value = nullptr;
      return true;
    }
    if (!json.is_string()) {
      error = "needs the path of a data asset, or null";
      return false;
    }
    std::shared_ptr<T> loaded = Resources::Load<T>(json.get_ref<const std::string&>());
    if (loaded == nullptr) {
      error = fmt::format("names '{}', which did not load", json.get_ref<const std::string&>());
      return false;
    }
    value = std::move(loaded);
    return true;
  }
};

}  // namespace platform
