/// @file BallDetector: hears nodes touching or entering it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace platform {
class Collider2D;
}

class Ball;

/// On a solid or trigger collider: a node that touches or enters it calls OnBallCollision, one
/// that leaves calls OnBallOut. Subclasses act on the node.
class BallDetector : public platform::Component {
 public:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  void OnCollisionExit2D(const platform::Collision2D& collision) override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

  // --- Virtual operations, in slot order ---------------------------------------------------------
  virtual void OnBallCollision(Ball& ball);
  virtual void OnBallOut(Ball& ball);

  platform::Signal<Ball&> OnCollision;
  platform::Signal<Ball&> OnOut;

 protected:
  /// The node a collider belongs to, if any.
  static Ball* BallOf(const platform::Collider2D& collider);
};
