/// @file Upgrade records: price and value tables, the last step, stepping, buying and events.
#include "packages/incremental/IncrementalFixture.h"

#include "packages/incremental/DMIncrementalData.h"
#include "packages/incremental/IncrementalCurrency.h"
#include "packages/incremental/IncrementalData.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <cmath>
#include <string>
#include <vector>

namespace incrementaltest {
namespace {

using IncrementalFramework::DMIncrementalData;
using IncrementalFramework::IncrementalCurrency;
using IncrementalFramework::IncrementalData;
using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;

using IncrementalDataTest = IncrementalFixture;

// --- Price tables ------------------------------------------------------------------------------

struct PriceCase {
  // Also becomes the last part of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  int basePrice;
  float multiplier;
  // Lets a row look at a far step without listing the prices before it.
  int firstStep;
  std::vector<int> prices;  // from firstStep on
};

// Prices depend only on the record's fields, so these tests need no preference store or asset
// root.
class PriceTableTest : public ::testing::TestWithParam<PriceCase> {};

// The price is the base price times the multiplier raised to the step, cut down to a whole number.
// With 100 and 1.07, step 2 is 114.49 and gives 114, and step 3 is 122.5 and gives 122. Expected
// prices are exact, so a change from float to double arithmetic shows up here.
TEST_P(PriceTableTest, PricesAreTheFlooredSinglePrecisionProduct) {
  const PriceCase& c = GetParam();
  IncrementalData data;
  data.m_BasePrice = c.basePrice;
  data.m_PriceMultiplier = c.multiplier;
  for (std::size_t i = 0; i < c.prices.size(); ++i) {
    const int step = c.firstStep + static_cast<int>(i);
    EXPECT_EQ(data.GetPriceAtStep(step), c.prices[i]) << "step " << step;
  }
}

// The rows cover both ends of the range. 100 times 1e10 is finite but far past int, while 1e30
// squared overflows float to infinity; both end at INT_MAX. A multiplier of -2 gives -200 at step
// 1, held to 0, and 400 at step 2, because the sign turns back.
INSTANTIATE_TEST_SUITE_P(
    Records, PriceTableTest,
    ::testing::Values(
        PriceCase{"Defaults", 100, 1.07f, 0, {100, 107, 114, 122, 131, 140}},
        // 1.15f is 1.14999998: the float product rounds to 115 exactly, the double one stays
        // below it and floors to 114.
        PriceCase{"SinglePrecisionProduct", 100, 1.15f, 1, {115}},
        PriceCase{"SinglePrecisionPower", 100, 1.25f, 37, {385186}},
        PriceCase{"MultiplierOfOne", 250, 1.0f, 0, {250, 250, 250}},
        // Past 2147483647 the price saturates instead of wrapping to a negative number.
        PriceCase{"PastTheIntRange", 100, 1.07f, 400, {INT_MAX, INT_MAX}},
        PriceCase{"HugeMultiplier", 100, 1e10f, 1, {INT_MAX, INT_MAX}},
        PriceCase{"InfiniteProduct", 2000000000, 1e30f, 2, {INT_MAX}},
        // A negative authored price would pay the player for buying: it reads as free.
        PriceCase{"NegativeBasePrice", -50, 1.07f, 0, {0, 0}},
        PriceCase{"NegativeMultiplier", 100, -2.0f, 0, {100, 0, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DMCase {
  const char* name;
  int basePrice;
  float multiplier;
  // The multiplier never drops below this after a decrease. It may lie above the starting
  // multiplier, in which case the second step jumps up to it.
  float minimum;
  float decrease;
  // Indexed by step from 0; steps past the end of the list use the formula.
  std::vector<int> fixed;
  int firstStep;
  std::vector<int> prices;
};

class DMPriceTableTest : public ::testing::TestWithParam<DMCase> {};

// The price is a running product whose multiplier is lowered after each use. With the defaults,
// 100 × 1.07 is 107; the multiplier then becomes the larger of 1.06 and 1.08, so the next price is
// 115.56, shown as 115. The fraction is carried on, and only the result is cut.
TEST_P(DMPriceTableTest, PricesFollowTheFallingMultiplier) {
  const DMCase& c = GetParam();
  DMIncrementalData data;
  data.m_BasePrice = c.basePrice;
  data.m_PriceMultiplier = c.multiplier;
  data.m_MinPriceMultiplier = c.minimum;
  data.m_PriceMultiplierDecrease = c.decrease;
  data.m_FixedPrices = c.fixed;
  for (std::size_t i = 0; i < c.prices.size(); ++i) {
    const int step = c.firstStep + static_cast<int>(i);
    EXPECT_EQ(data.GetPriceAtStep(step), c.prices[i]) << "step " << step;
  }
}

// Rows that ask for step INT_MAX also guard the running time: multiplying once per step would take
// over two thousand million rounds. Their answers are the three ways a long walk can settle: past
// the int range, down to 0, or unchanged at 100.
INSTANTIATE_TEST_SUITE_P(
    Records, DMPriceTableTest,
    ::testing::Values(
        // 1.07 for the first step, then the floor 1.08; floored only at the end.
        DMCase{"Defaults", 100, 1.07f, 1.08f, 0.01f, {}, 0, {100, 107, 115, 124, 134, 145}},
        // 1.3f - 0.1f is 1.19999993, so step 2 is 155.99999 and floors to 155.
        DMCase{"Falling", 100, 1.3f, 1.1f, 0.1f, {}, 0, {100, 130, 155, 171, 188}},
        // Fixed prices replace their own steps only; step 2 is the formula's from step 0.
        DMCase{"FixedPrices", 100, 1.07f, 1.08f, 0.01f, {10, 20}, 0, {10, 20, 115, 124}},
        DMCase{"NegativeFixedPrice", 100, 1.07f, 1.08f, 0.01f, {-5}, 0, {0, 107}},
        // The defaults stepped to the record's computed last step (249, from 1.07) grow at 1.08
        // and pass the int range long before: saturated, never wrapped.
        DMCase{"SteppedFar", 100, 1.07f, 1.08f, 0.01f, {}, 249, {INT_MAX}},
        DMCase{"FarthestStep", 100, 1.07f, 1.08f, 0.01f, {}, INT_MAX, {INT_MAX}},
        DMCase{"ShrinkingFar", 100, 0.9f, 0.5f, 0.01f, {}, INT_MAX, {0}},
        DMCase{"MultiplierOfOneFar", 100, 1.0f, 1.0f, 0.0f, {}, INT_MAX, {100}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The falling-multiplier price as written: every product, one per step.
int StepByStepPrice(const DMIncrementalData& data, int step) {
  // Kept in float throughout, since the results must match the record's own single-precision
  // product to the last coin.
  float price = static_cast<float>(data.m_BasePrice);
  float multiplier = data.m_PriceMultiplier;
  for (int i = 0; i < step; ++i) {
    price *= multiplier;
    // Lowered after the multiplication, so the first step uses the authored multiplier unchanged.
    multiplier = std::max(multiplier - data.m_PriceMultiplierDecrease, data.m_MinPriceMultiplier);
  }
  const float floored = std::floor(price);
  // Handled before the cast, because converting NaN to int is undefined. NaN can arise when an
  // infinite product meets a multiplier of 0.
  if (std::isnan(floored) || floored < 0.0f) return 0;
  // INT_MAX has no exact float; the nearest is 2147483648, the first value that does not fit. That
  // is why the test is "at least" and comes before the cast.
  if (floored >= 2147483648.0f) return INT_MAX;
  return static_cast<int>(floored);
}

// The price stops multiplying once the result is known; it must be the same as every product.
TEST(DMIncrementalDataTest, ShortenedWalkGivesTheStepByStepPrice) {
  struct Record {
    float multiplier, minimum, decrease;
  };
  // The records include products that grow, shrink, stay level, change sign, or rise and then
  // fall. With 2.0 falling by 0.3 the price goes 100, 200, 340, 476, 523 and then 418, so growth
  // at the start is no reason to stop early. A negative decrease makes the multiplier climb
  // instead.
  const Record records[] = {{1.07f, 1.08f, 0.01f}, {1.5f, 1.1f, 0.05f}, {1.0f, 1.0f, 0.0f},
                            {0.99f, 0.5f, 0.001f}, {1.2f, 0.9f, 0.01f}, {-1.5f, -3.0f, 0.0f},
                            {-1.0f, -1.0f, 0.0f},  {1.01f, 1.02f, -0.001f}, {2.0f, 0.5f, 0.3f}};
  for (const Record& r : records) {
    DMIncrementalData data;
    data.m_PriceMultiplier = r.multiplier;
    data.m_MinPriceMultiplier = r.minimum;
    data.m_PriceMultiplierDecrease = r.decrease;
    // Checks each step up to 100 and then strides by 37. The stride is odd, so even and odd steps
    // both come up, which matters for the records whose price changes sign at each step.
    for (int step = 0; step <= 3000; step += step < 100 ? 1 : 37) {
      // Stops at the first difference; a wrong shortcut would otherwise fail at a great many steps
      // in a row.
      ASSERT_EQ(data.GetPriceAtStep(step), StepByStepPrice(data, step))
          << "multiplier " << r.multiplier << ", minimum " << r.minimum << ", decrease " << r.decrease
          << ", step " << step;
    }
  }
}

// The value is the base plus the increment times the step. The comparison is exact, with no
// tolerance, so the order and the precision of the arithmetic are both part of what is tested.
TEST(IncrementalDataValueTest, ValueIsTheSinglePrecisionLine) {
  IncrementalData data;
  data.m_BaseValue = 0.1f;
  data.m_ValueIncrementationPerStep = 0.1f;
  for (int step : {0, 1, 2, 7, 1000}) {
    EXPECT_EQ(data.GetValueAtStep(step), 0.1f + 0.1f * static_cast<float>(step)) << "step " << step;
  }
  // In double 0.1f + 0.1f * 2 would be 0.30000000447; the float sum is 0.3f.
  EXPECT_EQ(data.GetValueAtStep(2), 0.3f);
}

// --- The last step -----------------------------------------------------------------------------

struct MaxStepCase {
  const char* name;
  // With -1 the last step is worked out from the limits of price and value; 0 or more is taken as
  // authored.
  int maxStep;
  float baseValue;
  float increment;
  int basePrice;
  float multiplier;
  int expected;
};

class MaxStepTest : public ::testing::TestWithParam<MaxStepCase> {};

// Runs each row on a plain record and on one with a decreasing multiplier. The expected step is
// the same for both, so the minimum and the decrease play no part in the computed limit.
TEST_P(MaxStepTest, LastStepIsTheSmallerBound) {
  const MaxStepCase& c = GetParam();
  for (const bool decreasing : {false, true}) {
    DMIncrementalData dm;
    IncrementalData plain;
    // Both kinds are filled and asked through the base type, as a caller holding any record would
    // do.
    IncrementalData& data = decreasing ? static_cast<IncrementalData&>(dm) : plain;
    data.m_MaxStep = c.maxStep;
    data.m_BaseValue = c.baseValue;
    data.m_ValueIncrementationPerStep = c.increment;
    data.m_BasePrice = c.basePrice;
    data.m_PriceMultiplier = c.multiplier;
    EXPECT_EQ(data.GetMaxStep(), c.expected) << (decreasing ? "decreasing multiplier" : "plain");
  }
}

// For the defaults, 100 × 1.07^n stays within the int range up to n = 249. With an increment of
// 1e36 the value reaches the float limit of about 3.4e38 after 340 steps. A base price of INT_MAX
// cannot grow at all, so its last step is 0. Where neither side sets a limit, the answer is
// INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Records, MaxStepTest,
    ::testing::Values(
        MaxStepCase{"Defaults", -1, 1.0f, 1.0f, 100, 1.07f, 249},
        MaxStepCase{"Authored", 12, 1.0f, 1.0f, 100, 1.07f, 12},
        MaxStepCase{"AuthoredZero", 0, 1.0f, 1.0f, 100, 1.07f, 0},
        MaxStepCase{"NoIncrementNoGrowth", -1, 1.0f, 0.0f, 100, 1.0f, INT_MAX},
        MaxStepCase{"ValueBound", -1, 1.0f, 1e36f, 100, 1.0f, 340},
        MaxStepCase{"LargestBasePrice", -1, 1.0f, 1.0f, INT_MAX, 1.07f, 0},
        // A price that only falls, or a value that only falls, never passes its limit.
        MaxStepCase{"FallingPrice", -1, 1.0f, 0.0f, 100, 0.9f, INT_MAX},
        MaxStepCase{"FallingValue", -1, 1.0f, -1.0f, 100, 1.0f, INT_MAX},
        MaxStepCase{"FreeRecord", -1, 1.0f, 0.0f, 0, 1.07f, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Steps and events --------------------------------------------------------------------------

std::unique_ptr<IncrementalData> MakeRecord(const char* key, int maxStep) {
  // The remaining fields keep their defaults, which the tests below count on: prices of 100, 107
  // and 114, and a value that starts at 1 and grows by 1 per step.
  auto data = std::make_unique<IncrementalData>();
  data->m_Key = key;
  data->m_MaxStep = maxStep;
  return data;
}

TEST_F(IncrementalDataTest, StepIsStoredUnderTheKeyAndEachSetRaisesBothEventsInOrder) {
  const auto record = MakeRecord("Upgrade", 10);
  IncrementalData& data = *record;
  std::vector<std::string> events;
  // This event belongs to the one record, while the next is shared by all records and so tells
  // them apart by the sender's key.
  auto instance = data.onInstanceIncremented.Subscribe(
      [&](IncrementalData& sender) { events.push_back("instance " + std::to_string(sender.GetCurrentStep())); });
  auto any = IncrementalData::onIncremented().Subscribe(
      [&](IncrementalData& sender) { events.push_back("any " + sender.Key()); });

  EXPECT_EQ(data.GetCurrentStep(), 0) << "a new player is at step 0";
  // Reading a step leaves the store untouched, unlike the first read of the coin balance, which
  // writes the start.
  EXPECT_FALSE(Prefs::HasKey("Upgrade"));
  data.IncrementStep();
  data.SetStep(4);
  EXPECT_EQ(Prefs::GetInt("Upgrade"), 4);
  // The base value of 1 plus 4 steps of 1.
  EXPECT_EQ(data.GetCurrentValue(), 5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"instance 1", "any Upgrade", "instance 4", "any Upgrade"}));

  events.clear();
  // Removes the key instead of storing 0. Listeners hear nothing, so whoever resets a step has to
  // refresh the displays that show it.
  data.ResetStep();
  EXPECT_FALSE(Prefs::HasKey("Upgrade"));
  EXPECT_EQ(data.GetCurrentStep(), 0);
  EXPECT_TRUE(events.empty()) << "a reset raises no event";
}

TEST_F(IncrementalDataTest, StepsOutsideTheRangeAreHeldToItWithTheirWarnings) {
  const auto record = MakeRecord("Upgrade", 3);
  IncrementalData& data = *record;
  int raised = 0;
  auto token = data.onInstanceIncremented.Subscribe([&](IncrementalData&) { ++raised; });
  LogCapture log;

  // Beyond the last step SetStep stores 3 and still raises the event. IncrementStep below differs:
  // at the last step it warns and leaves without an event.
  data.SetStep(9);
  EXPECT_EQ(data.GetCurrentStep(), 3);
  EXPECT_TRUE(data.IsMaxStep());
  EXPECT_TRUE(log.Contains(LogLevel::WARNING,
                           "Trying to increment beyond max step of 3. The step will be clamped to this value."));
  EXPECT_EQ(raised, 1) << "a clamped step is still set";

  // Both calls log the same opening words, so the first warning must be cleared or it would
  // satisfy the second check.
  log.Clear();
  data.IncrementStep();
  EXPECT_EQ(data.GetCurrentStep(), 3);
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Trying to increment beyond max step of 3"));
  EXPECT_EQ(raised, 1) << "incrementing at the last step changes nothing";

  data.SetStep(-7);
  // The fallback of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(Prefs::GetInt("Upgrade", -1), 0) << "a negative step is stored as 0";
}

TEST_F(IncrementalDataTest, BuyingSpendsThePriceBeforeTheStepChanges) {
  WriteCurrencyAsset(300);
  const auto record = MakeRecord("Upgrade", 2);
  IncrementalData& data = *record;
  std::vector<std::string> seen;
  // The handler reads the step while the coin event is running, which is what shows that the
  // payment comes first. A listener to the balance therefore still sees the old step and its old
  // price.
  auto coins = IncrementalCurrency::onCurrencyChanged().Subscribe([&](int balance, int difference, int context) {
    seen.push_back(fmt::format("coins {} {} {} at step {}", balance, difference, context, data.GetCurrentStep()));
  });
  auto step = data.onInstanceIncremented.Subscribe(
      [&](IncrementalData& sender) { seen.push_back(fmt::format("step {}", sender.GetCurrentStep())); });

  ASSERT_TRUE(data.IsNextStepBuyable());
  data.Buy();
  data.Buy();
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 300 - 100 - 107);
  EXPECT_EQ(seen, (std::vector<std::string>{"coins 200 -100 -1 at step 0", "step 1", "coins 93 -107 -1 at step 1",
                                            "step 2"}));

  // The third purchase is refused on two counts: 93 coins do not cover 114, and step 2 is the last
  // one. The warning names the balance and the price.
  LogCapture log;
  seen.clear();
  data.Buy();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING,
                           "Cannot buy next step of the incremental value (currency: 93, price: 114)"));
  EXPECT_TRUE(seen.empty()) << "a refused purchase changes nothing";
  EXPECT_EQ(data.GetCurrentStep(), 2);
}

TEST_F(IncrementalDataTest, BuyableNeedsTheCoinsAndAStepLeft) {
  const auto record = MakeRecord("Upgrade", 1);
  IncrementalData& data = *record;
  struct Case {
    int step;
    int currency;
    bool buyable;
  };
  // A balance equal to the price is enough and one coin less is not. INT_MIN checks that the
  // comparison does not wrap round, and the last case shows that no balance buys a step beyond the
  // last.
  for (const Case c : {Case{0, 100, true}, Case{0, 99, false}, Case{0, INT_MIN, false}, Case{1, INT_MAX, false}}) {
    data.SetStep(c.step);
    // The balance is passed in, so the stored coins have no say in the answer.
    EXPECT_EQ(data.IsNextStepBuyable(c.currency), c.buyable) << "step " << c.step << ", coins " << c.currency;
  }
}

// A price past the int range used to convert to a negative int: buyable with any balance, and
// buying it added coins. Saturated, it stays out of reach and buying changes nothing.
TEST_F(IncrementalDataTest, PricePastTheIntRangeIsNeverBoughtForAGain) {
  WriteCurrencyAsset(500);
  // The authored last step of 1000 lies past the 249 that would be computed, which is what lets
  // the record reach step 400 at all.
  const auto record = MakeRecord("Upgrade", 1000);
  IncrementalData& data = *record;
  data.SetStep(400);
  EXPECT_EQ(data.GetPrice(), INT_MAX);
  EXPECT_FALSE(data.IsNextStepBuyable());
  LogCapture log;
  // 500 coins fall short of INT_MAX, so neither the balance nor the step may move.
  data.Buy();
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 500);
  EXPECT_EQ(data.GetCurrentStep(), 400);

  // With every coin there is, the saturated price is paid like any other.
  IncrementalCurrency::SetCurrency(INT_MAX, -1);
  // The balance equals the price, so it drops to exactly 0 and the step goes up by one.
  data.Buy();
  EXPECT_EQ(IncrementalCurrency::GetCurrency(), 0);
  EXPECT_EQ(data.GetCurrentStep(), 401);
}

TEST_F(IncrementalDataTest, StepsSurviveReopeningThePreferenceFile) {
  const auto record = MakeRecord("Upgrade", 20);
  IncrementalData& data = *record;
  data.SetStep(7);
  ASSERT_TRUE(Prefs::Save());
  // Empties the store in memory while the record lives on. A step kept inside the record would
  // still read 7 here.
  Prefs::Reset();
  EXPECT_EQ(data.GetCurrentStep(), 0) << "nothing is cached outside the store";
  Prefs::Open(m_DataDir.Path());
  EXPECT_EQ(data.GetCurrentStep(), 7);
}

// A stored step counts only if it is an int of 0 or more: 7.5 is not cut to 7 and -3 is not used
// as it is. With step 0 the value is the base value of 1.
TEST_F(IncrementalDataTest, DamagedStoredStepReadsAsStepZeroWithAWarning) {
  const auto record = MakeRecord("Upgrade", 20);
  IncrementalData& data = *record;
  struct Case {
    const char* name;
    void (*store)();
  };
  const Case cases[] = {{"text", [] { Prefs::SetString("Upgrade", "seven"); }},
                        {"float", [] { Prefs::SetFloat("Upgrade", 7.5f); }},
                        {"negative", [] { Prefs::SetInt("Upgrade", -3); }}};
  // Each case overwrites the value left by the one before and opens its own capture, so a warning
  // cannot be credited to the wrong case.
  for (const Case& c : cases) {
    c.store();
    LogCapture log;
    EXPECT_EQ(data.GetCurrentStep(), 0) << c.name;
    EXPECT_EQ(data.GetCurrentValue(), 1.0f) << c.name;
    EXPECT_GE(log.Count(LogLevel::WARNING), 1) << c.name << " is reported";
  }
  // Counts up from the 0 that was read in place of the stored -3.
  data.IncrementStep();
  EXPECT_EQ(Prefs::GetInt("Upgrade"), 1) << "the next step replaces the damaged value";
}

TEST_F(IncrementalDataTest, RecordsLoadFromTheirFilesAndBadContentIsReported) {
  WriteAsset("Upgrades/Decreasing", R"({"type": "DMIncrementalData", "version": 1, "m_Key": "Dm",
      "m_BasePrice": 50, "m_PriceMultiplier": 1.2, "m_MinPriceMultiplier": 1.1,
      "m_PriceMultiplierDecrease": 0.05, "m_FixedPrices": [5]})");
  WriteAsset("Upgrades/Broken", R"({"type": "IncrementalData", "version": 1, "m_Key": "",
      "m_BasePrice": -10, "m_PriceMultiplier": 0})");
  const auto dm = platform::Resources::Load<DMIncrementalData>("Upgrades/Decreasing");
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(dm->Key(), "Dm");
  // The fixed price list covers step 0 only, so step 1 comes from the formula: 50 × 1.2 = 60.
  EXPECT_EQ(dm->GetPriceAtStep(0), 5);
  EXPECT_EQ(dm->GetPriceAtStep(1), 60);
  // Asks for the same asset through the base type. The price must still be 5, taken from the fixed
  // list, and not the 50 a plain record would compute.
  const auto asBase = platform::Resources::Load<IncrementalData>("Upgrades/Decreasing");
  EXPECT_EQ(asBase->GetPriceAtStep(0), 5) << "a decreasing record read as a plain one keeps its prices";

  LogCapture log;
  // A record with bad fields still loads, so callers get a usable object and the log carries the
  // complaints. With a base price below 0 its steps are free.
  const auto broken = platform::Resources::Load<IncrementalData>("Upgrades/Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "field 'm_Key' is empty"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "field 'm_BasePrice' is -10"));
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "field 'm_PriceMultiplier' is 0"));
  EXPECT_EQ(broken->GetPriceAtStep(3), 0);
}

}  // namespace
}  // namespace incrementaltest
