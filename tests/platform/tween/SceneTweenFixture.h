/// @file Tween tests with scene objects: a fresh scene per test and frames that free the dead.
#pragma once

#include "TweenFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {

/// TweenFixture plus an empty scene; SceneFrame also frees destroyed objects, as the engine's
/// end of frame does.
class SceneTweenFixture : public TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    SceneManager::Reset();
  }
  void TearDown() override {
    TweenFixture::TearDown();
    SceneManager::Reset();
  }

  static void SceneFrame(float seconds) {
    Frame(seconds);
    SceneManager::FlushDestroyed();
  }
  static void SceneFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) SceneFrame(seconds);
  }
};

}  // namespace platform
