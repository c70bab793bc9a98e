/// @file Preload: starts the game scene once the remote settings are in force.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

/// Sits in the start-up scene. At creation it waits for the remote-settings loader's event, or,
/// if that event already happened (the SDK answered before this object existed), launches at
/// once; either way the game scene is loaded exactly once per start-up scene.
class Preload : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  /// Stops listening and, when the start-up scene is the only one (no other load pending),
  /// loads the game scene in its place.
  void LaunchGame();
  bool HasLaunched() const { return m_Launched; }

 private:
  platform::SignalToken m_InitToken;
  bool m_Launched = false;
};
