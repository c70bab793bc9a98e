/// @file A headless engine for tests: fresh globals, a fixed frame delta and a temporary data folder.
#pragma once

#include "TempDir.h"
#include "platform/engine/Engine.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

namespace platform::testing {

/// Each test starts from reset engine globals (time, routines, tweens, scenes, random) with
/// rendering off and the data folder in a fresh temporary folder.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetGlobals();
    DataPaths::SetDataDir(m_DataDir.Path());
    Prefs::Reset();
    Prefs::Open(m_DataDir.Path());
    m_Engine.SetRenderEnabled(false);
  }

  void TearDown() override {
    Engine::ResetGlobals();
    Prefs::Reset();
    DataPaths::Reset();
  }

  /// Runs `count` frames of `delta` seconds each.
  void RunFrames(int count, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) m_Engine.RunFrame(delta);
  }

  Engine m_Engine;
  TempDir m_DataDir;
};

}  // namespace platform::testing
