/*
 * Connects CoinEconomy to the upgrade records and the currency store; once Install has run, income
 * queries and payments made through CoinEconomy arrive here.
 */
#include "core/incremental/IncrementalCoinEconomy.h"

#include "core/incremental/IncrementalDataWrapper.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/log/Log.h"

#include <memory>

float IncrementalCoinEconomy::GetIncomeValue() const {
  // Null covers both a configuration without this record and no configuration at all.
  if (const auto income = IncrementalDataWrapper::GetDataByType(EIncrementalDataType::INCOME)) {
    return income->GetCurrentValue();
  }
  platform::Log::Warning("No INCOME upgrade in the current configuration; coins are paid at 1x");
  return 1.0f;
}

void IncrementalCoinEconomy::AddCurrency(int amount, int context) {
  IncrementalFramework::IncrementalCurrency::AddCurrency(amount, context);
}

void IncrementalCoinEconomy::Install() { CoinEconomy::Set(std::make_unique<IncrementalCoinEconomy>()); }
