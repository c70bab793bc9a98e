/// @file MissionView: one mission on screen: texts, a progress bar, its reward and Collect.
#pragma once

#include "packages/meta/missions/Mission.h"
#include "packages/pattern/CanvasView.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string>

namespace platform {
class Transform;
}
namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui
namespace Korvan::Meta::Collectibles {
class CollectibleFxService;
}

namespace Korvan::Meta::Missions {

class MissionViewModel;

/// Shows one mission of the board, which it keeps by the mission's id. Hidden when made; once
/// the board is ready it stores its own mission (CreateMission) or takes the stored one of
/// its id (AssignMission), shows it and registers as a collect-effect source. At the goal it
/// shows the collect button (MissionCompleted); Collect pays through the board, which takes
/// the mission off before any effect, and the view goes once the effects have landed.
class MissionView : public Pattern::CanvasView {
 public:
  platform::Ref<platform::ui::Label> m_Title;
  platform::Ref<platform::ui::Label> m_Description;
  platform::Ref<platform::ui::Label> m_Value;
  /// Filled to the mission's progress.
  platform::Ref<platform::ui::Image> m_Progress;
  /// The reward's next pick.
  platform::Ref<platform::ui::Image> m_Reward;
  /// Shown once the goal is reached; collects.
  platform::Ref<platform::ui::Button> m_CollectButton;
  /// Where the collect effects start (the view's own object when empty).
  platform::Ref<platform::Transform> m_RootButton;

  /// A mission of the view's own, stored when the board is ready.
  void CreateMission(const std::string& title, float goalValue, const std::string& description, float baseValue);
  /// The view keeps this very mission, and the board stores the same object.
  void CreateMission(std::shared_ptr<Mission> mission);
  /// Shows the stored mission with this id.
  void AssignMission(int missionId);
  void AddToValue(float value);
  /// The goal is reached now.
  void Complete();
  /// Back to the base value.
  void Reset();
  /// Hides, takes the mission off the board and disposes the view (MissionDeleted).
  void Destroy();
  /// Pays the reward of a mission at its goal.
  void Collect();

  const std::shared_ptr<Mission>& GetMission() const { return m_Mission; }
  /// The stored mission's id; 0 while not stored.
  int MissionId() const { return m_MissionId; }
  /// The collect button is offered.
  bool IsInCollectState() const { return m_CollectState; }

  platform::Signal<MissionView&> MissionCompleted;
  platform::Signal<MissionView&> MissionCollected;
  platform::Signal<MissionView&> MissionDeleted;

  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

 protected:
  void OnInitialization(Pattern::FabricRetailer& retailer) override;
  void OnViewModelsReady() override;
  void DisposeManaged() override;

 private:
  void SetUp();
  void OnGoalReached();
  void Refresh();
  void ShowCollectButton(bool shown);

  MissionViewModel* m_ViewModel = nullptr;
  Collectibles::CollectibleFxService* m_FxService = nullptr;
  std::shared_ptr<Mission> m_Mission;
  int m_MissionId = 0;
  bool m_CollectState = false;
  bool m_Destroying = false;
  platform::SignalToken m_MissionGoalToken;
  platform::SignalToken m_MissionValueToken;
  platform::SignalToken m_EffectsToken;
};

}  // namespace Korvan::Meta::Missions
