/// @file Payments and rewards: what the shop asks the game, what it refuses to ask, and how a
/// coin balance answers without ever charging or granting a wrong amount.
#include "ShopFixture.h"

#include "packages/shop/CoinPayment.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace shoptest {
namespace {

using Korvan::Shop::CoinPayment;
using Korvan::Shop::Page;
using Korvan::Shop::PaymentType;
using Korvan::Shop::RewardType;
using platform::LogLevel;

constexpr double c_NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double c_Infinity = std::numeric_limits<double>::infinity();
// The largest count a coin balance can hold, 2147483647, and the value that conversions and
// rewards past the int range come back as.
constexpr int c_MostCoins = std::numeric_limits<int>::max();

// A coin balance answering the shop the way the game's bridge does.
struct CoinWallet {
  int balance = 1000;
  int payRequests = 0;

  // Both callbacks capture this wallet by pointer and stay installed in the shop's static slots,
  // so the wallet must stay alive and in place for as long as the shop may call them.
  void Answer() {
    Shop::askToPay = [this](PaymentType type, double cost) {
      ++payRequests;
      // CoinPayment::Pay only works out how many coins to take, so the balance drops here and only
      // when it returns a value. A refusal leaves the balance alone but still counts in
      // payRequests.
      const std::optional<int> coins = CoinPayment::Pay(type, cost, balance);
      if (coins) balance -= *coins;
      return coins.has_value();
    };
    Shop::askForCurrency = [this](PaymentType) { return static_cast<double>(balance); };
  }
};

class ShopPaymentTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // Skins: 1 free, 2 and 3 on sale. Workers: 11 only, free, so the page has nothing to sell.
    ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0), Config(2), Config(3)}},
                                                                    {c_WorkerPage, {Config(11, 1.0)}}}));
    m_Failed = Shop::paymentFailed.Subscribe([this](const Page&) { ++m_Failures; });
    m_Succeeded = Shop::paymentSucceeded.Subscribe([this](const Page&) { ++m_Successes; });
  }

  // Dereferences the lookup without a check, so it relies on SetUp having initialised the shop
  // with this page.
  const Page& SkinPage() const { return *Shop::shopRuntimeData()->FindPage(c_SkinPage); }
  const Page& WorkerPage() const { return *Shop::shopRuntimeData()->FindPage(c_WorkerPage); }

  int m_Failures = 0;
  int m_Successes = 0;
  platform::SignalToken m_Failed;
  platform::SignalToken m_Succeeded;
};

// Each case goes through both entry points, BuyPreSelectedItem and Pay, and each must report
// exactly one failure. The file texts are taken once before the loop, so a write made by any case
// would also show up in the ones after it.
TEST_F(ShopPaymentTest, RefusedPaymentsChangeNothing) {
  struct Case {
    const char* name;
    bool skinPage;
    double price;
    // What the game would reply if asked. It is true in the rows refused before asking, so a
    // request that slipped through would be granted and show up as an unlock.
    bool answer;
    int expectedRequests;
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {"NaN", true, c_NaN, true, 0, LogLevel::WARNING, "Refused a payment of nan on shop page 1000: not a price"},
      {"negative", true, -150.0, true, 0, LogLevel::WARNING, "Refused a payment of -150"},
      {"infinite", true, c_Infinity, true, 0, LogLevel::WARNING, "Refused a payment of inf"},
      {"nothing left to unlock", false, 150.0, true, 0, LogLevel::WARNING,
       "Refused a payment on shop page 2000: it has nothing left to unlock"},
      {"the game says no", true, 150.0, false, 1, LogLevel::INFO, "bite"},
      {"nobody answers", true, 150.0, false, 0, LogLevel::INFO, "bite"},
  };
  const std::string itemsBefore = ReadText(ItemFile());
  const std::string offersBefore = ReadText(PreSelectionFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Log and failure count restart for each case, otherwise the "bite" line of one row could
    // satisfy the next.
    m_Log.Clear();
    m_Failures = 0;
    int requests = 0;
    Shop::askToPay = nullptr;
    // The row is picked by its name, so renaming "nobody answers" would install a callback and
    // make the request count 2 instead of 0.
    if (std::string(c.name) != "nobody answers") {
      Shop::askToPay = [&](PaymentType, double) {
        ++requests;
        return c.answer;
      };
    }
    const Page& page = c.skinPage ? SkinPage() : WorkerPage();
    EXPECT_FALSE(Shop::BuyPreSelectedItem(page, c.price, true));
    EXPECT_FALSE(Shop::Pay(page, c.price));
    // Two calls per case: when the game says no, 1 expected request each gives 2, while a refused
    // price gives 0.
    EXPECT_EQ(requests, 2 * c.expectedRequests);
    EXPECT_EQ(m_Failures, 2);
    EXPECT_EQ(m_Successes, 0);
    EXPECT_TRUE(m_Log.Contains(c.level, c.line));
    EXPECT_THAT(UnlockedIds(), ::testing::ElementsAre(1, 11));
    EXPECT_EQ(ReadText(ItemFile()), itemsBefore);
    EXPECT_EQ(ReadText(PreSelectionFile()), offersBefore);
  }
}

