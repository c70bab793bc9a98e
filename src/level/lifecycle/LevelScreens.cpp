/// @file LevelScreens: the controls, what they show and what they do.
#include "level/lifecycle/LevelScreens.h"

#include "core/ads/AdsManager.h"
#include "core/phases/FSMManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/screens/ScreenLayout.h"
#include "core/screens/views/FailureView.h"
#include "core/screens/views/MainMenuView.h"
#include "core/screens/views/SuccessView.h"
#include "core/tuning/LevelSettings.h"
#include "level/generation/ProceduralLevel.h"
#include "level/lifecycle/LevelManager.h"
#include "level/progression/ProgressionManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Services.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"

#include <fmt/format.h>

namespace {

// The alpha of 0.55 lets a little under half of the world show through behind the end screens.
constexpr platform::Color c_Dim{0.06f, 0.07f, 0.12f, 0.55f};
constexpr platform::Color c_Quiet{0.42f, 0.47f, 0.6f, 1.0f};

// The line hangs from the top centre of the screen. `fromTop` is a positive distance, negated
// because y grows upwards: 210 is placed at -210.
platform::ui::Label* AddLine(platform::SceneObject& screen, const char* name, float fromTop, float fontSize) {
  platform::SceneObject* object = screen.CreateChild(name);
  object->AddComponent<platform::ui::RectTransform>()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop},
                                                             {500.0f, 60.0f});
  platform::ui::Label* label = object->AddComponent<platform::ui::Label>();
  label->m_FontSize = fontSize;
  label->m_Bold = true;
  label->m_Wrap = false;
  // The text must not catch touches meant for what lies under it.
  label->m_RaycastTarget = false;
  return label;
}

// A dim layer under the screen's own parts, so the end screens read over the world.
void AddDim(platform::SceneObject& screen) {
  ScreenLayout::AddBackdrop(screen, c_Dim);
  // Moving child i to the front shifts only the children before it, so those still to be visited
  // keep their index and none is skipped. As first sibling the backdrop draws before the other
  // parts, hence beneath them.
  for (std::size_t i = 0; i < screen.transform().childCount(); ++i) {
    platform::Transform* child = screen.transform().GetChild(i);
    if (child->gameObject().GetName() == "Backdrop") child->SetAsFirstSibling();
  }
}

}  // namespace

// The three screens must exist by now. Build looks each one up once; a missing one is logged and
// stays without its controls, with no second try.
void LevelScreens::Awake() { Build(); }

void LevelScreens::Start() {
  // Keeps a second call from subscribing twice, which would handle each phase change twice.
  if (m_PhaseToken.IsSubscribed()) return;
  if (FSMManager* fsm = Fsm()) {
    // The handler holds a plain `this`, unlike the button handlers, so the subscription must not
    // outlive this component.
    m_PhaseToken = fsm->onGamePhaseStarted.Subscribe([this](GamePhase phase) { OnGamePhaseStarted(phase); });
  }
}

LevelManager* LevelScreens::Level() const { return LevelManager::Instance(); }

FSMManager* LevelScreens::Fsm() const { return FSMManager::Instance(); }

platform::ui::Button* LevelScreens::AddButton(platform::SceneObject& screen, const char* name, const char* text,
                                              float fromBottom, void (LevelScreens::*action)()) {
  platform::ui::Button* button = ScreenLayout::AddButton(screen, name, text, fromBottom);
  // A press goes through a weak handle, so one that arrives after this component is gone does
  // nothing. The token is kept in the list, as one screen has several buttons and each needs its
  // own.
  const platform::Ref<LevelScreens> self(this);
  m_ButtonTokens.push_back(button->onClick.Subscribe([self, action] {
    if (LevelScreens* screens = self.Get()) (screens->*action)();
  }));
  return button;
}

