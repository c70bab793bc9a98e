/*
 * Drives the game from phase to phase and reports each finished game. Awake gathers the screens,
 * input and level that the phase work uses, and Start makes the first change, to MAIN_MENU. Each
 * change goes through ChangePhase, which runs the work of the phase being entered between the
 * ended and started events. EnterGame sets the start time and clears the input count;
 * SendEndGameAnalytics later measures against both. m_UI, m_Input and m_Level may each be empty,
 * in which case the steps that need them are skipped or report zero.
 */
#include "core/phases/FSMManager.h"

#include "core/ads/AdsManager.h"
#include "core/phases/EndGameReport.h"
#include "core/phases/StructureSkinProgress.h"
#include "core/abtests/ABTestManager.h"
#include "core/remote/RemoteConfigLoader.h"
#include "core/rewards/RewardManager.h"
#include "platform/log/Log.h"
#include "platform/math/Rounding.h"
#include "platform/persist/Prefs.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Services.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <string>

namespace {

/// A float as its shortest decimal, so 3.3333f reads 3.3333 in the event's properties.
nlohmann::json ShortFloat(float value) { return std::stod(fmt::format("{}", value)); }

}  // namespace

void FSMManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_DefaultInputManager", m_DefaultInputManager);
}

void FSMManager::Awake() {
  platform::Time::targetFrameRate = RemoteConfigLoader::RemoteConfigSettings.targetFramerate;
  m_UI = UIManager::Instance();
  CreateInputManager();
  // May find nothing this early; Start looks again if the reference is still empty.
  m_Level = FindInterface<LevelStatus>();
}

void FSMManager::CreateInputManager() {
  const ABTestInputValue abInput = ABTestManager::s_InputManager();
  // The A/B test's template wins over the authored default when the test supplies one.
  const TemplateAsset& source = abInput ? abInput.Value() : m_DefaultInputManager;
  if (!source) {
    platform::Log::Error("FSMManager: no input-manager template; input stays as it is");
    return;
  }
  // Created under this object's own parent, so the input manager becomes its sibling, not its
  // child.
  platform::SceneObject* input = platform::Instantiate(*source.Get(), transform().parent());
  if (input == nullptr) return;
  m_Input = FindInterfaceIn<InputControl>(*input);
  // The new object stays in the scene, but m_Input is empty: enabling input then does nothing and
  // reports count 0 inputs.
  if (!m_Input) {
    platform::Log::Error("FSMManager: the input-manager template '{}' holds no input manager",
                         input->GetName());
  }
}

void FSMManager::Start() {
  if (!m_Level) m_Level = FindInterface<LevelStatus>();
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  sdk.OnGameInteractable();
  sdk.ShowBanner({});
  sdk.ShowCrossPromo({}, {});
  // Comes last, so subscribers hear the first phase after the SDK calls above. The stored phase
  // starts as NONE, so this change is not dropped as a repeat.
  ChangePhase(GamePhase::MAIN_MENU);
}

void FSMManager::ChangePhase(GamePhase phase) {
  // Compares with the stored phase, which during a change is still the old one until its work is
  // done.
  if (phase == m_CurrentPhase) return;
  if (!m_ChangesInProgress.empty()) {
    platform::Log::Info("ChangePhase({}) called while changing to {}; it completes first",
                        ToString(phase), ToString(m_ChangesInProgress.back()));
  }
  // The stack serves the nesting message above; each call pops its own entry, since inner calls
  // have already removed theirs.
  m_ChangesInProgress.push_back(phase);
  onGamePhaseEnded.Invoke(m_CurrentPhase);
  DoPhaseWork(phase);
  m_CurrentPhase = phase;
  // Announces this call's own phase, not m_CurrentPhase, which a subscriber may change while the
  // event is running.
  onGamePhaseStarted.Invoke(phase);
  m_ChangesInProgress.pop_back();
}

