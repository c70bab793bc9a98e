/// @file RemoteConfigLoader: brings the remote settings and the game configuration into force.
#pragma once

#include "core/config/GameConfig.h"
#include "core/remote/KorvanRemoteConfigSettings.h"
#include "core/remote/RemoteIncrementalRVSettings.h"
#include "core/remote/RemoteLevelSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"
#include "platform/time/RoutineHandle.h"

#include <memory>

/// Lives on an object of the start-up scene, kept across scene loads. Once the publishing SDK has
/// initialised (or, without an answer, after the emergency delay, never while the privacy screen
/// is open), it takes the remote records, loads and initialises the game configuration, and
/// raises OnInitFinishedEvent exactly once per run.
class RemoteConfigLoader : public platform::Component {
 public:
  /// Real seconds the loader waits for the SDK before starting with the defaults.
  static constexpr float c_EmergencyDelay = 3.0f;
  /// Real seconds between two looks at the privacy screen once the delay has passed.
  static constexpr float c_PrivacyPollInterval = 0.2f;

  /// Raised once the settings and the game configuration are ready.
  static platform::Signal<>& OnInitFinishedEvent();
  /// True once OnInitFinishedEvent was raised in this run: a listener that comes later starts at
  /// once instead of waiting for an event that already happened.
  static bool IsInitFinished() { return s_InitFinished; }

  /// The configuration asset the remote settings choose, initialised; a configuration that does
  /// not load is logged and replaced by one with default values.
  static std::shared_ptr<GameConfig> LoadCurrentGameConfig();
  /// Back to a fresh run: default records, no configuration, not finished (tests).
  static void ResetStatics();

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void OnDestroy() override;

  bool IsPrivacyOpen() const { return m_PrivacyOpen; }

  // The settings in force; until the SDK answers, new records with their defaults.
  static inline RemoteSettings::RemoteIncrementalRVSettings RemoteIncrementalRVSettings;
  static inline RemoteSettings::KorvanRemoteConfigSettings RemoteConfigSettings;
  static inline RemoteSettings::RemoteLevelSettings RemoteLevelSettings;
  static inline std::shared_ptr<GameConfig> CurrentGameConfig;
  /// The debug records replace the SDK's only inside an authoring tool, which this build has not.
  static inline bool s_InsideAuthoringTool = false;

  bool useDebug = false;
  RemoteSettings::KorvanRemoteConfigSettings DebugRemoteConfigSettings;
  RemoteSettings::RemoteIncrementalRVSettings DebugRemoteIncrementalRVSettings;
  RemoteSettings::RemoteLevelSettings DebugRemoteLevelSettings;

 private:
  platform::Routine EmergencySequence();
  void OnSdkInitFinished();
  void TakeSdkRecords();
  void Finish();
  void UnsubscribePrivacy();
  void UnsubscribeInit();

  static inline bool s_InitFinished = false;

  bool m_PrivacyOpen = false;
  bool m_Finished = false;
  int m_InitToken = 0;
  int m_PrivacyOpenedToken = 0;
  int m_PrivacyClosedToken = 0;
  platform::RoutineHandle m_Emergency;
};