void LevelScreens::Build() {
  if (MainMenuView* menu = MainMenuView::Instance()) {
    AddButton(menu->gameObject(), "PlayButton", "PLAY", 430.0f, &LevelScreens::Play);
  } else {
    platform::Log::Error("LevelScreens: no main menu to put the play button on");
  }
  if (SuccessView* success = SuccessView::Instance()) {
    AddDim(success->gameObject());
    m_SuccessRecap = AddLine(success->gameObject(), "Recap", 210.0f, 30.0f);
    AddButton(success->gameObject(), "ContinueButton", "CONTINUE", 260.0f, &LevelScreens::Continue);
    platform::ui::Button* retry = AddButton(success->gameObject(), "RetryButton", "RETRY", 170.0f, &LevelScreens::Retry);
    // Relies on the button's own object carrying an Image; the result is used without a check.
    retry->gameObject().GetComponent<platform::ui::Image>()->m_Color = c_Quiet;
  } else {
    platform::Log::Error("LevelScreens: no success screen to put its buttons on");
  }
  if (FailureView* failure = FailureView::Instance()) {
    AddDim(failure->gameObject());
    m_FailureReason = AddLine(failure->gameObject(), "Reason", 210.0f, 32.0f);
    // The buttons stand 90 apart, counted from the bottom: retry at 170, checkpoint at 260, revive
    // at 350. ShowFailure hides either of the upper two without moving the rest.
    m_ReviveButton = AddButton(failure->gameObject(), "ReviveButton", "REVIVE", 350.0f, &LevelScreens::ReviveWithNodes);
    m_CheckpointButton =
        AddButton(failure->gameObject(), "CheckpointReviveButton", "CHECKPOINT", 260.0f, &LevelScreens::ReviveAtCheckpoint);
    // The word is longer than the others: at their size it breaks over two lines.
    if (auto* label = m_CheckpointButton->GetComponentInChildren<platform::ui::Label>()) label->m_FontSize = 25.0f;
    platform::ui::Button* retry = AddButton(failure->gameObject(), "RetryButton", "RETRY", 170.0f, &LevelScreens::Retry);
    retry->gameObject().GetComponent<platform::ui::Image>()->m_Color = c_Quiet;
  } else {
    platform::Log::Error("LevelScreens: no failure screen to put its buttons on");
  }
}

void LevelScreens::OnGamePhaseStarted(GamePhase phase) {
  // The two cases differ: ShowSuccess also shows its screen, while ShowFailure only refreshes the
  // controls on a screen shown elsewhere.
  if (phase == GamePhase::SUCCESS) ShowSuccess();
  if (phase == GamePhase::FAILURE) ShowFailure();
}

void LevelScreens::ShowSuccess() {
  const LevelManager* level = Level();
  if (platform::ui::Label* recap = m_SuccessRecap.Get(); recap != nullptr && level != nullptr) {
    const int stars = level->GetEarnedStars();
    // One star reads "1 star", while 0 and 2 read "stars". The height is counted from the level's
    // start in units already rounded up, then converted to metres and cut to a whole number.
    recap->SetText(fmt::format("{} nodes · {} star{} · {} m", level->m_CurrentScore, stars, stars == 1 ? "" : "s",
                               platform::TruncToInt(level->ConvertUnitToMeter(
                                   static_cast<float>(level->GetCurrentHighestHeight())))));
  }
  // Outside the check above, so the screen appears even when the recap or the level is missing.
  if (SuccessView* success = SuccessView::Instance()) success->Show();
}

void LevelScreens::ShowFailure() {
  const LevelManager* level = Level();
  if (level == nullptr) return;
  // A new failure starts with no video under way. A flag left over from an earlier one would make
  // ReviveWithNodes ignore the button.
  m_VideoPending = false;
  if (platform::ui::Label* reason = m_FailureReason.Get()) {
    reason->SetText(level->IsDeadByNodes() ? "OUT OF NODES!" : "THE TOWER COLLAPSED!");
  }
  const ProceduralLevel* setup = level->LevelSetup();
  const LevelSettings* settings = setup != nullptr ? setup->GetLevelSettings().get() : nullptr;
  // A level without settings counts as allowing it. The flag only decides whether the nodes revive
  // is offered; RETRY stays in place either way.
  const bool allowRetry = settings == nullptr || settings->m_AllowRetryOnDefeat;
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  // All four must hold. A tower that collapsed with nodes left gets no offer, even with a video
  // ready, because more nodes would not answer that failure.
  const bool offerNodes = !level->IsRevived() && allowRetry && level->IsDeadByNodes() && sdk.IsRewardedVideoAvailable();
  if (platform::ui::Button* revive = m_ReviveButton.Get()) {
    revive->gameObject().SetActive(offerNodes);
    if (offerNodes) {
      // Reported only when the button is really offered, not each time the failure screen is
      // refreshed.
      sdk.OnRewardedVideoButtonShown("ExtraNodeFailed_RV");
      if (auto* label = revive->GetComponentInChildren<platform::ui::Label>()) {
        label->SetText(fmt::format("REVIVE +{}", level->m_ReviveNodeCount));
      }
    }
  }
  if (platform::ui::Button* checkpoint = m_CheckpointButton.Get()) {
    checkpoint->gameObject().SetActive(level->CanReviveAtCheckpoint());
  }
}

