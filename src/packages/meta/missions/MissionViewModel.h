/// @file MissionViewModel: the mission board: its stored missions, their progress and reward.
#pragma once

#include "packages/meta/collectibles/Collectible.h"
#include "packages/meta/missions/MissionConfig.h"
#include "packages/meta/missions/MissionProgress.h"
#include "packages/pattern/ViewModel.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string_view>

namespace Korvan::Meta::Missions {

class MissionView;

/// Loads the first stored MissionProgress and its configuration and keeps the board filled
/// from the catalogue (in catalogue order, skipping missions active or collected); ready once
/// the service hands it the reward. Missions are found by id, never by place, so screens and
/// a reordered catalogue keep pointing at the same mission.
class MissionViewModel : public Pattern::ViewModel {
 public:
  const MissionConfig* Config() const { return m_Config.get(); }
  MissionProgress* Progress() const { return m_Progress.get(); }
  Collectibles::Collectible* WeightedRandomCollectible() const { return m_Reward; }
  Collectibles::Collectible* Fallback() const { return m_Fallback; }
  /// What a collect pays now: the reward's next pick, or the fallback.
  Collectibles::Collectible* RewardPick() const;

  /// The reward (null when its id names nothing: the fallback is paid) and the fallback;
  /// draws the reward's next pick and makes the view model ready.
  void FillCollectible(Collectibles::Collectible* reward, Collectibles::Collectible* fallback);

  /// Stores the mission itself (the same object) and returns its id: its own when it has one
  /// no other mission holds, otherwise a fresh one.
  int AddNewMission(std::shared_ptr<Mission> mission);
  std::shared_ptr<Mission> FindMission(int missionId) const;
  /// Takes a mission off the board; false when it is not there.
  bool RemoveMission(int missionId);
  /// Pays one unit of the reward for a mission at its goal, takes it off the board, fills the
  /// board again and writes the store to disk, before any effect. False, nothing paid, for a
  /// mission not on the board or not at its goal.
  bool Collect(int missionId);
  /// Removes the view's mission from the board and disposes the view.
  void DestroyView(MissionView& view);
  /// Adds `amount` to every mission fed by `eventId` (the best for a best-kind mission);
  /// returns how many took it.
  int Track(std::string_view eventId, float amount);

  platform::Signal<Mission&> missionAdded;
  platform::Signal<int> missionRemoved;
  /// (what was paid, units) after a collect.
  platform::Signal<Collectibles::Collectible&, int> collected;

 protected:
  void InitializeViewModel() override;
  void DisposeManaged() override;

 private:
  void Refill();
  int FreshId() const;

  std::shared_ptr<MissionConfig> m_Config;
  std::shared_ptr<MissionProgress> m_Progress;
  Collectibles::Collectible* m_Reward = nullptr;
  Collectibles::Collectible* m_Fallback = nullptr;
};

}  // namespace Korvan::Meta::Missions
