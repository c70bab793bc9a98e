/// @file A level manager for tests: the level state the phase machine reads, set by the test.
#pragma once

#include "core/phases/LevelStatus.h"
#include "platform/scene/Component.h"

namespace coretest {

class TestLevel : public platform::Component, public LevelStatus {
 public:
  int levelIndex = 0;
  bool bonus = false;
  bool deadByNodes = false;
  bool revived = false;
  int maxReachedHeight = 0;
  int startingHeight = 0;
  int resets = 0;

  int GetLevelIndex() const override { return levelIndex; }
  bool IsBonusLevel() const override { return bonus; }
  bool IsDeadByNodes() const override { return deadByNodes; }
  bool IsRevived() const override { return revived; }
  int GetMaxReachedHeight() const override { return maxReachedHeight; }
  int GetStartingLevelHeight() const override { return startingHeight; }
  void ResetLevel() override { ++resets; }
};

}  // namespace coretest
