/// @file AutoTapFeedback: the marker of the auto-tap input mode.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

/// A ring that shows the auto-tap reach and pulses when a node is built. Its animator, if the
/// object has one, is found at creation; without one the animator calls are skipped.
class AutoTapFeedback : public platform::Component {
 public:
  /// Animator flag: a valid place is in range.
  static constexpr const char* c_InRange = "InRange";
  /// Animator trigger: a node was built.
  static constexpr const char* c_Build = "Build";

  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Scales the marker to `range` on every axis and switches it on.
  void Show(float range);
  void Hide();
  void GetInRange(bool valid);
  void Build();

  /// The transform whose scale shows the marker.
  platform::Ref<platform::Transform> m_ScaleTr;
  platform::Ref<platform::Animator> m_Anim;
};
