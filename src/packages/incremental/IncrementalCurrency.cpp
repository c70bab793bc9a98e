#include "packages/incremental/IncrementalCurrency.h"

#include "packages/incremental/CurrencyData.h"
#include "platform/persist/Prefs.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace IncrementalFramework {
namespace {

int HeldToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

platform::Signal<int, int, int>& IncrementalCurrency::onCurrencyChanged() {
  static platform::Signal<int, int, int> s_Signal;
  return s_Signal;
}

int IncrementalCurrency::GetCurrency() {
  if (platform::Prefs::HasKey(c_PlayerPrefKey)) {
    // A value of another type reads as the default given, with a warning from Prefs: two
    // defaults tell a stored 0 from such a value without loading the asset on every read.
    const int balance = platform::Prefs::GetInt(c_PlayerPrefKey, 0);
    if (balance != 0 || platform::Prefs::GetInt(c_PlayerPrefKey, 1) == 0) return balance;
    return CurrencyData::Load()->BaseAmount();
  }
  const int start = CurrencyData::Load()->BaseAmount();
  platform::Prefs::SetInt(c_PlayerPrefKey, start);
  return start;
}

void IncrementalCurrency::AddCurrency(int currency, int contextId) {
  const int balance = HeldToInt(static_cast<std::int64_t>(GetCurrency()) + currency);
  platform::Prefs::SetInt(c_PlayerPrefKey, balance);
  onCurrencyChanged().Invoke(balance, currency, contextId);
}

void IncrementalCurrency::SetCurrency(int currency, int contextId) {
  const int old = GetCurrency();
  platform::Prefs::SetInt(c_PlayerPrefKey, currency);
  onCurrencyChanged().Invoke(currency, HeldToInt(static_cast<std::int64_t>(currency) - old), contextId);
}

void IncrementalCurrency::ResetCurrency(int contextId) {
  platform::Prefs::DeleteKey(c_PlayerPrefKey);
  onCurrencyChanged().Invoke(0, 0, contextId);
}

}  // namespace IncrementalFramework
