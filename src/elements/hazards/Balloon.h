/// @file Balloon: an accessory that lifts the node it is tied to.
#pragma once

#include "platform/scene/FieldTraits.h"
#include "structure/accessories/NodeAccessory.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace platform {
class CircleCollider2D;
class DistanceJoint2D;
class LineRenderer;
class RigidBody2D;
}  // namespace platform

/// A balloon on a string (a rope joint: it may come closer, never further apart). Its lift goes
/// from the low-height lift (m_MinMaxLift.x) at m_MinMaxHeight.x to the high-height lift (.y)
/// at m_MinMaxHeight.y, applied as negative gravity or as a vertical speed it keeps up. A
/// balloon whose node is gone, however it went, goes with it.
class Balloon : public NodeAccessory {
 public:
  enum class LiftMethods { Gravity = 0, ConstantVelocity = 1 };

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  void AttachToBall(Ball& ball) override;
  void AttachToDispenser(platform::Component& dispenser) override;

  /// The lift at height `y`.
  float LiftAt(float y) const;

  // --- Authored --------------------------------------------------------------------------------
  LiftMethods m_LiftMethod = LiftMethods::Gravity;
  /// Lift at the low and at the high height.
  glm::vec2 m_MinMaxLift{0.6f, 0.25f};
  glm::vec2 m_MinMaxHeight{0.0f, 40.0f};
  /// String length.
  float m_JointDistance = 1.6f;
  float m_HorizontalDrag = 2.0f;
  platform::Ref<platform::LineRenderer> m_BalloonString;

  // --- Run time --------------------------------------------------------------------------------
  platform::Ref<platform::RigidBody2D> m_BallRB;
  platform::Ref<platform::DistanceJoint2D> m_Link;
  platform::Ref<platform::RigidBody2D> m_RB;
  float m_Lift = 0.0f;
  glm::vec2 m_TmpVelocity{0.0f};
  platform::Ref<platform::CircleCollider2D> m_Collider;
  std::vector<glm::vec3> m_StringPoints;

 private:
  void Tie(platform::RigidBody2D* body, glm::vec2 worldAnchor);

  bool m_TiedToBall = false;
  bool m_TiedToDispenser = false;
  glm::vec2 m_DispenserAnchor{0.0f};
};

template <>
struct platform::EnumNames<Balloon::LiftMethods> {
  static constexpr std::pair<Balloon::LiftMethods, const char*> c_Values[] = {
      {Balloon::LiftMethods::Gravity, "Gravity"}, {Balloon::LiftMethods::ConstantVelocity, "ConstantVelocity"}};
};
