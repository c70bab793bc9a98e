/// @file DailyRewardViewModel: the daily reward as its screen sees it.
#pragma once

#include "packages/meta/dailyreward/DailyReward.h"
#include "packages/meta/dailyreward/DailyRewardState.h"
#include "packages/pattern/ViewModel.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvan::Meta::DailyReward {

/// Holds the DailyReward (ready once the service hands it over) and the screen's state. A
/// claim pays and writes the data store to disk before its state changes (and the screen's
/// effects start), so a crash during the effects loses nothing and pays nothing twice. A new
/// session of the time service looks at the login day again and rebuilds the cycle.
class DailyRewardViewModel : public Pattern::ViewModel {
 public:
  /// Hands over the model and makes the view model ready (also without a model: nothing to
  /// claim then).
  void SetModel(std::unique_ptr<DailyReward> model);
  DailyReward* Model() const { return m_Model.get(); }

  /// One more opening; state Idle.
  void Show();
  void Hide();
  /// Claims today (state Playing); false, nothing changed, when there is nothing to claim.
  bool Collect();
  /// Claims today times GetRVMultiplier (state Bonus); false as for Collect.
  bool CollectRVBonus();
  /// The collect effects finished.
  void Complete();
  /// Testing control: the time service's next day, the login day looked at again, the cycle
  /// rebuilt.
  void NextDay();
  /// Testing control: the time service's counts and the progress back to a first launch.
  void ResetDailyReward();

  int GetRVMultiplier() const;
  const std::vector<DayContent>& GetAllDayContents() const;
  /// Today's content; none before the first login day.
  std::optional<DayContent> GetDailyRewardContent() const;
  /// The video bonus is offered only for an amount above 1 (never for a single item).
  bool ShowsRVButton() const;

  DailyRewardState State() const { return m_State; }
  bool IsCollectible() const { return m_Model != nullptr && !m_Model->IsMaxedOut(); }
  int CurrentLoginDay() const { return m_Model != nullptr ? m_Model->CurrentLoginDay() : 0; }
  int CycleBaseDayNumber() const { return m_Model != nullptr ? m_Model->CycleBaseDayNumber() : 0; }
  int CurrentDayIndex() const { return m_Model != nullptr ? m_Model->CurrentDayIndex() : -1; }
  int ModuleOpenCount() const { return m_Model != nullptr ? m_Model->ModuleOpenCount() : 0; }

  platform::Signal<DailyRewardState> stateChanged;
  /// The days or today changed (a new session, a testing control).
  platform::Signal<> contentChanged;

 protected:
  void InitializeViewModel() override {}
  void DisposeManaged() override;

 private:
  void SetState(DailyRewardState state);
  bool Claim(int delta, DailyRewardState state);
  void Refresh();

  std::unique_ptr<DailyReward> m_Model;
  DailyRewardState m_State = DailyRewardState::Hidden;
  platform::SignalToken m_SessionToken;
};

}  // namespace Korvan::Meta::DailyReward
