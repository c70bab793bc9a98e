/// @file BallDetector: contacts and triggers to node events.
#include "elements/hazards/BallDetector.h"

#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/contacts/Collision2D.h"
#include "platform/scene/SceneObject.h"
#include "structure/nodes/Ball.h"

// Funnels solid contacts and trigger overlaps into the same two virtual calls, so a subclass
// handles both in one override. Each callback looks for a Ball on the collider's own object and
// ignores anything else. The base handlers raise OnCollision and OnOut, so an override that skips
// them silences those listeners.
Ball* BallDetector::BallOf(const platform::Collider2D& collider) { return collider.gameObject().GetComponent<Ball>(); }

void BallDetector::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (Ball* ball = BallOf(collision.collider())) OnBallCollision(*ball);
}

void BallDetector::OnCollisionExit2D(const platform::Collision2D& collision) {
  if (Ball* ball = BallOf(collision.collider())) OnBallOut(*ball);
}

void BallDetector::OnTriggerEnter2D(platform::Collider2D& other) {
  if (Ball* ball = BallOf(other)) OnBallCollision(*ball);
}

void BallDetector::OnTriggerExit2D(platform::Collider2D& other) {
  if (Ball* ball = BallOf(other)) OnBallOut(*ball);
}

void BallDetector::OnBallCollision(Ball& ball) { OnCollision.Invoke(ball); }

void BallDetector::OnBallOut(Ball& ball) { OnOut.Invoke(ball); }
