#include "core/rewards/CoinEconomy.h"

#include "platform/log/Log.h"

namespace {

class AbsentCoinEconomy final : public CoinEconomy {
 public:
  float GetIncomeValue() const override { return 1.0f; }
  void AddCurrency(int amount, int context) override {
    platform::Log::Warning("No coin balance wired: {} coins (context {}) are not added", amount,
                           context);
  }
};

std::unique_ptr<CoinEconomy>& Slot() {
  static std::unique_ptr<CoinEconomy> slot;
  return slot;
}

}  // namespace

CoinEconomy& CoinEconomy::Current() {
  if (!Slot()) Slot() = std::make_unique<AbsentCoinEconomy>();
  return *Slot();
}

// The previous economy is destroyed here, so a reference from Current must not be kept across this
// call.
void CoinEconomy::Set(std::unique_ptr<CoinEconomy> economy) { Slot() = std::move(economy); }

void CoinEconomy::Reset() { Slot().reset(); }
