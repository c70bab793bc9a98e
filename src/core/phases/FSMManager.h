/// @file FSMManager: the game-phase state machine and the fixed work of each phase change.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/phases/GamePhase.h"
#include "core/phases/InputControl.h"
#include "core/phases/LevelStatus.h"
#include "core/screens/UIManager.h"
#include "core/singletons/InterfaceRef.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/sdk/PublisherSdk.h"

#include <vector>

/// Owns the current GamePhase. ChangePhase announces the end of the old phase, does the new
/// phase's work (screens, input, time scale, SDK calls, end-of-game analytics), stores the new
/// phase and announces its start. The other managers react to the two events instead of calling
/// each other.
///
/// A subscriber may itself call ChangePhase. The inner change then runs completely (both its
/// events and its work) inside the outer one, which afterwards carries on where it was: an inner
/// change made from onGamePhaseEnded is overridden by the outer phase, which is stored and
/// announced last; one made from onGamePhaseStarted stands, while the subscribers after it still
/// hear the outer phase's start. Every nested change is logged.
class FSMManager : public SingletonMB<FSMManager> {
 public:
  using OnGamePhase = platform::Signal<GamePhase>;

  /// Preference key of the energy-saving frame rate (0 or 1).
  static constexpr const char* c_HalfFrameRateKey = "HalfFrameRate";

  void DescribeFields(platform::FieldList& fields) override;
  /// Sets the target frame rate, fetches the screen manager, creates the input manager from the
  /// A/B test's template (or the default one) beside itself, and finds the level manager.
  void Awake() override;
  /// Tells the SDK the game is interactable, shows the banner and cross-promotion, then enters
  /// MAIN_MENU.
  void Start() override;

  GamePhase currentPhase() const { return m_CurrentPhase; }
  /// Does nothing when `phase` is the current phase (no events, no work).
  void ChangePhase(GamePhase phase);
  /// Reports a finished game to the SDK and the analytics service.
  void SendEndGameAnalytics(bool success, bool isReset);
  /// Restart from the in-game button: counts the restart, replays the level and, when the level
  /// had begun, reports the abandoned game with the reset flag.
  void ResetLevel();

  static bool IsHalfFramerate();
  /// Stores the choice and sets the target frame rate to half the remote one (halves to even)
  /// or to the remote one.
  static void SetIsHalfFramerate(bool half);
  /// 30 frames per second in energy-saving mode, else 60; logged.
  static void CheckEnergySavingMode();

  /// Shows the SDK banner (`onShowComplete` receives its height) or hides it.
  void ShowBanner(bool show, platform::PublisherSdk::FloatCallback onShowComplete);
  static void LogBannerHeight(float height);

  InputControl* GetInput() const { return m_Input.Get(); }
  LevelStatus* GetLevel() const { return m_Level.Get(); }
  int ResetCount() const { return m_ResetCount; }

  OnGamePhase onGamePhaseStarted;
  OnGamePhase onGamePhaseEnded;

  platform::Ref<UIManager> m_UI;
  InterfaceRef<InputControl> m_Input;
  InterfaceRef<LevelStatus> m_Level;
  /// The input manager made when no A/B test supplies one.
  TemplateAsset m_DefaultInputManager;
  /// Game time at which the current GAME phase began.
  float m_StartTime = 0.0f;
  /// Restarts since the last reported game.
  int m_ResetCount = 0;

 private:
  void DoPhaseWork(GamePhase phase);
  void EnterMainMenu();
  void EnterGame();
  void EnterFailure();
  void EnterSuccess();
  void EnableInputs(bool enable);
  void SwitchView(UIManager::UIViews view);
  int LevelIndex() const;
  void CreateInputManager();

  GamePhase m_CurrentPhase = GamePhase::NONE;
  /// The phase each ChangePhase still in progress is moving to, outermost first.
  std::vector<GamePhase> m_ChangesInProgress;
};
