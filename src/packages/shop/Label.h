/// @file Label: the tags the shop package puts on its items.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <utility>

namespace Korvan::Shop {

/// What an item is for (its category) and on which page it is sold.
enum class Label { Structure = 0, Worker = 1, Page1 = 2, Page2 = 3 };

}  // namespace Korvan::Shop

// Saved by name in item files.
template <>
struct platform::EnumNames<Korvan::Shop::Label> {
  static constexpr std::pair<Korvan::Shop::Label, const char*> c_Values[] = {
      {Korvan::Shop::Label::Structure, "Structure"},
      {Korvan::Shop::Label::Worker, "Worker"},
      {Korvan::Shop::Label::Page1, "Page1"},
      {Korvan::Shop::Label::Page2, "Page2"}};
};
