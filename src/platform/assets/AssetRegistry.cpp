#include "platform/assets/AssetRegistry.h"

#include <map>
#include <typeindex>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct Entry {
  DataAssetFactory factory;
  const std::type_info* type;
};

struct Registry {
  std::map<std::string, Entry, std::less<>> byName;
  std::map<std::type_index, std::string> nameOf;
};

// Built on first use, so registrations from other files' static initialisers are safe.
Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

bool AssetRegistry::Add(std::string name, const std::type_info& type, DataAssetFactory factory) {
  Registry& registry = State();
  const auto found = registry.byName.find(name);
  if (found != registry.byName.end()) {
    if (*found->second.type != type) {
      Log::Error("data asset type name '{}' is registered for two types; the first stays", name);
    }
    return true;
  }
  registry.nameOf.emplace(std::type_index(type), name);
  registry.byName.emplace(std::move(name), Entry{factory, &type});
  return true;
}

std::shared_ptr<DataAsset> AssetRegistry::Create(std::string_view name) {
  const Registry& registry = State();
  const auto found = registry.byName.find(name);
  return found == registry.byName.end() ? nullptr : found->second.factory();
}

bool AssetRegistry::IsRegistered(std::string_view name) {
  return State().byName.find(name) != State().byName.end();
}

std::string AssetRegistry::NameOf(const std::type_info& type) {
  const Registry& registry = State();
  const auto found = registry.nameOf.find(std::type_index(type));
  return found == registry.nameOf.end() ? std::string() : found->second;
}

std::vector<std::string> AssetRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : State().byName) names.push_back(name);
  return names;
}

}  // namespace platform
