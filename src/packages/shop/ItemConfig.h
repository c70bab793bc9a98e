/// @file ItemConfig: the authored record of one shop item.
#pragma once

#include "packages/shop/Label.h"
#include "platform/assets/DataAsset.h"

#include <string>
#include <vector>

namespace Korvan::Shop {

/// One item of the catalogue, as authored: its identity, its tags, and how many purchases max
/// it out. Game-specific items (skins) derive from it and add their looks.
class ItemConfig : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  bool HasTag(Label label) const;
  /// "id {0}, name {1}, tags {2} baseValue {3}, maxValue {4}, enable {5}", tags as their names.
  std::string ToString() const;

  bool enable = true;
  std::string name;
  /// Unique among the items.
  int id = 0;
  std::vector<Label> tags;
  /// Picture name of the item's icon.
  std::string icon;
  double baseValue = 0.0;
  double maxValue = 1.0;
};

}  // namespace Korvan::Shop
