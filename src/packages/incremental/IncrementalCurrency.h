/// @file IncrementalCurrency: the one coin balance, kept in the preference store.
#pragma once

#include "platform/scene/Signal.h"

namespace IncrementalFramework {

/// The coin balance. It lives only in the preference store under c_PlayerPrefKey, so every
/// change is seen by the next read anywhere. It never wraps: additions saturate at the int
/// range on both sides (there is no floor at 0, so a balance may go below it).
class IncrementalCurrency {
 public:
  static constexpr const char* c_PlayerPrefKey = "IncrementalCurrency";

  /// (new balance, difference asked for, context id), raised after every change.
  static platform::Signal<int, int, int>& onCurrencyChanged();

  /// The balance; a player without one gets the currency asset's base amount, written at once.
  /// A stored value that is not a whole number (a damaged file) reads as the base amount, with
  /// a warning, and is replaced by the next change.
  static int GetCurrency();
  /// Adds a signed amount (spending is negative). The event reports the amount asked for, also
  /// when the int range cut it.
  static void AddCurrency(int currency, int contextId);
  /// Replaces the balance; the event reports the change (held to the int range).
  static void SetCurrency(int currency, int contextId);
  /// Forgets the balance; listeners receive (0, 0, context) and the next read starts again from
  /// the base amount.
  static void ResetCurrency(int contextId);
};

}  // namespace IncrementalFramework