// SHOP leaves the input flag as it was, and NONE has no work. A new phase needs a case here, or
// entering it only fires the events.
void FSMManager::DoPhaseWork(GamePhase phase) {
  switch (phase) {
    case GamePhase::MAIN_MENU: EnterMainMenu(); break;
    case GamePhase::SHOP:
      if (m_UI) m_UI->SwitchOffAllViews();
      break;
    case GamePhase::GAME: EnterGame(); break;
    case GamePhase::FAILURE: EnterFailure(); break;
    case GamePhase::SUCCESS: EnterSuccess(); break;
    case GamePhase::MINIGAME:
      if (m_UI) m_UI->DisplayView(UIManager::UIViews::MINIGAME);
      EnableInputs(false);
      break;
    case GamePhase::NONE: break;
  }
}

void FSMManager::EnterMainMenu() {
  SwitchView(UIManager::UIViews::MAIN);
  EnableInputs(false);
  RewardManager::ClearLevelRewards();
}

void FSMManager::EnterGame() {
  SwitchView(UIManager::UIViews::GAME);
  EnableInputs(true);
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  sdk.HideCrossPromo();
  sdk.OnGameStarted(EndGameReport::LevelNumber(LevelIndex()));
  // Undoes the stop EnterFailure may have made; without it a game started after a revive offer
  // would stand still.
  platform::Time::timeScale = 1.0f;
  // The start time and the input count are reset together so that the input rate covers one and
  // the same span.
  m_StartTime = platform::Time::time;
  if (m_Input) m_Input->ResetInputCount();
}

void FSMManager::EnterFailure() {
  SwitchView(UIManager::UIViews::FAILURE);
  EnableInputs(false);
  // Sent before the time scale may drop to 0 below.
  SendEndGameAnalytics(false, false);
  // The simulation stops while the revive offer is shown.
  if (m_Level && m_Level->IsDeadByNodes() && !m_Level->IsRevived()) platform::Time::timeScale = 0.0f;
}

void FSMManager::EnterSuccess() {
  const InterfaceRef<StructureSkinProgress> skins = FindInterface<StructureSkinProgress>();
  // Progress advances only if the component is enabled in the scene and the skin offers are on.
  if (skins && skins.GetComponent()->isActiveAndEnabled() && skins->IsActive()) skins->UpdateProgress();
  SwitchView(UIManager::UIViews::SUCCESS);
  EnableInputs(false);
  SendEndGameAnalytics(true, false);
  if (RemoteConfigLoader::RemoteConfigSettings.FSAfterMinigame) {
    AdsManager::ShowInterstitial({}, false, "LevelEnd");
  }
}

void FSMManager::EnableInputs(bool enable) {
  if (m_Input) m_Input->EnableInputs(enable);
}

void FSMManager::SwitchView(UIManager::UIViews view) {
  if (m_UI) m_UI->SwitchView(view);
}

// Without a level manager the index is 0, so reports name level "001".
int FSMManager::LevelIndex() const { return m_Level ? m_Level->GetLevelIndex() : 0; }

