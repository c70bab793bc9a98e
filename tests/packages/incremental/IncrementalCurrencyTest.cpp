/// @file The coin balance: its start, its events, its bounds and its place in the store.
#include "packages/incremental/IncrementalFixture.h"

#include "packages/incremental/CurrencyData.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace incrementaltest {
namespace {

using IncrementalFramework::CurrencyData;
using IncrementalFramework::IncrementalCurrency;
using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;

/// Every (balance, difference, context) the currency raised while it lives.
struct CurrencyEvents {
  // One inner list per event, so a whole sequence can be compared in a single expectation, order
  // included.
  std::vector<std::vector<int>> seen;
  // Declared after the list it fills: members are destroyed in reverse order, so the subscription
  // ends before the list does. The handler captures this, so the object must stay where it was
  // made.
  platform::SignalToken token = IncrementalCurrency::onCurrencyChanged().Subscribe(
      [this](int balance, int difference, int context) { seen.push_back({balance, difference, context}); });
};

using IncrementalCurrencyTest = IncrementalFixture;

// The first read has a side effect: it stores the starting amount. The key therefore has to be
// checked before GetCurrency and the stored number after it.
TEST_F(IncrementalCurrencyTest, NewPlayerStartsWithTheAssetsAmountWrittenAtOnce) {
  WriteCurrencyAsset(250);
  EXPECT_EQ(CurrencyData::ResourceName(), "IncrementalCurrencyData");
  EXPECT_FALSE(Prefs::HasKey("IncrementalCurrency"));
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 250);
  EXPECT_EQ(Prefs::GetInt("IncrementalCurrency"), 250);
}

TEST_F(IncrementalCurrencyTest, MissingOrBadCurrencyAssetStartsFromTheDefaultWithAWarning) {
  struct Case {
    const char* name;
    const char* json;  // null: no file
    int start;
  };
  // The missing case must stay first, because files written by the later cases remain in the asset
  // root. The broken file yields the default of 100 and not the 5 in its text, while a readable
  // -40 is raised to 0.
  const Case cases[] = {{"Missing", nullptr, 100},
                        {"NotJson", "{ m_BaseAmount: 5", 100},
                        {"Negative", R"({"type": "CurrencyData", "version": 1, "m_BaseAmount": -40})", 0}};
  for (const Case& c : cases) {
    // Drops the loaded asset and the stored balance; otherwise the amount written by the case
    // before would answer the read.
    platform::Resources::Clear();
    Prefs::DeleteAll();
    if (c.json != nullptr) WriteAsset("IncrementalCurrencyData", c.json);
    LogCapture log;
    EXPECT_EQ(IncrementalCurrency::GetCurrency(), c.start) << c.name;
    EXPECT_GE(log.Count(LogLevel::WARNING) + log.Count(LogLevel::ERROR), 1) << c.name << " is reported";
  }
}

// From 100, adding 30 gives 130 and spending 200 gives -70. Setting 40 then reports 40 - (-70) =
// 110, the change from the old balance, and the context comes back as it was passed.
TEST_F(IncrementalCurrencyTest, ChangesRaiseTheBalanceTheDifferenceAndTheContext) {
  WriteCurrencyAsset(100);
  CurrencyEvents events;
  IncrementalCurrency::AddCurrency(30, -1);
  IncrementalCurrency::AddCurrency(-200, 7);
  IncrementalCurrency::SetCurrency(40, -1);
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 40);
  EXPECT_EQ(events.seen, (std::vector<std::vector<int>>{{130, 30, -1}, {-70, -200, 7}, {40, 110, -1}}))
      << "there is no floor at 0";
}

