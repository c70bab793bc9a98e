/// @file Payment: what a page's purchase costs, and in which currency.
#pragma once

#include "platform/scene/FieldTraits.h"

#include <string>
#include <utility>

namespace platform {
class FieldList;
}

namespace Korvan::Shop {

/// How a purchase is paid: with the game's coins or by watching a rewarded video.
enum class PaymentType { Coin = 0, RV = 1 };

/// A page's payment as authored. The game's payment button computes the price itself; the
/// equation is there for shops that price by formula (Page::GetValue).
struct Payment {
  void DescribeFields(platform::FieldList& fields);

  bool usePayment = false;
  PaymentType paymentType = PaymentType::Coin;
  /// Picture name of the currency's icon.
  std::string paymentIcon;
  std::string equation = "150*x + 150";
};

}  // namespace Korvan::Shop

template <>
struct platform::EnumNames<Korvan::Shop::PaymentType> {
  static constexpr std::pair<Korvan::Shop::PaymentType, const char*> c_Values[] = {
      {Korvan::Shop::PaymentType::Coin, "Coin"}, {Korvan::Shop::PaymentType::RV, "RV"}};
};