void FSMManager::SendEndGameAnalytics(bool success, bool isReset) {
  const std::string level = EndGameReport::LevelText(m_Level && m_Level->IsBonusLevel(), LevelIndex());
  // A game begun at 100.0 and ended at 112.2 counts as 13 s. The rate divides by that rounded
  // time, so 10 inputs give 0.7692 per second.
  const float gameTime = EndGameReport::GameTime(platform::Time::time - m_StartTime);
  const int inputCount = m_Input ? m_Input->InputCount() : 0;
  const float inputRate = EndGameReport::InputRate(inputCount, gameTime);
  const std::string result = EndGameReport::Result(success);
  const float score = m_Level ? static_cast<float>(m_Level->GetMaxReachedHeight()) : 0.0f;

  platform::PublisherSdk& sdk = platform::Services::Publisher();
  sdk.OnGameFinished(success, score, level);

  platform::AnalyticsSdk& analytics = platform::Services::Analytics();
  const float count = static_cast<float>(inputCount);
  analytics.NewDesignEvent("GameTime:" + level, gameTime);
  analytics.NewDesignEvent("GameTime:" + result + ":" + level, gameTime);
  analytics.NewDesignEvent("InputPerSecond", inputRate);
  analytics.NewDesignEvent("InputPerSecond:" + result, inputRate);
  analytics.NewDesignEvent("InputPerSecond:" + level, inputRate);
  analytics.NewDesignEvent("InputPerSecond:" + level + ":" + result, inputRate);
  analytics.NewDesignEvent("InputPerSecond:" + result + ":" + level, inputRate);
  analytics.NewDesignEvent("InputCount", count);
  analytics.NewDesignEvent("InputCount:" + result, count);
  analytics.NewDesignEvent("InputCount:" + result + ":" + level, count);
  // Restart reports leave out these events and keep the counter, so the final report carries the
  // total: two restarts and then a win send 2, after which the count returns to 0.
  if (!isReset) {
    analytics.NewDesignEvent("ResetCount", static_cast<float>(m_ResetCount));
    analytics.NewDesignEvent("ResetCount:" + level, static_cast<float>(m_ResetCount));
  }

  platform::PublisherSdk::Properties properties = platform::PublisherSdk::Properties::object();
  properties["Level"] = level;
  properties["Result"] = result;
  // The two float values go through ShortFloat, as a direct widening to double would show digits
  // such as 3.33330011.
  properties["GameTime"] = ShortFloat(gameTime);
  properties["InputPerSecond"] = ShortFloat(inputRate);
  properties["InputCount"] = inputCount;
  properties["ResetCount"] = m_ResetCount;
  sdk.TrackCustomEvent("GameComplete", properties);

  if (!isReset) m_ResetCount = 0;
}

void FSMManager::ResetLevel() {
  // Counted before the level check and before the report, so the abandoned game's GameComplete
  // event already includes this restart.
  ++m_ResetCount;
  if (!m_Level) {
    platform::Log::Error("FSMManager: no level manager to restart");
    return;
  }
  m_Level->ResetLevel();
  // The reference is tested again because ResetLevel has run in between. With a starting height of
  // 4, a greatest height of -4 or more is reported and -5 is not.
  if (m_Level && m_Level->GetMaxReachedHeight() >= -m_Level->GetStartingLevelHeight()) {
    SendEndGameAnalytics(false, true);
  }
}

// A missing key reads as 0, so energy saving is off until chosen.
bool FSMManager::IsHalfFramerate() { return platform::Prefs::GetInt(c_HalfFrameRateKey, 0) != 0; }

void FSMManager::SetIsHalfFramerate(bool half) {
  platform::Prefs::SetInt(c_HalfFrameRateKey, half ? 1 : 0);
  const int remote = RemoteConfigLoader::RemoteConfigSettings.targetFramerate;
  // Takes effect at once: a remote rate of 60 gives 30, and 45 gives 22, since 22.5 rounds to the
  // even number.
  platform::Time::targetFrameRate =
      half ? platform::RoundToInt(static_cast<float>(remote) / 2.0f) : remote;
}

void FSMManager::CheckEnergySavingMode() {
  platform::Time::targetFrameRate = IsHalfFramerate() ? 30 : 60;
  platform::Log::Info("Target framerate is: {}", platform::Time::targetFrameRate);
}

// When hiding, onShowComplete is dropped without being called.
void FSMManager::ShowBanner(bool show, platform::PublisherSdk::FloatCallback onShowComplete) {
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  if (show) {
    sdk.ShowBanner(std::move(onShowComplete));
  } else {
    sdk.HideBanner();
  }
}

void FSMManager::LogBannerHeight(float height) { platform::Log::Info("Banner height: {}", height); }
