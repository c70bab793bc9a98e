/// @file LevelScreens: the play, success and failure controls of the level loop.
#pragma once

#include "core/phases/GamePhase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"

#include <vector>

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace platform

class FSMManager;
class LevelManager;

/// Puts the level loop's controls on the game's screens, which the core builds as plain panels:
/// the main menu's "PLAY" (PlayButton), the success screen's "CONTINUE" (ContinueButton: the
/// next level) and "RETRY" (RetryButton: the same level again), the failure screen's reason,
/// "REVIVE" (ReviveButton: a rewarded video for more nodes, once per level, when the supply ran
/// out), "CHECKPOINT" (CheckpointReviveButton: back to the last checkpoint passed) and "RETRY"
/// (RetryButton). The success screen is shown here when SUCCESS starts (the screen manager
/// shows none for it). The buttons are named so that scripts can press them.
class LevelScreens : public platform::Component {
 public:
  /// The rewarded video placement of the nodes revive.
  static constexpr const char* c_NodesRevivePlacement = "NodesRevive";

  void Awake() override;
  void Start() override;

  /// MAIN_MENU → GAME the next frame, once the level is loaded.
  void Play();
  /// SUCCESS: the next level (through the interstitial gate when the remote setting asks).
  void Continue();
  /// SUCCESS or FAILURE: the same level again.
  void Retry();
  /// FAILURE: a rewarded video, then more nodes (or a restart when it was not watched).
  void ReviveWithNodes();
  /// FAILURE: back to the last checkpoint.
  void ReviveAtCheckpoint();

 private:
  void Build();
  void OnGamePhaseStarted(GamePhase phase);
  void ShowSuccess();
  void ShowFailure();
  void OnReviveVideo(bool watched);
  platform::Routine StartPlay();
  platform::ui::Button* AddButton(platform::SceneObject& screen, const char* name, const char* text, float fromBottom,
                                  void (LevelScreens::*action)());
  LevelManager* Level() const;
  FSMManager* Fsm() const;

  platform::Ref<platform::ui::Label> m_SuccessRecap;
  platform::Ref<platform::ui::Label> m_FailureReason;
  platform::Ref<platform::ui::Button> m_ReviveButton;
  platform::Ref<platform::ui::Button> m_CheckpointButton;
  platform::SignalToken m_PhaseToken;
  std::vector<platform::SignalToken> m_ButtonTokens;
  bool m_VideoPending = false;
  bool m_PlayPending = false;
};
