/// @file LoadGameScene: sends the game back through the start-up scene.
#pragma once

#include "platform/scene/Component.h"

/// Placed in a scene that must not start on its own (the game scene opened directly while
/// authoring); at creation it loads the start-up scene, which waits for the remote settings.
class LoadGameScene : public platform::Component {
 public:
  void Awake() override;
};
