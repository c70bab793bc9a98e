/// @file Goal: the zone at the top of a level that the structure must reach.
#pragma once

#include "core/singletons/InterfaceRef.h"
#include "crowd/goals/GoalListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

#include <vector>

namespace platform {
class Animator;
class RigidBody2D;
class SceneObject;
}  // namespace platform

class Ball;

/// A level's goal; its position is the goal's centre. Its trigger area holds the closest node
/// of the structure that came in, and in the GAME phase the first node held completes the goal
/// once: the level manager is told (through GoalListener), the node is moved onto the centre
/// and, once there, frozen. The goal's own nodes stand in the area and never count. It plays
/// the "Connected", "Reached" and "Complete" triggers on its animators, and holds the spots
/// where arrived workers line up.
class Goal : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerStay2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;
  void DescribeFields(platform::FieldList& fields) override;

  /// A node has completed the goal.
  bool Complete() const { return m_Complete; }
  /// A worker reached the exit: "Reached" on every animator, and "Complete" as well once the
  /// whole crowd is in.
  void Reached(int index);
  /// The structure was linked to the goal's nodes: "Connected" on every animator.
  void ConnectToChief();
  /// The node held in the area now, or none.
  Ball* CurrentBall() const { return m_CurrentBall.Get(); }

  bool m_Complete = false;
  /// Shown only when the 3D mode is off.
  std::vector<platform::Ref<platform::SceneObject>> m_2DObjects;
  /// Shown only when the 3D mode is on.
  std::vector<platform::Ref<platform::SceneObject>> m_3DObjects;
  /// Where arrived workers stand: worker k takes spot k mod count.
  std::vector<platform::Ref<platform::SceneObject>> m_FinalPositions;

  // --- Run time --------------------------------------------------------------------------------
  platform::Ref<Ball> m_CurrentBall;
  platform::Ref<platform::RigidBody2D> m_BallRB;
  /// The level manager, found when first needed.
  InterfaceRef<GoalListener> m_LevelManager;
  /// Every animator below the goal, found at creation.
  std::vector<platform::Ref<platform::Animator>> m_Animations;

 private:
  /// The node `other` belongs to, when it counts: a live node of the structure, not one of the
  /// goal's own nodes.
  Ball* NodeOf(const platform::Collider2D& other) const;
  void Hold(Ball& ball);
  /// Planar squared distance from `position` to the goal's centre.
  float SqrDistance(const glm::vec3& position) const;
  void CompleteWith(Ball& ball);
  /// Freezes the node once the physics step has carried it onto the centre.
  platform::Routine FreezeWhenPlaced(platform::Ref<Ball> ball);
  void SetTrigger(const char* trigger);
  GoalListener* Listener();
};
