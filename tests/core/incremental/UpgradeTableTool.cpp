/// @file A tuning tool, not a test: prints the shipped upgrade tables and the purchases of an
/// assumed player. Run with
///   test_core --gtest_also_run_disabled_tests --gtest_filter='*PrintUpgradeTable*'
#include "core/config/CoreAssetTypes.h"
#include "core/incremental/IncrementalDataWrapper.h"
#include "platform/assets/Resources.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

/// Coins the assumed player earns in level `level` (1 up): the end-of-level minigame pays the
/// tower's height in units (level height 30 + 4 per level, plus about 8 units of stacked
/// leftover nodes) and two coin pick-ups of 5, each times the income and rounded up.
int AssumedCoinsOfLevel(int level, float income) {
  const float height = 30.0f + 4.0f * static_cast<float>(level) + 8.0f;
  return static_cast<int>(std::ceil(income * height)) + 2 * static_cast<int>(std::ceil(income * 5.0f));
}

TEST(UpgradeTableTool, DISABLED_PrintUpgradeTable) {
  RegisterCoreAssetTypes();
  platform::Resources::Clear();
  IncrementalDataWrapper::Reset();
  IncrementalDataWrapper::LoadIncrementalDatas();
  platform::Prefs::Reset();
  for (const auto& config : IncrementalDataWrapper::Configs()) {
    std::printf("\nConfiguration %s (m_ID %d)\n", config->GetName().c_str(), config->ID());
    const auto& types = platform::EnumNames<EIncrementalDataType>::c_Values;
    std::printf("step");
    for (const auto& [type, name] : types) std::printf(" | %s price, value (max %d)", name, config->GetDataByKey(type)->GetMaxStep());
    std::printf("\n");
    for (int step = 0; step <= 30; ++step) {
      std::printf("%4d", step);
      for (const auto& [type, name] : types) {
        const auto data = config->GetDataByKey(type);
        if (step > data->GetMaxStep()) {
          std::printf(" | %8s %6s", "-", "-");
        } else {
          std::printf(" | %8d %6g", data->GetPriceAtStep(step), data->GetValueAtStep(step));
        }
      }
      std::printf("\n");
    }

    // The assumed player buys the cheapest upgrade it can afford before each level.
    platform::Prefs::Reset();
    int coins = 100;
    std::string purchases;
    for (int level = 1; level <= 20; ++level) {
      for (;;) {
        std::shared_ptr<IncrementalFramework::IncrementalData> cheapest;
        for (const auto& [type, name] : types) {
          const auto data = config->GetDataByKey(type);
          if (data->IsMaxStep()) continue;
          if (cheapest == nullptr || data->GetPrice() < cheapest->GetPrice()) cheapest = data;
        }
        if (cheapest == nullptr || cheapest->GetPrice() > coins) break;
        coins -= cheapest->GetPrice();
        purchases += " L" + std::to_string(level) + ":" + cheapest->GetName() + "(" + std::to_string(cheapest->GetPrice()) + ")";
        cheapest->IncrementStep();
      }
      coins += AssumedCoinsOfLevel(level, config->GetDataByKey(EIncrementalDataType::INCOME)->GetCurrentValue());
    }
    std::printf("purchases before each level:%s\n", purchases.c_str());
  }
  platform::Prefs::Reset();
  IncrementalDataWrapper::Reset();
}

}  // namespace
