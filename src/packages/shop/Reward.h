/// @file Reward: what a page gives back, and of which kind.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <string>
#include <utility>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// What a reward grants.
enum class RewardType { Coin = 0, Item = 1, Boost = 2 };

/// A page's reward as authored.
struct Reward {
  void DescribeFields(platform::FieldList& fields);

  bool useReward = false;
  RewardType rewardType = RewardType::Coin;
  /// Picture name of the reward's icon.
  std::string rewardIcon;
  std::string equation = "150*x + 150";
};

}  // namespace Korvan::Shop

template <>
struct platform::EnumNames<Korvan::Shop::RewardType> {
  static constexpr std::pair<Korvan::Shop::RewardType, const char*> c_Values[] = {
      {Korvan::Shop::RewardType::Coin, "Coin"},
      {Korvan::Shop::RewardType::Item, "Item"},
      {Korvan::Shop::RewardType::Boost, "Boost"}};
};
