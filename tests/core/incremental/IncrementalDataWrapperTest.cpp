/// @file The upgrade configurations: loading, order, the remote choice and missing records.
#include "core/incremental/IncrementalCoreFixture.h"

#include "core/incremental/IncrementalCoinEconomy.h"
#include "core/incremental/IncrementalDataWrapper.h"
#include "core/remote/RemoteConfigLoader.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {
namespace {

using platform::LogCapture;
using platform::LogLevel;

class IncrementalDataWrapperTest : public IncrementalCoreFixture {
 protected:
  // Looks the record up afresh on each call, so a changed remote index shows at once. No step is
  // bought in these tests, so the result is the base value that was written; -1 stands for a
  // missing record and cannot be mistaken for an income used here.
  float CurrentIncome() {
    const auto income = IncrementalDataWrapper::GetDataByType(EIncrementalDataType::INCOME);
    return income != nullptr ? income->GetCurrentValue() : -1.0f;
  }
};

// The remote index counts positions after sorting and is not matched against the ids. The order
// here is B (-2), A (5), D (5), C (9), so index 1 gives A with 1.5 and index 2 gives D with 1.6,
// although no configuration has the id 1 or 2.
TEST_F(IncrementalDataWrapperTest, RemoteIndexIsAPlaceInTheListSortedById) {
  WriteFullConfig("A", 5, 1.5f);
  WriteFullConfig("B", -2, 1.2f);
  WriteFullConfig("C", 9, 1.9f);
  WriteFullConfig("D", 5, 1.6f);  // same id as A: file name order keeps A first
  IncrementalDataWrapper::LoadIncrementalDatas();
  std::vector<int> ids;
  for (const auto& config : IncrementalDataWrapper::Configs()) ids.push_back(config->ID());
  EXPECT_EQ(ids, (std::vector<int>{-2, 5, 5, 9}));

  LogCapture log;
  // The list is loaded once and only the setting changes, which shows that the choice is made at
  // lookup and needs no reload.
  for (const auto& [index, income] : std::vector<std::pair<int, float>>{{0, 1.2f}, {1, 1.5f}, {2, 1.6f}, {3, 1.9f}}) {
    RemoteConfigLoader::RemoteConfigSettings.IncrementalConfigIndex = index;
    EXPECT_EQ(CurrentIncome(), income) << "index " << index;
  }
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

// An index past the list used to be read out of range; it falls back to the first
// configuration, reported once per index rather than on every coin.
TEST_F(IncrementalDataWrapperTest, IndexOutsideTheListFallsBackToTheFirstWithOneWarning) {
  WriteFullConfig("A", 0, 1.0f);
  WriteFullConfig("B", 1, 2.0f);
  // Two entries have the indices 0 and 1, so 2 is the first value outside the list.
  RemoteConfigLoader::RemoteConfigSettings.IncrementalConfigIndex = 2;
  LogCapture log;
  EXPECT_EQ(CurrentIncome(), 1.0f);
  // The repeated lookup is what tests the warning count: it must fall back again without logging
  // again.
  EXPECT_EQ(CurrentIncome(), 1.0f);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING,
                           "KorvanRemoteConfigSettings.IncrementalConfigIndex = 2 is not an index of the 2 entries; using 0"));

  // A remote record read from outside input cannot even hold a negative index.
  RemoteConfigLoader::RemoteConfigSettings.ReadRemote({{"IncrementalConfigIndex", -3}});
  EXPECT_EQ(CurrentIncome(), 1.0f);
  // The fallback is not remembered: as soon as the setting is a valid index, the matching
  // configuration serves.
  RemoteConfigLoader::RemoteConfigSettings.IncrementalConfigIndex = 1;
  EXPECT_EQ(CurrentIncome(), 2.0f);
}

// No configuration file is written and nothing is loaded explicitly, so the first lookup itself
// has to search the folder and report the empty result.
TEST_F(IncrementalDataWrapperTest, NoConfigurationGivesNoRecordAndIsReportedOnce) {
  LogCapture log;
  EXPECT_EQ(IncrementalDataWrapper::GetCurrentConfig(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Upgrade configurations: none in 'IncrementalDataConfig'"));
  // The count is taken after the first failure, so the test does not depend on how many errors
  // that failure logs, only on later lookups adding none.
  const int reported = log.Count(LogLevel::ERROR);
  EXPECT_EQ(IncrementalDataWrapper::GetDataByType(EIncrementalDataType::STARTPIN), nullptr);
  EXPECT_EQ(IncrementalDataWrapper::GetDataByType(EIncrementalDataType::INCOME), nullptr);
  EXPECT_EQ(log.Count(LogLevel::ERROR), reported) << "a lookup per coin does not log again";
}

TEST_F(IncrementalDataWrapperTest, ConfigurationFaultsAreReportedAndTheFirstEntryOfAKindServes) {
  WriteRecord("Records/First", 1.0f);
  WriteRecord("Records/Second", 2.0f);
  // One file holds three faults: INCOME appears twice, STARTPIN points to a record that does not
  // exist, and BASE_STRUCTURE has no entry at all.
  WriteConfig("Broken", 0,
              {{"INCOME", "Records/First"}, {"INCOME", "Records/Second"}, {"STARTPIN", "Records/Missing"}});
  Write("IncrementalDataConfig/NotAConfig", R"({"type": "CurrencyData", "version": 1})");
  Write("IncrementalDataConfig/NotJson", "{ broken");
  // The faults are reported while loading, before anyone asks for a record, so the capture has to
  // be in place first.
  LogCapture log;
  IncrementalDataWrapper::LoadIncrementalDatas();
  // The faulty configuration stays in the list, because its good entries remain usable; only the
  // file of another type and the unreadable one are dropped.
  ASSERT_EQ(IncrementalDataWrapper::Configs().size(), 1u) << "files that are not configurations are left out";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "INCOME\" is given twice; the first entry serves it"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "the \"STARTPIN\" entry has no record"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "no record for BASE_STRUCTURE"));

  // 1.0 comes from Records/First; 2.0 would mean that the later duplicate had replaced it.
  EXPECT_EQ(CurrentIncome(), 1.0f);
  EXPECT_EQ(IncrementalDataWrapper::GetDataByType(EIncrementalDataType::STARTPIN), nullptr);
  EXPECT_EQ(IncrementalDataWrapper::GetDataByType(EIncrementalDataType::BASE_STRUCTURE), nullptr);
}

