/// @file DailyReward: login days, the cycle's contents and the claim.
#include "packages/meta/dailyreward/DailyReward.h"

#include "packages/events/TimeManager.h"
#include "packages/meta/dailyreward/DailyRewardAlgorithms.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvan::Meta::DailyReward {

namespace {
// Turns counted login days into a cycle of day rewards and pays the current one. Fill links the
// members and the fallback first, because it ends by looking at the login day and building the
// cycle from them. SetContent rebuilds the shown days through ContentOf, and CollectDelta rebuilds
// them once more before it pays. The login day and the collected count live in the progress; the
// day contents are derived from it and point at collectibles without owning them.
int TimesSaturated(int a, int b) {
  // The product is formed in 64 bits, so two large ints cannot overflow before the clamp; a
  // negative product becomes 0, which Pay turns down.
  const long long product = static_cast<long long>(a) * b;
  return static_cast<int>(std::clamp<long long>(product, 0, std::numeric_limits<int>::max()));
}
}  // namespace

DailyReward::DailyReward(std::shared_ptr<const DailyRewardConfig> config, std::shared_ptr<DailyRewardProgress> progress)
    : CompositeCollectible(std::move(config), std::move(progress)) {}

void DailyReward::Fill(const Lookup& lookup) {
  Link(lookup);
  m_Fallback = lookup(RewardConfig().FallbackId());
  if (m_Fallback == nullptr) {
    platform::Log::Error("DailyReward: '{}' names fallback {}, which is no collectible", Config().GetPath(),
                         RewardConfig().FallbackId());
  }
  TryIncreaseCurrentLoginDay();
  SetContent();
}

bool DailyReward::TryIncreaseCurrentLoginDay() {
  DailyRewardProgress& progress = RewardProgress();
  const int session = Events::TimeManager::SessionCount();
  if (progress.loginCheckSession == session) return false;
  // The session is marked before the checks below, so a refusal holds for the whole session:
  // collecting later in it does not open the next day until another session starts.
  progress.loginCheckSession = session;
  // The reached day is still uncollected: at login day 3 with 2 collected it stays 3, however many
  // days pass.
  if (Amount() < progress.currentLoginDay) return false;
  const int dayCount = Events::TimeManager::DayCount();
  const int dailySessions = Events::TimeManager::DailySessionCount();
  const bool laterDay = dayCount > 1 && dailySessions == 1;
  const bool secondSessionOfFirstDay = dayCount == 1 && dailySessions == 2;
  if (!laterDay && !secondSessionOfFirstDay) return false;
  if (progress.currentLoginDay < std::numeric_limits<int>::max()) ++progress.currentLoginDay;
  return true;
}

void DailyReward::SetContent() {
  m_DayContents.clear();
  m_CurrentDayIndex = -1;
  const int days = NumberOfDays();
  // Without days there is no cycle, and ContentOf would divide by zero.
  if (days <= 0) {
    m_CycleBaseDayNumber = 0;
    return;
  }
  const int loginDay = CurrentLoginDay();
  // Before the first login day the first cycle shows (floor((0 - 1) / N) would be -1).
  m_CycleBaseDayNumber = loginDay >= 1 ? days * ((loginDay - 1) / days) : 0;
  // With 7 days and login day 10 the base is 7 * (9 / 7) = 7, so days 8 to 14 are built and the
  // current index is 2.
  for (int i = 0; i < days; ++i) {
    const int day = m_CycleBaseDayNumber + i + 1;
    if (day == loginDay) m_CurrentDayIndex = i;
    m_DayContents.push_back(ContentOf(day));
  }
}

