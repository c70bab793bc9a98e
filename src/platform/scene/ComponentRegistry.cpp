/*
 * Keeps two maps that Add fills together: name to factory, for creating components from text, and
 * exact type to name, for describing a component that already exists. Entries are never removed or
 * replaced, so the first registration of a name decides what it creates.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/log/Log.h"
#include "platform/scene/Transform.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

struct ComponentEntry {
  ComponentFactory factory;
  const std::type_info* type;
};

struct ComponentTypes {
  // The transparent comparator lets a string_view be looked up without building a string, and the
  // map's ordering is what makes Names sorted.
  std::map<std::string, ComponentEntry, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> nameOf;
};

// Built on first use, so registrations from other files' static initialisers are safe.
ComponentTypes& SharedComponentTypes() {
  static ComponentTypes registry;
  return registry;
}

}  // namespace

// Known by name for logs and the inspector; never made by name (every object has its own).
REGISTER_COMPONENT_AS(Transform, "Transform");

// Answers true even when nothing was added. Repeating a name for the same type is silent; a
// different type is logged and gets neither a factory nor a name from this call.
bool ComponentRegistry::Add(std::string name, const std::type_info& type,
                            ComponentFactory factory) {
  ComponentTypes& registry = SharedComponentTypes();
  const auto it = registry.byName.find(name);
  if (it != registry.byName.end()) {
    if (*it->second.type != type) {
      Log::Error("component name '{}' is registered for two types; the first stays", name);
    }
    return true;
  }
  // Copies the name before the next line moves it. A type registered as "A" and then "B" can be
  // created by both, but NameOf keeps answering "A".
  registry.nameOf.emplace(std::type_index(type), name);
  registry.byName.emplace(std::move(name), ComponentEntry{factory, &type});
  return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const ComponentTypes& registry = SharedComponentTypes();
  const auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
  return SharedComponentTypes().byName.find(name) != SharedComponentTypes().byName.end();
}

// Component has virtual functions, so typeid through the reference gives the object's actual type.
std::string ComponentRegistry::NameOf(const Component& component) {
  return NameOf(typeid(component));
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  const ComponentTypes& registry = SharedComponentTypes();
  const auto it = registry.nameOf.find(std::type_index(type));
  return it == registry.nameOf.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : SharedComponentTypes().byName) names.push_back(name);
  return names;
}

}  // namespace platform