TEST_F(IncrementalDataWrapperTest, InitBuildsTheMapAgainFromTheList) {
  WriteFullConfig("A", 0, 1.0f);
  const auto config = IncrementalDataWrapper::GetCurrentConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_FALSE(config->m_IsInit) << "the map is built on first use";
  ASSERT_NE(config->GetDataByKey(EIncrementalDataType::INCOME), nullptr);
  EXPECT_TRUE(config->m_IsInit);
  // Removes the BASE_STRUCTURE entry, which WriteFullConfig writes last. The list and the map now
  // disagree, so the next lookup shows which of them answers.
  config->m_TypedIncrementalDatas.pop_back();
  EXPECT_NE(config->GetDataByKey(EIncrementalDataType::BASE_STRUCTURE), nullptr) << "the map is kept";
  // Init must start from an empty map; merely adding the list's entries would leave the removed
  // kind behind.
  config->Init();
  EXPECT_EQ(config->GetDataByKey(EIncrementalDataType::BASE_STRUCTURE), nullptr);
  config->m_TypedIncrementalDatas.clear();
  // An empty list is valid input: the call only has to return.
  config->Init();
}

TEST_F(IncrementalDataWrapperTest, CoinEconomyPaysWithTheIncomeRecordAndTheBalance) {
  WriteFullConfig("A", 0, 1.3f);
  Write("IncrementalCurrencyData", R"({"type": "CurrencyData", "version": 1, "m_BaseAmount": 10})");
  // SetUp wrote this asset with a base amount of 100. Clearing the loaded assets makes the balance
  // start from the rewritten 10, and 10 + 7 gives the 17 expected below.
  platform::Resources::Clear();
  IncrementalCoinEconomy::Install();
  EXPECT_EQ(CoinEconomy::Current().GetIncomeValue(), 1.3f);
  CoinEconomy::Current().AddCurrency(7, -1);
  EXPECT_EQ(IncrementalFramework::IncrementalCurrency::GetCurrency(), 17);
}

// The shipped configurations: every one the remote setting may pick holds the three kinds,
// shares the stored keys (a player moved to another configuration keeps the steps bought) and
// the value tables, and only prices differ.
TEST(IncrementalContentTest, ShippedConfigurationsHoldTheThreeUpgrades) {
  // This test has no fixture, so it clears the shared configuration and asset state itself and
  // registers the asset types before loading.
  IncrementalDataWrapper::Reset();
  platform::Resources::Clear();
  RegisterCoreAssetTypes();
  LogCapture log;
  IncrementalDataWrapper::LoadIncrementalDatas();
  const auto& configs = IncrementalDataWrapper::Configs();
  // Stops the test before front() is called, which is undefined on an empty list.
  ASSERT_GE(configs.size(), 3u);
  EXPECT_EQ(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 0);
  const auto first = configs.front();
  for (std::size_t i = 0; i < configs.size(); ++i) {
    for (const auto& [type, name] : platform::EnumNames<EIncrementalDataType>::c_Values) {
      const auto data = configs[i]->GetDataByKey(type);
      const auto reference = first->GetDataByKey(type);
      // On the first pass the configuration is compared with itself, so this check also proves the
      // reference record exists before later passes read it.
      ASSERT_NE(data, nullptr) << "configuration " << i << " " << name;
      EXPECT_EQ(data->Key(), reference->Key()) << "configuration " << i << " " << name;
      EXPECT_EQ(data->m_BaseValue, reference->m_BaseValue) << "configuration " << i << " " << name;
      EXPECT_EQ(data->m_ValueIncrementationPerStep, reference->m_ValueIncrementationPerStep)
          << "configuration " << i << " " << name;
      EXPECT_EQ(data->m_MaxStep, reference->m_MaxStep) << "configuration " << i << " " << name;
    }
    const auto pins = configs[i]->GetDataByKey(EIncrementalDataType::STARTPIN);
    EXPECT_GE(pins->GetValueAtStep(0), 20.0f);
    // The upper bounds are taken at the last step, so a change to the increment or the step limit
    // can break them even when the base value stays the same.
    EXPECT_LE(pins->GetValueAtStep(pins->GetMaxStep()), 40.0f);
    const auto base = configs[i]->GetDataByKey(EIncrementalDataType::BASE_STRUCTURE);
    EXPECT_GE(base->GetValueAtStep(0), 5.0f);
    EXPECT_LE(base->GetValueAtStep(base->GetMaxStep()), 20.0f);
    EXPECT_EQ(configs[i]->GetDataByKey(EIncrementalDataType::INCOME)->GetValueAtStep(0), 1.0f);
  }
  // This record is loaded by its own path and not through a configuration, so the loop above would
  // not notice its absence.
  EXPECT_NE(platform::Resources::Load<IncrementalFramework::IncrementalData>("Incremental/CheckpointPin"), nullptr);
  IncrementalDataWrapper::Reset();
}

}  // namespace
}  // namespace coretest