DayContent DailyReward::ContentOf(int day) {
  const int days = NumberOfDays();
  const int slot = (day - 1) % days;
  const float multiplier = RewardConfig().MultiplierOf(slot);
  Collectibles::Collectible* reward =
      static_cast<std::size_t>(slot) < Members().size() ? Members()[static_cast<std::size_t>(slot)] : nullptr;
  DayContent content;
  // A random kind with nothing left answers null here and so takes the fallback path below, like
  // an empty slot.
  if (reward != nullptr && reward->IsRandom()) reward = reward->NextPick();
  if (reward == nullptr) {
    reward = m_Fallback;
    content.isFallback = true;
  }
  if (reward == nullptr) return content;
  const DailyRewardConfig& config = RewardConfig();
  if (reward->ShareTags(config.labels)) {
    // 2147483520 is the largest float below 2^31, so the cast stays in range. A multiplier of 2.7
    // gives 2 items and 0.5 gives 1.
    content.amount = static_cast<int>(std::clamp(std::floor(multiplier), 1.0f, 2147483520.0f));
  } else {
    const int value = DailyRewardAlgorithms::BasicCalculation(config.baseValue, config.dailyIncreaseValue, days, day);
    content.amount = DailyRewardAlgorithms::DayAmount(value, multiplier);
  }
  const Collectibles::DisplayInfo display = reward->Display();
  content.sprite = display.sprite;
  content.color = display.color;
  content.reward = reward;
  return content;
}

std::optional<DayContent> DailyReward::TodayContent() const {
  if (m_CurrentDayIndex < 0 || static_cast<std::size_t>(m_CurrentDayIndex) >= m_DayContents.size()) return std::nullopt;
  return m_DayContents[static_cast<std::size_t>(m_CurrentDayIndex)];
}

bool DailyReward::Pay(Collectibles::Collectible* reward, int units) {
  return reward != nullptr && units > 0 && reward->CollectDelta(units, true);
}

bool DailyReward::CollectDelta(int delta, bool isSoftCollect) {
  if (IsMaxedOut() || delta <= 0) return false;
  if (!isSoftCollect && !CanCollect(delta)) return false;
  // The draw behind today's reward may have changed since it was shown (a skin bought in the
  // shop): read today again so what is paid is what can be paid.
  SetContent();
  const std::optional<DayContent> today = TodayContent();
  if (!today) return false;
  bool paid = Pay(today->reward, TimesSaturated(today->amount, delta));
  // The fallback is tried only when it was not itself the reward that just failed.
  if (!paid && today->reward != nullptr && today->reward != m_Fallback && m_Fallback != nullptr) {
    platform::Log::Warning("DailyReward: day {} could not be paid; the fallback is paid instead", CurrentLoginDay());
    // Today's amount may be an item count, so the fallback's units are worked out anew as a day
    // value: base 30 and increase 30 on day 3 of 7 give 90 at multiplier 1.
    const int value = DailyRewardAlgorithms::BasicCalculation(RewardConfig().baseValue, RewardConfig().dailyIncreaseValue,
                                                              NumberOfDays(), CurrentLoginDay());
    const int units = DailyRewardAlgorithms::DayAmount(value, RewardConfig().MultiplierOf(m_CurrentDayIndex));
    paid = Pay(m_Fallback, TimesSaturated(units, delta));
  }
  if (!paid && today->reward != nullptr) {
    // The game refused the payment (no wallet yet): the day stays claimable.
    platform::Log::Error("DailyReward: day {} could not be paid; it stays to be claimed", CurrentLoginDay());
    return false;
  }
  // A day without any reward is still counted; otherwise the login day, which waits for the
  // collected count, could never move on.
  if (today->reward == nullptr) {
    platform::Log::Error("DailyReward: day {} has no reward and no fallback; it is counted with nothing paid",
                         CurrentLoginDay());
  }
  // One claim counts one day whatever delta is, since delta only multiplies the units paid.
  Progress().amount = std::min(Amount() + 1.0, static_cast<double>(std::numeric_limits<int>::max()));
  changed.Invoke(*this);
  return true;
}

}  // namespace Korvan::Meta::DailyReward
