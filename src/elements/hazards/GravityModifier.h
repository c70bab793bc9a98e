/// @file GravityModifier: replaces the world's gravity while it exists.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

/// From before its first frame until it is destroyed, the world's gravity is `gravity`. Several
/// at once form a stack: the newest live one rules, and when the last goes the gravity found
/// before the first comes back, whatever order they are destroyed in (each restoring what it
/// found would leave a stale gravity behind, into the next level).
class GravityModifier : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Modifiers in force now.
  static int ActiveCount();

  glm::vec2 gravity{0.0f, -9.81f};
  /// The world's gravity when this one took over.
  glm::vec2 m_BaseGravity{0.0f};

 private:
  bool m_Pushed = false;
};
