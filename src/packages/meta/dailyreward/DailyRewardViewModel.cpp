/// @file DailyRewardViewModel: states, claims and the testing controls.
#include "packages/meta/dailyreward/DailyRewardViewModel.h"

#include "packages/data/DataStore.h"
#include "packages/events/TimeManager.h"

#include <limits>

namespace Korvan::Meta::DailyReward {

namespace {
// Puts screen state, saving and signals around the model. Both kinds of claim go through Claim,
// which pays, forces a write and then changes state. Changes of day go through Refresh, which
// rebuilds the cycle, writes and signals. Without a model the queries give neutral answers, and
// this empty list gives GetAllDayContents something lasting to refer to.
const std::vector<DayContent> c_NoDays;
}  // namespace

void DailyRewardViewModel::SetModel(std::unique_ptr<DailyReward> model) {
  m_Model = std::move(model);
  m_SessionToken = Events::TimeManager::SessionStarted().Subscribe([this] {
    if (m_Model == nullptr) return;
    m_Model->TryIncreaseCurrentLoginDay();
    Refresh();
  });
  OnInitializationComplete();
}

void DailyRewardViewModel::DisposeManaged() {
  // The session callback captures this object, so the subscription is dropped before the model.
  m_SessionToken.Reset();
  m_Model.reset();
}

void DailyRewardViewModel::SetState(DailyRewardState state) {
  // Setting the same state again raises no signal, so a second Show while Idle only counts another
  // opening.
  if (m_State == state) return;
  m_State = state;
  stateChanged.Invoke(state);
}

void DailyRewardViewModel::Show() {
  if (m_Model != nullptr) {
    int& opened = m_Model->RewardProgress().moduleOpenCount;
    if (opened < std::numeric_limits<int>::max()) ++opened;
    Data::DataStore::Write(Data::ParsingMasks::Json);
  }
  SetState(DailyRewardState::Idle);
}

void DailyRewardViewModel::Hide() { SetState(DailyRewardState::Hidden); }

bool DailyRewardViewModel::Claim(int delta, DailyRewardState state) {
  // IsCollectible also proves that the model exists, so it has to be tested first.
  if (!IsCollectible() || !m_Model->CollectDelta(delta, true)) return false;
  Data::DataStore::Write(Data::c_ForceWrite);
  SetState(state);
  return true;
}

bool DailyRewardViewModel::Collect() { return Claim(1, DailyRewardState::Playing); }

// With a multiplier of 3, an amount of 60 pays 180 in a single claim and counts one day.
bool DailyRewardViewModel::CollectRVBonus() { return Claim(GetRVMultiplier(), DailyRewardState::Bonus); }

void DailyRewardViewModel::Complete() { SetState(DailyRewardState::Completed); }

void DailyRewardViewModel::NextDay() {
  Events::TimeManager::NextDay();
  if (m_Model == nullptr) return;
  m_Model->TryIncreaseCurrentLoginDay();
  Refresh();
}

void DailyRewardViewModel::ResetDailyReward() {
  Events::TimeManager::ResetCounters();
  if (m_Model == nullptr) return;
  // The reset clears the session mark too, so the look at the login day that follows is not
  // skipped as already done.
  m_Model->RewardProgress().Reset();
  m_Model->TryIncreaseCurrentLoginDay();
  Refresh();
}

void DailyRewardViewModel::Refresh() {
  // The model is not checked here; each caller has done so.
  m_Model->SetContent();
  Data::DataStore::Write(Data::ParsingMasks::Json);
  contentChanged.Invoke();
}

int DailyRewardViewModel::GetRVMultiplier() const { return m_Model != nullptr ? m_Model->RewardConfig().rvMultiplier : 1; }

const std::vector<DayContent>& DailyRewardViewModel::GetAllDayContents() const {
  return m_Model != nullptr ? m_Model->DayContents() : c_NoDays;
}

std::optional<DayContent> DailyRewardViewModel::GetDailyRewardContent() const {
  return m_Model != nullptr ? m_Model->TodayContent() : std::nullopt;
}

bool DailyRewardViewModel::ShowsRVButton() const {
  const std::optional<DayContent> today = GetDailyRewardContent();
  return today.has_value() && today->amount > 1;
}

}  // namespace Korvan::Meta::DailyReward
