#include "PhysicsFixture.h"

#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

namespace platform::testing {
namespace {

class ContactCallbacksTest : public PhysicsFixture {};

TEST_F(ContactCallbacksTest, BallLandingOnGroundEntersStaysWithNormalAndImpactVelocity) {
  SceneObject& ground = Ground();
  Listen(ground, "ground");
  SceneObject& ball = Make("Ball", {0.0f, 1.0f});
  Body(ball);
  Circle(ball, 0.5f);
  CallbackLog& log = Listen(ball, "ball");

  int steps = 0;
  while (Heard().empty() && steps < 200) {
    Step();
    ++steps;
  }
  ASSERT_LT(steps, 200) << "the ball never touched the ground";
  EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionEnter(Ball)", "ball.CollisionEnter(Ground)"}))
      << "enter on both sides, the earlier-made collider first";
  ASSERT_FALSE(log.m_LastContacts.empty());
  EXPECT_NEAR(log.m_LastContacts[0].normal.y, 1.0f, 1e-4f) << "normal points from ground to ball";
  EXPECT_GT(log.m_LastRelativeVelocity.y, 0.5f)
      << "ground's velocity minus the falling ball's, taken before the solver stopped it";
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionStay(Ball)", "ball.CollisionStay(Ground)"}));
}

}  // namespace
}  // namespace platform::testing
