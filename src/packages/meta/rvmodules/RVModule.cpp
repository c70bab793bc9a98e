/// @file RVModule: states and the payout.
#include "packages/meta/rvmodules/RVModule.h"

#include "packages/data/DataStore.h"
#include "platform/log/Log.h"

#include <limits>

namespace Korvan::Meta::RVModules {

// Runs one offer from display to payment. Play fixes the current pick and raises the payable flag,
// CollectReward pays that pick and lowers the flag, and Show clears both, so a Play that was never
// collected is lost when the offer is shown again. State changes go through SetState, which tells
// the subscribers.
RVModule::RVModule(std::shared_ptr<const RVModuleConfig> config, std::shared_ptr<RVModuleProgress> progress,
                   Collectibles::Collectible* reward, Collectibles::Collectible* fallback)
    : m_Config(std::move(config)), m_Progress(std::move(progress)), m_Reward(reward), m_Fallback(fallback) {}

void RVModule::SetState(RVModuleState state) {
  // A repeated state is not announced: Show on a module that is already Idle still counts the
  // opening but raises no signal.
  if (m_State == state) return;
  m_State = state;
  stateChanged.Invoke(state);
}

Collectibles::Collectible* RVModule::Offer() const {
  Collectibles::Collectible* pick = m_Reward != nullptr ? m_Reward->NextPick() : nullptr;
  return pick != nullptr ? pick : m_Fallback;
}

void RVModule::Show() {
  if (m_Reward != nullptr) m_Reward->IncreaseShowCount();
  // Counting stops at the largest int, because one more increment would overflow a signed value.
  if (m_Progress->moduleOpenCount < std::numeric_limits<int>::max()) ++m_Progress->moduleOpenCount;
  m_Payable = false;
  m_Current = nullptr;
  Data::DataStore::Write(Data::ParsingMasks::Json);
  SetState(RVModuleState::Idle);
}

void RVModule::Play() {
  m_Current = Offer();
  // With neither a pick nor a fallback the state still becomes Playing, but CollectReward then
  // returns 0.
  m_Payable = m_Current != nullptr;
  SetState(RVModuleState::Playing);
}

bool RVModule::CanBeMultiplied() const {
  const Collectibles::Collectible* pick = m_Current != nullptr ? m_Current : Offer();
  return pick != nullptr && !pick->ShareTags(m_Config->exceptionLabels);
}

bool RVModule::IsRvModuleBonusAvailable() const {
  return m_Payable && m_Config->rvMultiplier > 1 && CanBeMultiplied();
}

int RVModule::CollectReward(int multiplier) {
  if (!m_Payable || m_Current == nullptr) return 0;
  int paid = 0;
  if (multiplier > 1 && CanBeMultiplied()) {
    // Starts at 1 because the last unit is paid after the loop: a multiplier of 3 runs it twice,
    // for at most 3 units.
    for (int i = 1; i < multiplier; ++i) {
      if (m_Current->CollectDelta(1, true)) ++paid;
    }
  }
  // The last unit goes through the reward itself, so its pick is drawn again; a fallback (the
  // reward had nothing to give) is paid directly.
  const bool fromReward = m_Current != m_Fallback && m_Reward != nullptr;
  if (fromReward ? m_Reward->CollectDelta(1, true) : m_Current->CollectDelta(1, true)) ++paid;
  // Leaves m_Payable set, so a later call can try again; a single paid unit is enough to use the
  // Play up.
  if (paid == 0) {
    platform::Log::Error("RVModules: the '{}' reward could not be paid; it waits to be collected", Type());
    return 0;
  }
  m_Payable = false;
  Data::DataStore::Write(Data::c_ForceWrite);
  return paid;
}

void RVModule::RVCompleted(bool completed) {
  CollectReward(completed ? m_Config->rvMultiplier : 1);
  if (!completed) Closing();
}

void RVModule::Dispose() { stateChanged.Clear(); }

}  // namespace Korvan::Meta::RVModules
