/// @file AssetRegistry: data asset types by the name their files give in "type".
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace platform {

/// Makes a fresh, default-constructed asset of one registered type.
using DataAssetFactory = std::shared_ptr<DataAsset> (*)();

/// Name → factory for every data asset type a file may name. A type registered only through
/// REGISTER_DATA_ASSET in a static library is linked in only when something else in its source
/// file is used; register such types from code that runs (AssetRegistry::Register<T>("T")).
class AssetRegistry {
 public:
  /// Registers T under `name`; returns true so it can initialise a static. A name registered
  /// again for another type is logged and the first stays.
  template <class T>
  static bool Register(std::string name) {
    static_assert(std::derived_from<T, DataAsset> && std::default_initializable<T>,
                  "registered data assets derive from DataAsset and have a default constructor");
    return Add(std::move(name), typeid(T),
               []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); });
  }

  /// A fresh asset of the named type, or nullptr when the name is unknown.
  static std::shared_ptr<DataAsset> Create(std::string_view name);
  static bool IsRegistered(std::string_view name);
  /// The registered name of a type; "" when it was never registered.
  static std::string NameOf(const std::type_info& type);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();

 private:
  static bool Add(std::string name, const std::type_info& type, DataAssetFactory factory);
};

}  // namespace platform

#define LINKSPIRE_ASSET_CONCAT_INNER(a, b) a##b
#define LINKSPIRE_ASSET_CONCAT(a, b) LINKSPIRE_ASSET_CONCAT_INNER(a, b)

/// Registers a data asset type under its own name, at static initialisation. Use at namespace
/// scope in the type's source file.
#define REGISTER_DATA_ASSET(Type) REGISTER_DATA_ASSET_AS(Type, #Type)
/// Registers a data asset type under a chosen name (for types inside namespaces).
#define REGISTER_DATA_ASSET_AS(Type, Name)                                                      \
  [[maybe_unused]] static const bool LINKSPIRE_ASSET_CONCAT(s_DataAssetRegistered_, __COUNTER__) = \
      ::platform::AssetRegistry::Register<Type>(Name)
