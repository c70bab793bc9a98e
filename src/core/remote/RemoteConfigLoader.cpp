/*
 * Settles the remote settings for the run, then loads the configuration they choose and announces
 * it. Awake subscribes to the publishing SDK and starts a timer routine; whichever comes first
 * reaches Finish, and m_Finished keeps the other from acting. The records have to be in place
 * before Finish, because the choice of configuration reads them. The outcome lives in static
 * members, so a loader that wakes later finds the work done and stays idle.
 */
#include "core/remote/RemoteConfigLoader.h"

#include "core/config/CoreAssetTypes.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Services.h"
#include "platform/time/RoutineWait.h"

namespace {
constexpr const char* c_ABEndingConfigPath = "GameConfigs/ABEndingGameConfig";
constexpr const char* c_ControlConfigPath = "GameConfigs/ControlGameConfig";
}  // namespace

platform::Signal<>& RemoteConfigLoader::OnInitFinishedEvent() {
  static platform::Signal<> s_Event;
  return s_Event;
}

std::shared_ptr<GameConfig> RemoteConfigLoader::LoadCurrentGameConfig() {
  RegisterCoreAssetTypes();
  const char* path = RemoteConfigSettings.scaleEnding ? c_ABEndingConfigPath : c_ControlConfigPath;
  std::shared_ptr<GameConfig> config = platform::Resources::Load<GameConfig>(path);
  if (config == nullptr) {
    platform::Log::Error("The game configuration '{}' did not load; using default values", path);
    config = std::make_shared<GameConfig>();
  }
  // Runs for the default-valued replacement too, so callers get an initialised, non-null
  // configuration on both paths.
  config->Initialize();
  return config;
}

// Clears the static state only: listeners of OnInitFinishedEvent stay connected, and an existing
// loader keeps its own m_Finished.
void RemoteConfigLoader::ResetStatics() {
  RemoteIncrementalRVSettings = {};
  RemoteConfigSettings = {};
  RemoteLevelSettings = {};
  CurrentGameConfig.reset();
  s_InitFinished = false;
  s_InsideAuthoringTool = false;
}

void RemoteConfigLoader::DescribeFields(platform::FieldList& fields) {
  fields.Add("useDebug", useDebug);
  fields.Add("DebugRemoteConfigSettings", DebugRemoteConfigSettings);
  fields.Add("DebugRemoteIncrementalRVSettings", DebugRemoteIncrementalRVSettings);
  fields.Add("DebugRemoteLevelSettings", DebugRemoteLevelSettings);
}

void RemoteConfigLoader::Awake() {
  platform::SceneManager::DontDestroyOnLoad(gameObject());
  // Leaving here keeps the three tokens at 0, so OnDestroy later has nothing to unsubscribe.
  if (s_InitFinished) {
    platform::Log::Info("Remote settings are already in force for this run; this loader waits for nothing");
    m_Finished = true;
    return;
  }
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  // The privacy subscriptions precede the init one, so an SDK answer given inside that last call
  // finds both tokens set and can release them.
  m_PrivacyOpenedToken = sdk.SubscribeToOnPrivacyOpened([this] { m_PrivacyOpen = true; });
  m_PrivacyClosedToken = sdk.SubscribeToOnPrivacyClosed([this] { m_PrivacyOpen = false; });
  // The callback ignores its bool: the records are read whichever value the SDK reports.
  m_InitToken = sdk.SubscribeOnInitFinishedEvent([this](bool) { OnSdkInitFinished(); });
  // An SDK that had already initialised may answer inside the subscription.
  if (m_Finished) {
    // When the answer came inside the subscription, m_InitToken was still 0 and the
    // UnsubscribeInit of OnSdkInitFinished did nothing. The token is known only now, so it is
    // released here, and returning keeps the emergency routine from starting.
    UnsubscribeInit();
    return;
  }
  m_Emergency = StartRoutine(EmergencySequence());
}

void RemoteConfigLoader::OnDestroy() {
  UnsubscribeInit();
  UnsubscribePrivacy();
}

platform::Routine RemoteConfigLoader::EmergencySequence() {
  // The privacy screen is first looked at after the full delay. If it is open from second 2 to
  // second 7.1, the looks at 3.0, 3.2 and so on up to 7.0 keep waiting, and the start comes at
  // about 7.2.
  co_await platform::WaitRealtime(c_EmergencyDelay);
  while (m_PrivacyOpen) co_await platform::WaitRealtime(c_PrivacyPollInterval);
  if (m_Finished) co_return;
  platform::Log::Info("The publishing SDK did not answer within {} s; starting with default settings",
                      c_EmergencyDelay);
  UnsubscribeInit();
  UnsubscribePrivacy();
  Finish();
}

void RemoteConfigLoader::OnSdkInitFinished() {
  if (m_Finished) {
    platform::Log::Info("The publishing SDK finished initialising after the game had started; ignored");
    return;
  }
  // For an answer inside Awake the routine has not started yet, so this passes a default handle.
  StopRoutine(m_Emergency);
  TakeSdkRecords();
  UnsubscribePrivacy();
  UnsubscribeInit();
  Finish();
}

void RemoteConfigLoader::TakeSdkRecords() {
  if (s_InsideAuthoringTool && useDebug) {
    RemoteConfigSettings = DebugRemoteConfigSettings;
    RemoteIncrementalRVSettings = DebugRemoteIncrementalRVSettings;
    RemoteLevelSettings = DebugRemoteLevelSettings;
    return;
  }
  const platform::PublisherSdk& sdk = platform::Services::Publisher();
  RemoteIncrementalRVSettings = sdk.GetItemOrDefault<RemoteSettings::RemoteIncrementalRVSettings>();
  RemoteLevelSettings = sdk.GetItemOrDefault<RemoteSettings::RemoteLevelSettings>();
  RemoteConfigSettings = sdk.GetItemOrDefault<RemoteSettings::KorvanRemoteConfigSettings>();
}

void RemoteConfigLoader::Finish() {
  // The order matters to listeners: the configuration is stored and s_InitFinished set before the
  // event, so a handler can already use CurrentGameConfig and IsInitFinished.
  m_Finished = true;
  CurrentGameConfig = LoadCurrentGameConfig();
  s_InitFinished = true;
  OnInitFinishedEvent().Invoke();
}

// A token of 0 means not subscribed. Zeroing after release lets OnDestroy call this again after a
// normal finish without releasing twice.
void RemoteConfigLoader::UnsubscribePrivacy() {
  platform::PublisherSdk& sdk = platform::Services::Publisher();
  if (m_PrivacyOpenedToken != 0) sdk.UnsubscribeToOnPrivacyOpened(m_PrivacyOpenedToken);
  if (m_PrivacyClosedToken != 0) sdk.UnsubscribeToOnPrivacyClosed(m_PrivacyClosedToken);
  m_PrivacyOpenedToken = 0;
  m_PrivacyClosedToken = 0;
}

void RemoteConfigLoader::UnsubscribeInit() {
  if (m_InitToken != 0) platform::Services::Publisher().UnSubscribeOnInitFinishedEvent(m_InitToken);
  m_InitToken = 0;
}