void LevelScreens::Play() {
  FSMManager* fsm = Fsm();
  const LevelManager* level = Level();
  // The pending flag keeps a second press within the same frame from starting a second routine.
  if (fsm == nullptr || fsm->currentPhase() != GamePhase::MAIN_MENU || m_PlayPending) return;
  if (level == nullptr || !level->m_CurrentLevel || level->IsLoading()) {
    platform::Log::Info("Play pressed while the level is not ready yet");
    return;
  }
  // The touch that pressed PLAY is the button's: play starts the next frame, once the input
  // manager has seen that touch end with input still off. Started at once, a press and release
  // within one frame would reach the input manager too, as a new node under the finger.
  m_PlayPending = true;
  StartRoutine(StartPlay());
}

platform::Routine LevelScreens::StartPlay() {
  co_await platform::NextFrame();
  // Cleared before the checks below, so that when one of them stops the start, PLAY can still be
  // pressed again.
  m_PlayPending = false;
  FSMManager* fsm = Fsm();
  const LevelManager* level = Level();
  // Checked again because a frame has passed since Play looked: the phase or the level may have
  // changed in between.
  if (fsm == nullptr || fsm->currentPhase() != GamePhase::MAIN_MENU) co_return;
  if (level == nullptr || !level->m_CurrentLevel || level->IsLoading()) co_return;
  fsm->ChangePhase(GamePhase::GAME);
}

void LevelScreens::Continue() {
  if (Fsm() == nullptr || Fsm()->currentPhase() != GamePhase::SUCCESS) return;
  // Captures nothing and looks up the progression only when it runs, so it can be called after the
  // interstitial even if this component has gone by then.
  const auto loadNext = [] {
    if (ProgressionManager* progression = ProgressionManager::Instance()) progression->LoadNextLevel();
  };
  if (RemoteConfigLoader::RemoteConfigSettings.FSOnVictoryNextButton) {
    AdsManager::ShowInterstitial(loadNext, false, "FSOnVictoryNextButton");
  } else {
    loadNext();
  }
}

void LevelScreens::Retry() {
  FSMManager* fsm = Fsm();
  LevelManager* level = Level();
  if (fsm == nullptr || level == nullptr) return;
  const GamePhase phase = fsm->currentPhase();
  if (phase == GamePhase::FAILURE) {
    // The continuation is empty: the restart does not wait for the interstitial, and ResetLevel
    // below runs as soon as this call returns.
    AdsManager::ShowInterstitial({}, false, "LevelFail");
    // The restarted level must not inherit a time scale changed during the failure. A retry from
    // SUCCESS skips both this and the interstitial.
    platform::Time::timeScale = 1.0f;
  } else if (phase != GamePhase::SUCCESS) {
    return;
  }
  level->ResetLevel(true, false);
}

void LevelScreens::ReviveWithNodes() {
  const LevelManager* level = Level();
  if (m_VideoPending || level == nullptr || level->IsRevived() || Fsm() == nullptr ||
      Fsm()->currentPhase() != GamePhase::FAILURE) {
    return;
  }
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  // Asked again at the press, since the video that was ready when ShowFailure offered the button
  // may be gone.
  if (!sdk.IsRewardedVideoAvailable()) return;
  // Set before the video is requested. If the result came back within the call, OnReviveVideo
  // would otherwise drop it, and the flag set afterwards would block further presses.
  m_VideoPending = true;
  const platform::Ref<LevelScreens> self(this);
  sdk.ShowRewardedVideo(
      [self](bool watched) {
        if (LevelScreens* screens = self.Get()) screens->OnReviveVideo(watched);
      },
      c_NodesRevivePlacement);
}

void LevelScreens::OnReviveVideo(bool watched) {
  // A result that no longer belongs to a pending video is dropped, such as a second report for one
  // video or one arriving after a new failure reset the flag.
  if (!m_VideoPending) return;
  m_VideoPending = false;
  LevelManager* level = Level();
  // The video ended after the player left the failure (a replay, going home): nothing to give.
  if (level == nullptr || Fsm() == nullptr || Fsm()->currentPhase() != GamePhase::FAILURE) return;
  if (watched) {
    level->ReviveNodes();
  } else {
    // Takes the same path as the RETRY button, including its interstitial, because the phase is
    // still FAILURE here.
    Retry();
  }
}

void LevelScreens::ReviveAtCheckpoint() {
  LevelManager* level = Level();
  if (level == nullptr || Fsm() == nullptr || Fsm()->currentPhase() != GamePhase::FAILURE) return;
  // The button's visibility dates from the start of the failure, and scripts can press it by name,
  // so the condition is asked again here.
  if (!level->CanReviveAtCheckpoint()) return;
  level->ReviveCheckpoint();
}
