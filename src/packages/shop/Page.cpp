/// @file Page fields and price formulas.
#include "packages/shop/Page.h"

#include "packages/shop/Expression.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <cmath>

namespace Korvan::Shop {

// Lists the authored fields of a page and its message, and works out amounts from the number of
// unlocked items. There are two separate routes: a fixed doubling curve, and a formula text that
// Expression evaluates and GetValue then screens.
void Message::DescribeFields(platform::FieldList& fields) {
  fields.Add("useMessage", useMessage);
  fields.Add("text", text);
}

void Page::DescribeFields(platform::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("identifier", identifier);
  fields.Add("unlockRandomly", unlockRandomly);
  fields.Add("payment", payment);
  fields.Add("reward", reward);
  fields.Add("message", message);
  fields.Add("row", row);
  fields.Add("column", column);
}

float Page::GetPaymentValue(int unlockedItems) {
  // The exponent is formed in int64 so that unlockedItems = INT_MIN has no overflow.
  const auto exponent = static_cast<float>(static_cast<long long>(unlockedItems) - 1);
  // One item gives 400, three give 1600, and none gives 200, as the exponent is then -1. The
  // result is still finite at 120 items and infinite from 121.
  return 400.0f * std::pow(2.0f, exponent);
}

float Page::GetRewardValue(int unlockedItems) {
  return GetPaymentValue(unlockedItems);
}

double Page::GetValue(std::string_view originalEquation, int unlockedItems) {
  std::string error;
  const std::optional<double> value =
      Expression::Evaluate(originalEquation, static_cast<double>(unlockedItems), &error);
  if (!value) {
    platform::Log::Warning("Shop formula '{}' does not read ({}); its value is 0", originalEquation,
                           error);
    return 0.0;
  }
  // Expression lets division by zero through, so "100/(x-1)" at x = 1 arrives here as an infinity.
  if (!std::isfinite(*value)) {
    platform::Log::Warning("Shop formula '{}' gives {} for x = {}; its value is 0",
                           originalEquation, *value, unlockedItems);
    return 0.0;
  }
  // Only non-finite values are replaced; a negative one is returned as it is, so "100-50*x" at x =
  // 3 gives -50.
  return *value;
}

}  // namespace Korvan::Shop
