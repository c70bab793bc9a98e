/// @file Enum names by type for the inspector's combo boxes.
#include "platform/debug/panel/EnumChoices.h"

#include <map>

namespace platform {
namespace {

std::map<std::type_index, std::vector<std::string>>& Table() {
  static std::map<std::type_index, std::vector<std::string>> table;
  return table;
}

}  // namespace

const std::vector<std::string>& EnumChoices::Of(std::type_index type) {
  static const std::vector<std::string> none;
  const auto it = Table().find(type);
  return it == Table().end() ? none : it->second;
}

void EnumChoices::Reset() {
  Table().clear();
}

void EnumChoices::Add(std::type_index type, std::vector<std::string> names) {
  Table()[type] = std::move(names);
}

}  // namespace platform
