/// @file EnumChoices: the names of enum types, so the inspector can offer a field's values in a
/// combo box.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <string>
#include <typeindex>
#include <vector>

namespace platform {

/// Enum names by type. A field list reports an enum field's type but not its names, so a type
/// whose fields should show as a combo box registers once: `EnumChoices::Register<Gear>()`.
/// Unregistered named enums are edited as text, unnamed ones as numbers.
class EnumChoices {
 public:
  template <NamedEnum E>
  static void Register() {
    std::vector<std::string> names;
    for (const auto& entry : EnumNames<E>::c_Values) names.emplace_back(entry.second);
    Add(std::type_index(typeid(E)), std::move(names));
  }
  /// The names registered for `type`, or an empty list.
  static const std::vector<std::string>& Of(std::type_index type);
  static void Reset();

 private:
  static void Add(std::type_index type, std::vector<std::string> names);
};

}  // namespace platform
