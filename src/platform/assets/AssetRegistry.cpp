/*
 * Keeps two maps in step: name to factory, which Create uses to build assets from a file's type
 * name, and C++ type to name, which NameOf uses for messages. Add fills both, and the first
 * registration of a name wins.
 */
#include "platform/assets/AssetRegistry.h"

#include <map>
#include <typeindex>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct AssetEntry {
  DataAssetFactory factory;
  const std::type_info* type;
};

struct AssetTypes {
  // The transparent std::less<> lets a string_view be looked up without building a std::string.
  std::map<std::string, AssetEntry, std::less<>> byName;
  std::map<std::type_index, std::string> nameOf;
};

// Built on first use, so registrations from other files' static initialisers are safe.
AssetTypes& SharedAssetTypes() {
  static AssetTypes registry;
  return registry;
}

}  // namespace

bool AssetRegistry::Add(std::string name, const std::type_info& type, DataAssetFactory factory) {
  AssetTypes& registry = SharedAssetTypes();
  const auto found = registry.byName.find(name);
  if (found != registry.byName.end()) {
    // Compares the type_info objects, not their addresses, since one type may have several.
    // Registering the same type again under its name is silently accepted.
    if (*found->second.type != type) {
      Log::Error("data asset type name '{}' is registered for two types; the first stays", name);
    }
    return true;
  }
  // This copies name, so it must come before the move below. For a type registered under two
  // names, emplace keeps the first here, while both names can create it.
  registry.nameOf.emplace(std::type_index(type), name);
  registry.byName.emplace(std::move(name), AssetEntry{factory, &type});
  return true;
}

std::shared_ptr<DataAsset> AssetRegistry::Create(std::string_view name) {
  const AssetTypes& registry = SharedAssetTypes();
  const auto found = registry.byName.find(name);
  return found == registry.byName.end() ? nullptr : found->second.factory();
}

bool AssetRegistry::IsRegistered(std::string_view name) {
  return SharedAssetTypes().byName.find(name) != SharedAssetTypes().byName.end();
}

std::string AssetRegistry::NameOf(const std::type_info& type) {
  const AssetTypes& registry = SharedAssetTypes();
  const auto found = registry.nameOf.find(std::type_index(type));
  return found == registry.nameOf.end() ? std::string() : found->second;
}

std::vector<std::string> AssetRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : SharedAssetTypes().byName) names.push_back(name);
  return names;
}

}  // namespace platform
