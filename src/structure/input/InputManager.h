/// @file InputManager: turns the player's touch into node placements; today only the settings
/// the nodes read.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "platform/scene/FieldTraits.h"

#include <utility>

/// The building input. Touch handling, the modes' placement rules, slow motion and the
/// placement count come with the input itself; what exists now is the mode, the spam delay and
/// the input phase, which nodes read when they appear.
class InputManager : public SingletonMB<InputManager> {
 public:
  /// Where the touch handling stands.
  enum class InputPhase {
    OFF = 0,      // input ignored
    WAITING = 1,  // ready for a touch
    GRABED = 2,   // a touch holds a node
  };

  /// How a touch places nodes (alternatives exist for A/B tests).
  enum class InputModes {
    SimpleOffset = 0,
    FixedSpawnPosition = 1,
    ZoomIn = 2,
    Tap = 3,
    AutoTap = 4,
    Swipe = 5,
  };

  void DescribeFields(platform::FieldList& fields) override;

  InputModes m_InputType = InputModes::SimpleOffset;
  /// Seconds: minimum time between placements (or minimum hold, per mode).
  float m_SpamDelay = 0.0f;
  /// Run time.
  InputPhase m_InputPhase = InputPhase::OFF;
};

template <>
struct platform::EnumNames<InputManager::InputModes> {
  static constexpr std::pair<InputManager::InputModes, const char*> c_Values[] = {
      {InputManager::InputModes::SimpleOffset, "SimpleOffset"},
      {InputManager::InputModes::FixedSpawnPosition, "FixedSpawnPosition"},
      {InputManager::InputModes::ZoomIn, "ZoomIn"},
      {InputManager::InputModes::Tap, "Tap"},
      {InputManager::InputModes::AutoTap, "AutoTap"},
      {InputManager::InputModes::Swipe, "Swipe"}};
};
