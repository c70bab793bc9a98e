/// @file Page: one page of a shop category, its items' grid, and what buying on it costs and gives.
#pragma once

#include "packages/shop/Payment.h"
#include "packages/shop/Reward.h"

#include <string>
#include <string_view>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// A text a page shows beside its items.
struct Message {
  void DescribeFields(platform::FieldList& fields);

  bool useMessage = false;
  std::string text;
};

/// A page as authored. Its items are not listed here: the game hands them to Shop::Initialize
/// under the page's identifier.
struct Page {
  void DescribeFields(platform::FieldList& fields);

  /// 400 × 2^(unlockedItems − 1), in single precision as the formula was tuned (infinite past
  /// about 120 items).
  static float GetPaymentValue(int unlockedItems);
  /// The same curve as GetPaymentValue.
  static float GetRewardValue(int unlockedItems);
  /// `originalEquation` evaluated with x = unlockedItems (see Expression). A formula that does
  /// not read, or whose value is not a finite number, gives 0 and a warning naming it.
  static double GetValue(std::string_view originalEquation, int unlockedItems);

  std::string name;
  /// The page id, unique among the shop's pages.
  int identifier = 0;
  /// The next purchase unlocks a random locked item rather than the first in page order.
  bool unlockRandomly = true;
  Payment payment;
  Reward reward;
  Message message;
  /// The grid of its items on screen.
  int row = 3;
  int column = 3;
};

}  // namespace Korvan::Shop
