/// @file SkyZoningObject: a decoration of the sky that starts moving after a delay of its own.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class LoopAnimation;
}

/// The root of a sky-object template (a cloud, a flock, a balloon, a star field): how much of its
/// band it takes up, and its looping clip, which starts after a real-time delay so the objects of
/// a band never move in step, whatever the game's time scale.
class SkyZoningObject : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Plays after `delay` seconds of real time (0 or less: now). A delay that is not a number is
  /// taken as 0.
  void Initialize(float delay);
  /// Plays the clip, when there is one.
  void Play();

  float Size() const { return m_Size; }
  /// Registers the type by name if nothing has yet: the configuration's sky bands name it in
  /// their templates, whichever program loads them.
  static bool EnsureRegistered();
  bool IsWaiting() const { return m_Waiting; }

  /// Height it takes up in its band, world units.
  float m_Size = 10.0f;

 private:
  platform::Ref<platform::LoopAnimation> m_Animation;
  bool m_Waiting = false;
  float m_Delay = 0.0f;
};