TEST_F(ShopPaymentTest, APurchaseChargesThePagesCurrencyAndUnlocksItsOffer) {
  std::vector<std::pair<PaymentType, double>> asked;
  Shop::askToPay = [&](PaymentType type, double cost) {
    asked.emplace_back(type, cost);
    return true;
  };
  EXPECT_TRUE(Shop::BuyPreSelectedItem(SkinPage(), 400.0, false));
  EXPECT_EQ(asked, (std::vector<std::pair<PaymentType, double>>{{PaymentType::Coin, 400.0}}));
  EXPECT_EQ(m_Successes, 1);
  EXPECT_TRUE(ItemById(2)->IsUnlocked());
  // Reads the stored progress rather than the item in memory, so the unlock has to be saved as
  // well.
  EXPECT_EQ(SavedProgress()[2].at("currentValue").get<double>(), 1.0);
  // With item 1 free and item 2 just bought, item 3 is the only locked skin left to offer.
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(3));
}

TEST_F(ShopPaymentTest, ACoinBalanceNeverPaysForAVideoOrAnUnaffordablePrice) {
  CoinWallet wallet;
  wallet.Answer();
  EXPECT_EQ(Shop::GetCurrencyAmount(PaymentType::Coin), 1000.0);

  // A copy, so switching its payment type to RV leaves the shop's own page paying in coins for the
  // purchase below.
  Page video = SkinPage();
  video.payment.paymentType = PaymentType::RV;
  EXPECT_FALSE(Shop::Pay(video, 150.0));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "Can't pay"));
  // Dropping the fraction first would turn 1000.5 into 1000, which the balance covers. The full
  // price therefore has to be compared before it is cut to whole coins.
  EXPECT_FALSE(Shop::Pay(SkinPage(), 1000.5)) << "a fraction past the balance is not rounded in";
  EXPECT_EQ(wallet.balance, 1000);

  EXPECT_TRUE(Shop::BuyPreSelectedItem(SkinPage(), 150.0, false));
  EXPECT_EQ(wallet.balance, 850);
  EXPECT_TRUE(ItemById(2)->IsUnlocked());
}

// Minus one tells "nobody answered" apart from a real balance of 0.
TEST_F(ShopPaymentTest, WithoutACurrencyCallbackTheBalanceReadsMinusOne) {
  EXPECT_EQ(Shop::GetCurrencyAmount(PaymentType::Coin), -1.0);
  // The two types get different amounts, so reading 2 shows that the requested type reaches the
  // callback.
  Shop::askForCurrency = [](PaymentType type) { return type == PaymentType::RV ? 2.0 : 77.0; };
  EXPECT_EQ(Shop::GetCurrencyAmount(PaymentType::RV), 2.0);
}