TEST_F(IncrementalCurrencyTest, ResetForgetsTheBalanceAndTheNextReadStartsAgain) {
  WriteCurrencyAsset(100);
  IncrementalCurrency::AddCurrency(55, -1);
  // Subscribed after the 55 coins were added, so only the reset is recorded.
  CurrencyEvents events;
  IncrementalCurrency::ResetCurrency(3);
  EXPECT_EQ(events.seen, (std::vector<std::vector<int>>{{0, 0, 3}}));
  // Checked before the next GetCurrency, since that read writes the key again with the asset's
  // 100.
  EXPECT_FALSE(Prefs::HasKey("IncrementalCurrency"));
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 100);
}

// The sum is taken in 64 bits and held to the int range on both sides; the difference reported
// is the amount asked for. A huge spend used to wrap round to a large positive balance.
TEST_F(IncrementalCurrencyTest, BalanceIsHeldToTheIntRangeAndNeverWraps) {
  struct Case {
    const char* name;
    int start;
    int amount;
    int balance;
  };
  // Two thousand million twice is 4000000000, which is held to 2147483647, though the event still
  // reports the 2000000000 asked for. The last row spends from the cap down to exactly 0, so a
  // balance at the cap is still an ordinary number.
  const Case cases[] = {{"OneAtTheCap", INT_MAX, 1, INT_MAX},
                        {"PastTheCap", 2000000000, 2000000000, INT_MAX},
                        {"HugeSpend", -2000000000, -2000000000, INT_MIN},
                        {"LowestPlusLowest", INT_MIN, INT_MIN, INT_MIN},
                        {"SpendAtTheCap", INT_MAX, -INT_MAX, 0}};
  for (const Case& c : cases) {
    IncrementalCurrency::SetCurrency(c.start, -1);
    // Made after SetCurrency, so the move to the starting balance is not in the list, and renewed
    // for each case.
    CurrencyEvents events;
    IncrementalCurrency::AddCurrency(c.amount, -1);
    EXPECT_EQ(IncrementalCurrency::GetCurrency(), c.balance) << c.name;
    EXPECT_EQ(events.seen, (std::vector<std::vector<int>>{{c.balance, c.amount, -1}})) << c.name;
  }
}

// The true change is 4294967295, twice the int range and one more, so the reported difference
// stops at INT_MAX. Unlike AddCurrency, there is no requested amount to pass on here.
TEST_F(IncrementalCurrencyTest, SetReportsTheChangeHeldToTheIntRange) {
  IncrementalCurrency::SetCurrency(INT_MIN, -1);
  CurrencyEvents events;
  IncrementalCurrency::SetCurrency(INT_MAX, -1);
  EXPECT_EQ(events.seen, (std::vector<std::vector<int>>{{INT_MAX, INT_MAX, -1}}));
}

TEST_F(IncrementalCurrencyTest, BalanceSurvivesReopeningThePreferenceFile) {
  WriteCurrencyAsset(100);
  // Takes the starting 100 down to exactly 0, the value that could be mistaken for an absent one.
  IncrementalCurrency::AddCurrency(-100, -1);
  ASSERT_TRUE(Prefs::Save());
  // Drops the store in memory, so the balance read below can only come from the file that was
  // saved.
  Prefs::Reset();
  Prefs::Open(m_DataDir.Path());
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 0) << "a stored 0 is a balance, not a new player";
}

TEST_F(IncrementalCurrencyTest, DamagedBalanceReadsAsTheStartWithAWarningAndIsReplacedByTheNextChange) {
  WriteCurrencyAsset(100);
  // Puts text where the balance expects an int. The read falls back to the asset's 100, and the
  // next change counts from there: 100 + 5 = 105.
  Prefs::SetString("IncrementalCurrency", "lots");
  {
    LogCapture log;
    EXPECT_EQ(IncrementalCurrency::GetCurrency(), 100);
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "'IncrementalCurrency' holds"));
  }
  IncrementalCurrency::AddCurrency(5, -1);
  // A second capture, opened after the change, so it counts only warnings from reading the
  // replaced balance.
  LogCapture log;
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 105);
  EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

}  // namespace
}  // namespace incrementaltest
