/// @file ComponentRegistry: component types by name, so template files can create them.
#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

/// Name → factory for every component type that can appear in a template file. Names are the
/// type names as written in the files ("Spinner").
class ComponentRegistry {
 public:
  /// Registers T under `name`; returns true so it can initialise a static (REGISTER_COMPONENT).
  /// Registering a name twice for another type is logged and the first stays.
  template <class T>
  static bool Register(std::string name) {
    static_assert(std::derived_from<T, Component> && std::default_initializable<T>,
                  "registered components need a default constructor");
    return Add(std::move(name), typeid(T), &detail::MakeComponent<T>);
  }

  /// A fresh component of the named type, or nullptr when the name is unknown.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool IsRegistered(std::string_view name);
  /// The registered name of the component's exact type, or "" when it was never registered.
  static std::string NameOf(const Component& component);
  static std::string NameOf(const std::type_info& type);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();

 private:
  static bool Add(std::string name, const std::type_info& type, ComponentFactory factory);
};

}  // namespace platform

#define LINKSPIRE_CONCAT_INNER(a, b) a##b
#define LINKSPIRE_CONCAT(a, b) LINKSPIRE_CONCAT_INNER(a, b)

/// Registers a component type under its own name, at static initialisation. Use at namespace
/// scope in the type's source file.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
/// Registers a component type under a chosen name (for types inside namespaces).
#define REGISTER_COMPONENT_AS(Type, Name)                                                 \
  [[maybe_unused]] static const bool LINKSPIRE_CONCAT(s_ComponentRegistered_, __COUNTER__) = \
      ::platform::ComponentRegistry::Register<Type>(Name)
