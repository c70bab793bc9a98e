/*
 * Checks how a rigid body component drives its Box2D body: its mass, its motion under gravity,
 * forces and set velocities, frozen axes, moves made by code, and bad numbers. A test builds
 * objects with the fixture's helpers, changes them by setters and runs fixed steps of 0.02 s, then
 * reads the outcome from the component, the transform or the Box2D body itself. Tests that loop
 * over a table reset the engine globals for each case, but the physics world made in SetUp serves
 * the whole test.
 */
#include "PhysicsFixture.h"

#include "platform/physics/Box2DLinks.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace platform::testing {
namespace {

class RigidBody2DTest : public PhysicsFixture {};

// One way to provoke a mass recalculation. The change gets an object that already has a
// RigidBody2D and a CircleCollider2D, because the table's functions fetch these without a null
// check.
struct MassChange {
  std::string name;
  std::function<void(SceneObject&)> change;
};

TEST_F(RigidBody2DTest, AnExplicitMassAndCentreSurviveEveryKindOfReset) {
  const std::vector<MassChange> changes = {
      {"radius changed",
       [](SceneObject& o) { o.GetComponent<CircleCollider2D>()->SetRadius(2.0f); }},
      {"collider added",
       [](SceneObject& o) {
         Box(o, {3.0f, 3.0f});
       }},
      {"collider removed", [](SceneObject& o) { Destroy(*o.GetComponent<CircleCollider2D>()); }},
      {"density changed",
       [](SceneObject& o) { o.GetComponent<CircleCollider2D>()->SetDensity(9.0f); }},
      {"frozen and unfrozen",
       [](SceneObject& o) {
         RigidBody2D& body = *o.GetComponent<RigidBody2D>();
         // Both calls run with no step between them, so the mass must survive the switch itself
         // and not just a simulated step.
         body.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
         body.SetConstraints(RigidbodyConstraints2D::NONE);
       }},
      {"made kinematic and back",
       [](SceneObject& o) {
         RigidBody2D& body = *o.GetComponent<RigidBody2D>();
         body.SetBodyType(RigidbodyType2D::KINEMATIC);
         body.SetBodyType(RigidbodyType2D::DYNAMIC);
       }},
      {"scaled",
       [](SceneObject& o) {
         o.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
       }},
  };
  for (const MassChange& c : changes) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's object; each case puts its circle at the same spot, where two
    // would collide.
    Engine::ResetGlobals();
    SceneObject& object = Make("Node", {0.0f, 5.0f});
    RigidBody2D& body = Body(object);
    Circle(object, 0.5f);
    // Mass and centre are set after the circle is added and before the change, so a later
    // recalculation from the shapes is the one thing that could replace them.
    body.SetMass(3.0f);
    body.SetCenterOfMass({0.1f, 0.0f});
    c.change(object);
    // Step ends by flushing destroyed objects, which lets the "collider removed" case finish
    // before the mass is read.
    Step();
    // Box2D's own mass is read as well as the component's, since a stored 3.0 in the component
    // would hide a body that had been recalculated.
    EXPECT_FLOAT_EQ(body.box2dBody()->GetMass(), 3.0f) << "the explicit mass is kept";
    EXPECT_FLOAT_EQ(body.mass(), 3.0f);
    EXPECT_NEAR(body.centerOfMass().x, 0.1f, 1e-6f) << "the centre set in code is kept";
  }
}

// No step runs in this test: the mass has to be right as soon as a setter returns. Doubling the
// radius from 1 to 2 makes the area, and so the mass, four times as large.
TEST_F(RigidBody2DTest, AutoMassFollowsTheShapes) {
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  body.SetUseAutoMass(true);
  CircleCollider2D& circle = Circle(object, 1.0f);
  EXPECT_NEAR(body.mass(), 3.14159f, 1e-4f) << "density 1 times the disc's area";
  circle.SetRadius(2.0f);
  EXPECT_NEAR(body.mass(), 4.0f * 3.14159f, 1e-3f);
  circle.SetTrigger(true);
  EXPECT_FLOAT_EQ(body.box2dBody()->GetMass(), 1.0f)
      << "triggers weigh nothing (Box2D's floor is 1)";
}

