/// @file Category: a group of shop pages sharing one look, such as the structure skins.
#pragma once

#include "packages/shop/Page.h"
#include "platform/math/Color.h"

#include <string>
#include <vector>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// A category as authored: its name, icon and colours on the shop screen, and its pages. Each
/// category has one item in use at a time. Copies are plain copies: the model keeps its own.
struct Category {
  void DescribeFields(platform::FieldList& fields);

  /// The page of this category whose identifier is `pageId`, or null.
  const Page* FindPage(int pageId) const;

  std::string name;
  /// Picture name of the category's tab.
  std::string icon;
  platform::Color mainColor = platform::Color::White();
  platform::Color secondaryColor = platform::Color::White();
  std::vector<Page> pages;
};

}  // namespace Korvan::Shop