// A quantity that is NaN, negative or infinite must be turned away before the callback runs, which
// the empty list proves. The success signal follows only a callback that returns true: one granted
// reward raises the count to 1, and the declined one leaves it there.
TEST_F(ShopPaymentTest, RewardsAreAskedOnlyForRealQuantities) {
  int rewards = 0;
  auto token = Shop::rewardSucceeded.Subscribe([&](const Page&) { ++rewards; });
  std::vector<std::pair<RewardType, double>> asked;
  Shop::askToReward = [&](RewardType type, double quantity) {
    asked.emplace_back(type, quantity);
    return true;
  };
  for (const double refused : {c_NaN, -1.0, c_Infinity}) EXPECT_FALSE(Shop::Reward(SkinPage(), refused));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "Refused a reward of -1 on shop page 1000: not a quantity"));

  EXPECT_TRUE(Shop::Reward(SkinPage(), 300.0));
  EXPECT_EQ(asked, (std::vector<std::pair<RewardType, double>>{{RewardType::Coin, 300.0}}));
  EXPECT_EQ(rewards, 1);
  Shop::askToReward = [](RewardType, double) { return false; };
  EXPECT_FALSE(Shop::Reward(SkinPage(), 300.0));
  EXPECT_EQ(rewards, 1);
}

TEST(CoinPaymentTest, ConversionsToCoinsSaturateAndRefuseWhatIsNoAmount) {
  struct Case {
    double amount;
    std::optional<int> coins;
  };
  // Fractions are dropped (3.9 gives 3) and anything past the int range stops at the maximum. The
  // limit has to be applied before the cast, because converting an out-of-range double to int is
  // undefined in C++. Negative zero counts as 0, while below zero and NaN give no value, which is
  // different from 0 coins.
  const Case cases[] = {{0.0, 0},      {-0.0, 0},        {3.9, 3},
                        {150.0, 150},  {2147483646.0, 2147483646},
                        {2147483647.5, c_MostCoins},   {1e12, c_MostCoins},
                        {c_Infinity, c_MostCoins},     {-1.0, std::nullopt},
                        {-c_Infinity, std::nullopt},   {c_NaN, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(CoinPayment::ToCoins(c.amount), c.coins) << c.amount;
}

TEST(CoinPaymentTest, PaymentsAndRewardsInCoinsOnly) {
  // The error lines are expected here, so they are kept off the console while the capture still
  // records them. The last line switches the console back on for later tests; EXPECT failures do
  // not return early, so it is still reached.
  platform::Log::SetConsoleEnabled(false);
  platform::LogCapture log;
  struct PayCase {
    PaymentType type;
    double cost;
    int balance;
    std::optional<int> spent;
  };
  // Affordability is judged on the full cost: 150.7 of 151 spends 150, but 200.5 of 200 is
  // refused. The 1e12 row holds the largest balance on purpose, since a cost first limited to the
  // int range would equal it and pass. RV is refused even at cost 0, so the type alone decides.
  const PayCase payments[] = {
      {PaymentType::Coin, 150.0, 200, 150},          {PaymentType::Coin, 200.0, 200, 200},
      {PaymentType::Coin, 200.5, 200, std::nullopt},  {PaymentType::Coin, 150.7, 151, 150},
      {PaymentType::Coin, 1e12, c_MostCoins, std::nullopt},
      {PaymentType::Coin, c_Infinity, c_MostCoins, std::nullopt},
      {PaymentType::Coin, c_NaN, 1000, std::nullopt}, {PaymentType::Coin, -5.0, 1000, std::nullopt},
      {PaymentType::RV, 150.0, 1000, std::nullopt},    {PaymentType::RV, 0.0, 1000, std::nullopt},
  };
  for (const PayCase& c : payments) {
    EXPECT_EQ(CoinPayment::Pay(c.type, c.cost, c.balance), c.spent)
        << static_cast<int>(c.type) << " " << c.cost << " of " << c.balance;
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "Can't pay"));

  EXPECT_EQ(CoinPayment::Reward(RewardType::Coin, 300.9), 300);
  // A reward too large for an int is cut to the maximum, whereas a payment that large is refused.
  EXPECT_EQ(CoinPayment::Reward(RewardType::Coin, 1e15), c_MostCoins);
  EXPECT_EQ(CoinPayment::Reward(RewardType::Coin, c_NaN), std::nullopt);
  EXPECT_EQ(CoinPayment::Reward(RewardType::Coin, -3.0), std::nullopt);
  EXPECT_EQ(CoinPayment::Reward(RewardType::Item, 300.0), std::nullopt);
  EXPECT_EQ(CoinPayment::Reward(RewardType::Boost, 300.0), std::nullopt);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "Can't reward"));
  platform::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace shoptest