// Each case runs 30 steps of 0.02 s, so 0.6 s. A kinematic body at 1 unit per second therefore
// ends 0.6 along x. With drag 50, Box2D's damping divides the velocity by 1 + 0.02 * 50 = 2 each
// step, which levels off near 0.2 units per second and gives a fall of about 0.11, inside the
// range of 0.05 to 0.2.
TEST_F(RigidBody2DTest, GravityScaleDragAndTypesMoveBodiesAsExpected) {
  struct Case {
    std::string name;
    std::function<void(RigidBody2D&)> set;
    std::function<bool(glm::vec2 moved)> expected;
  };
  const std::vector<Case> cases = {
      {"falls", [](RigidBody2D&) {}, [](glm::vec2 d) { return d.y < -0.4f; }},
      {"negative gravity scale rises", [](RigidBody2D& b) { b.SetGravityScale(-1.0f); },
       [](glm::vec2 d) { return d.y > 0.4f; }},
      {"no gravity stays", [](RigidBody2D& b) { b.SetGravityScale(0.0f); },
       [](glm::vec2 d) { return d == glm::vec2(0.0f); }},
      {"heavy drag falls slowly", [](RigidBody2D& b) { b.SetDrag(50.0f); },
       [](glm::vec2 d) { return d.y < -0.05f && d.y > -0.2f; }},  // free fall: -1.8
      {"static stays", [](RigidBody2D& b) { b.SetBodyType(RigidbodyType2D::STATIC); },
       [](glm::vec2 d) { return d == glm::vec2(0.0f); }},
      {"kinematic keeps its velocity",
       [](RigidBody2D& b) {
         b.SetBodyType(RigidbodyType2D::KINEMATIC);
         b.SetVelocity({1.0f, 0.0f});
       },
       [](glm::vec2 d) { return std::fabs(d.x - 0.6f) < 1e-4f && d.y == 0.0f; }},
      {"not simulated stays", [](RigidBody2D& b) { b.SetSimulated(false); },
       [](glm::vec2 d) { return d == glm::vec2(0.0f); }},
      {"frozen stays", [](RigidBody2D& b) { b.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL); },
       [](glm::vec2 d) { return d == glm::vec2(0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    SceneObject& object = Make("Node", {0.0f, 10.0f});
    RigidBody2D& body = Body(object);
    Circle(object, 0.5f);
    // Applied after the body and its circle exist, so the settings must take effect on a body
    // already in the world.
    c.set(body);
    Step(30);
    const glm::vec2 moved = body.position() - glm::vec2(0.0f, 10.0f);
    EXPECT_TRUE(c.expected(moved)) << "moved by (" << moved.x << ", " << moved.y << ")";
    const glm::vec3 shown = object.transform().position();
    // An exact comparison: the transform must show the very floats the body reports, not a value
    // worked out separately.
    EXPECT_EQ(glm::vec2(shown.x, shown.y), body.position()) << "the transform follows the body";
  }
}

TEST_F(RigidBody2DTest, ATransformMovedByCodeTeleportsTheBodyKeepingItsVelocity) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  Circle(object, 0.5f);
  // The velocity is in world space. Turning the object by 90 degrees below must not turn its path,
  // so after the teleport x goes on from 5 to 5 + 1 * 0.02 = 5.02 while y stays at 5.
  body.SetVelocity({1.0f, 0.0f});
  Step();
  object.transform().SetPosition({5.0f, 5.0f, 2.0f});
  object.transform().SetRotationZ(90.0f);
  Step();
  EXPECT_NEAR(body.position().x, 5.02f, 1e-5f) << "moved there, then on at its velocity";
  EXPECT_NEAR(body.position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(body.rotation(), 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(object.transform().position().z, 2.0f) << "depth is the transform's own";

  // A parent moved by code carries a body on a child object too.
  SceneObject& parent = Make("Parent", {0.0f, 0.0f});
  SceneObject& child = Make("Child", {1.0f, 0.0f}, &parent.transform());
  RigidBody2D& childBody = Body(child);
  Circle(child, 0.25f);
  // Only the parent is touched; the child's body has to notice that its world position changed
  // from y = 0 to y = 3.
  parent.transform().SetPosition({0.0f, 3.0f, 0.0f});
  Step();
  EXPECT_NEAR(childBody.position().y, 3.0f, 1e-5f);
}

TEST_F(RigidBody2DTest, TurningPastAFullCircleByCodeKeepsTheBodysAngleContinuous) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  Box(object, {1.0f, 0.2f});
  // Any damping would slow the spin, and the exact turn expected of the last step would no longer
  // hold.
  body.SetAngularDrag(0.0f);
  // 720 degrees per second is 14.4 degrees a step, so 40 steps turn the body by 576 degrees, more
  // than a wrapped angle can express.
  body.SetAngularVelocity(720.0f);
  Step(40);  // two turns and more: Box2D's angle is past 4 pi
  const float before = body.box2dBody()->GetAngle();
  object.transform().SetPosition({1.0f, 0.0f, 0.0f});  // a code move; the transform angle wraps
  Step();
  // One more step adds 14.4 degrees, about 0.251 radians. Had the teleport copied the transform's
  // wrapped angle into the body, the result would be off by whole turns of 2 pi, far outside the
  // tolerance.
  EXPECT_NEAR(body.box2dBody()->GetAngle(), before + 720.0f * c_DegToRad * c_Dt, 1e-3f)
      << "the teleport keeps Box2D's unwrapped angle";
}

TEST_F(RigidBody2DTest, AKinematicPlatformMovedByMovePositionCarriesWhatRestsOnIt) {
  SceneObject& platform = Make("Platform", {0.0f, 0.0f});
  RigidBody2D& platformBody = Body(platform, RigidbodyType2D::KINEMATIC);
  Box(platform, {4.0f, 0.5f});
  // The platform's top is at y = 0.25 and the crate's half height is 0.25, so at y = 0.5 the crate
  // starts just touching it.
  SceneObject& crate = Make("Crate", {0.0f, 0.5f});
  RigidBody2D& crateBody = Body(crate);
  Box(crate, {0.5f, 0.5f});
  Step(20);  // settle
  // The target moves 0.02 units per 0.02 s step, which is 1 unit per second, and reaches 1.0 after
  // 50 steps. At 0.4 g the crate needs about 0.25 s to catch up and loses some 0.13 units
  // meanwhile, so it ends near 0.87, above the 0.8 asked for.
  for (int i = 1; i <= 50; ++i) {
    platformBody.MovePosition({0.02f * static_cast<float>(i), 0.0f});
    Step();
  }
  EXPECT_FLOAT_EQ(platformBody.position().x, 1.0f) << "MovePosition lands exactly";
  EXPECT_EQ(platformBody.velocity(), glm::vec2(0.0f)) << "and leaves the kinematic body's velocity";
  // The crate slips until friction (0.4 g) brings it to the platform's 1 m/s, then rides along.
  EXPECT_GT(crateBody.position().x, 0.8f) << "friction carried the crate along";
  EXPECT_NEAR(crateBody.velocity().x, 1.0f, 0.05f) << "at the platform's speed";
}

// Each kind of motion has its own cause: the force pushes along x, gravity pulls along y, and
// applying the force half a unit above the centre turns the box.
TEST_F(RigidBody2DTest, FrozenAxesHoldWhileTheOthersMove) {
  struct Case {
    std::string name;
    RigidbodyConstraints2D constraints;
    bool xMoves;
    bool yMoves;
    bool turns;
  };
  const std::vector<Case> cases = {
      {"free", RigidbodyConstraints2D::NONE, true, true, true},
      {"x frozen", RigidbodyConstraints2D::FREEZE_POSITION_X, false, true, true},
      {"y frozen", RigidbodyConstraints2D::FREEZE_POSITION_Y, true, false, true},
      {"rotation frozen", RigidbodyConstraints2D::FREEZE_ROTATION, true, true, false},
      {"x and rotation frozen",
       RigidbodyConstraints2D::FREEZE_POSITION_X | RigidbodyConstraints2D::FREEZE_ROTATION, false,
       true, false},
      {"position frozen", RigidbodyConstraints2D::FREEZE_POSITION, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    SceneObject& object = Make("Node", {0.0f, 0.0f});
    RigidBody2D& body = Body(object);
    Box(object, {1.0f, 1.0f});
    body.SetConstraints(c.constraints);
    for (int i = 0; i < 20; ++i) {
      // Applied anew before each step because a force lasts for one step only. The point is offset
      // in world space, so the lever arm stays upright while the box turns.
      body.AddForceAtPosition({30.0f, 0.0f}, body.position() + glm::vec2(0.0f, 0.5f));
      Step();
    }
    const glm::vec2 at = body.position();
    EXPECT_EQ(std::fabs(at.x) > 0.05f, c.xMoves) << "x " << at.x;
    EXPECT_EQ(std::fabs(at.y) > 0.05f, c.yMoves) << "y " << at.y;
    EXPECT_EQ(std::fabs(body.rotation()) > 1.0f, c.turns) << "rotation " << body.rotation();
    // The 0.05 threshold above tells moving from not moving; this tighter bound catches a slow
    // drift, such as 0.01, that would still count as not moved.
    if (!c.xMoves) {
      EXPECT_LT(std::fabs(at.x), 1e-3f) << "a frozen axis holds";
    }
    if (!c.yMoves) {
      EXPECT_LT(std::fabs(at.y), 1e-3f) << "a frozen axis holds";
    }
  }
}

TEST_F(RigidBody2DTest, ForcesAndImpulsesChangeVelocityByMassAndTime) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  Circle(object, 0.5f);
  body.SetMass(2.0f);
  body.AddForce({4.0f, 0.0f}, ForceMode2D::IMPULSE);
  // Read before any step: 4 / 2 = 2 must show at once. The force that follows needs a step and
  // adds 100 / 2 * 0.02 = 1, giving 3, and the second step must leave it there.
  EXPECT_FLOAT_EQ(body.velocity().x, 2.0f) << "impulse / mass at once";
  body.AddForce({100.0f, 0.0f});
  Step();
  EXPECT_NEAR(body.velocity().x, 2.0f + 100.0f / 2.0f * c_Dt, 1e-4f)
      << "force / mass over one step";
  Step();
  EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f) << "forces last one step";
}

TEST_F(RigidBody2DTest, NonFiniteNumbersAreLoggedAndNeverReachBox2D) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  LogCapture log;
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  Circle(object, 0.5f);
  body.SetVelocity({nan, 0.0f});
  body.AddForce({inf, 0.0f});
  body.SetPosition({0.0f, nan});
  body.MovePosition({nan, nan});
  object.transform().SetPosition({inf, 0.0f, 0.0f});
  Step();
  // One error at least for each of the five bad values: velocity, force, position, move target and
  // transform. More are allowed.
  EXPECT_GE(log.Count(LogLevel::ERROR), 5);
  EXPECT_TRUE(
      log.Contains(LogLevel::ERROR, "RigidBody2D on 'Node': velocity is not a finite number"));
  EXPECT_TRUE(std::isfinite(body.position().x) && std::isfinite(body.velocity().x))
      << "the body keeps finite numbers";

  SceneObject& lost = Make("Lost", {nan, 0.0f});  // made where no number is
  Body(lost);
  Circle(lost, 0.5f);
  // This object has a collider but no rigid body, so the error must name the collider instead.
  Circle(Make("LostStatic", {0.0f, inf}), 0.5f);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "RigidBody2D on 'Lost': its transform is not finite"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR,
                           "CircleCollider2D on 'LostStatic': its transform is not finite"));
  // Both broken objects stay in the scene for five more steps, and the count must not grow.
  const int errors = log.Count(LogLevel::ERROR);
  Step(5);
  EXPECT_EQ(log.Count(LogLevel::ERROR), errors) << "reported once, not every step";
}

// NaN is tried besides a negative mass because NaN compares false with everything, so a plain
// "mass <= 0" test would let it through. The body must keep the mass of 1 it started with.
TEST_F(RigidBody2DTest, BadMassIsLoggedAndIgnored) {
  LogCapture log;
  SceneObject& object = Make("Node", {0.0f, 0.0f});
  RigidBody2D& body = Body(object);
  body.SetMass(-2.0f);
  body.SetMass(std::nanf(""));
  EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "RigidBody2D on 'Node': mass -2 must be positive"));
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
}

}  // namespace
}  // namespace platform::testing
