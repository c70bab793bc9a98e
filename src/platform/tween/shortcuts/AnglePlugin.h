/// @file Tweens an angle in degrees, by the shortest way round or by the full amount.
#pragma once

#include "platform/tween/TweenPlugin.h"

#include <functional>

namespace platform {

/// How a rotation tween reaches its end angle.
enum class RotateMode {
  FAST,             ///< the shortest way round: never more than 180 degrees
  FAST_BEYOND_360,  ///< from the current angle to the end as given: 720 spins twice
};

/// Animates an angle read and written in degrees.
class AnglePlugin : public TweenPlugin {
 public:
  AnglePlugin(std::function<float()> getter, std::function<void(float)> setter, float end,
              RotateMode mode);

  void Startup(bool relative) override;
  bool From(bool relative) override;
  void Apply(float progress, int increment) override;

 private:
  std::function<float()> m_Getter;
  std::function<void(float)> m_Setter;
  RotateMode m_Mode;
  float m_Start = 0.0f;
  float m_End = 0.0f;
  float m_Change = 0.0f;
};

}  // namespace platform
