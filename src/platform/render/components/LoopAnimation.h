/// @file LoopAnimation: a small looping clip of an object's own motion (sway, bob, flap, drift).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class SpriteRenderer;

/// Plays a looping motion on its object around the pose it has when it wakes: a sideways and
/// vertical swing, a tilt, a stretch (a wing beat) and a fade of the object's picture, all on one
/// sine of m_Period seconds starting m_Phase of the way in, plus a steady drift along x that
/// wraps within m_DriftRange of where it started. It keeps still until Play (or from its first
/// frame with m_PlayOnAwake), in game time. A clip with no motion at all has nothing to play.
class LoopAnimation : public Component {
 public:
  void Awake() override;
  void Update() override;
  void DescribeFields(FieldList& fields) override;

  /// Starts from the clip's phase; a clip that plays already goes on.
  void Play();
  /// Stops and puts the object back at its rest pose.
  void Stop();
  bool IsPlaying() const { return m_Playing; }
  /// The clip moves something.
  bool HasClip() const;
  /// Seconds since Play.
  float PlayTime() const { return m_Time; }

  /// Seconds of one swing; at most 1000 and at least 0.05 (a shorter one is a content error).
  float m_Period = 4.0f;
  /// Where in the swing the clip starts, 0..1.
  float m_Phase = 0.0f;
  /// Swing of the position, units either way.
  glm::vec2 m_Offset{0.0f};
  /// Tilt either way, degrees.
  float m_Angle = 0.0f;
  /// Stretch of the scale either way, as fractions of the rest scale.
  glm::vec2 m_Scale{0.0f};
  /// How far the picture fades at the swing's low point, 0..1.
  float m_Fade = 0.0f;
  /// Units per second along x; 0 keeps it in place.
  float m_Drift = 0.0f;
  /// The drift wraps back this far on the other side of its start; 0 never wraps.
  float m_DriftRange = 0.0f;
  bool m_PlayOnAwake = false;

 private:
  void Apply();

  bool m_Playing = false;
  float m_Time = 0.0f;
  glm::vec3 m_RestPosition{0.0f};
  glm::vec3 m_RestEuler{0.0f};
  glm::vec3 m_RestScale{1.0f};
  float m_RestAlpha = 1.0f;
  Ref<SpriteRenderer> m_Picture;
};

}  // namespace platform
