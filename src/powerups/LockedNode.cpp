/*
 * Creates a node through the manager, freezes its body, then searches and validates in that order,
 * using the index as its handle throughout.
 */
#include "powerups/LockedNode.h"

#include "platform/physics/body/RigidBody2D.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/placement/ECheckLinkType.h"

Ball* BuildLockedNode(BallManager& balls, glm::vec3 position) {
  const int index = balls.CreateBall(position, true, false, false);
  Ball* ball = index >= 0 ? balls.GetBall(index) : nullptr;
  if (ball == nullptr) return nullptr;
  if (platform::RigidBody2D* body = ball->RB()) body->SetConstraints(platform::RigidbodyConstraints2D::FREEZE_ALL);
  // The search fills the manager's candidate list, which validation links to.
  balls.SetBallPosition(index, position, false, ECheckLinkType::NONE);
  balls.ValidateBall(index, false, false, ECheckLinkType::NONE, true);
  Ball* placed = balls.GetBall(index);
  // Validation may have cancelled the node, so its index must still lead to the same, undestroyed
  // object.
  return placed == ball && !ball->IsDestroyed() ? ball : nullptr;
}
