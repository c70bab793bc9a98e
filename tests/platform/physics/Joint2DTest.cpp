/*
 * Checks the joint components by what a stepped Box2D world does with them. A test builds discs
 * with Node, adds a joint to one of them, changes its settings through setters, steps, and then
 * reads forces, angles and positions back from the components. A joint with no connected body
 * holds its object to the world. Where breaking or contact matters, Listen records the messages an
 * object gets and TakeHeard hands them over. Tests that loop over cases call Engine::ResetGlobals
 * first, so objects of one case cannot touch those of the next. Later tests cover joints whose
 * bodies are destroyed, disabled or frozen.
 */
#include "PhysicsFixture.h"

#include "platform/physics/joints/DistanceJoint2D.h"
#include "platform/physics/joints/FixedJoint2D.h"
#include "platform/physics/joints/HingeJoint2D.h"
#include "platform/physics/joints/SliderJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace platform::testing {
namespace {

class Joint2DTest : public PhysicsFixture {
 protected:
  /// A dynamic disc of radius 0.25 and mass 1.
  SceneObject& Node(const std::string& name, glm::vec2 position) {
    SceneObject& node = Make(name, position);
    Body(node);
    Circle(node, 0.25f);
    return node;
  }
};

TEST_F(Joint2DTest, AWeldBreaksOnceWhenItsReactionPassesTheBreakForce) {
  // A 1 kg node welded to the world holds 9.81 N; at 3 kg it pulls 29.4 N, past the 20 N limit.
  SceneObject& node = Node("Node", {0.0f, 0.0f});
  Listen(node, "node");
  FixedJoint2D& weld = *node.AddComponent<FixedJoint2D>();
  weld.SetBreakForce(20.0f);
  Step(20);
  // The weld must hold below its limit first; otherwise a weld that broke under any load would
  // pass the rest of the test.
  EXPECT_TRUE(weld.IsActive());
  EXPECT_NEAR(glm::length(weld.reactionForce()), 9.81f, 0.05f) << "holding its weight";
  EXPECT_EQ(TakeHeard(), Lines{});

  // Only the mass changes here. The weld and its 20 N limit stay as they are, so the extra weight
  // alone causes the break.
  node.GetComponent<RigidBody2D>()->SetMass(3.0f);
  Step(3);
  EXPECT_EQ(TakeHeard(), Lines{"node.JointBreak(Node)"}) << "the break is heard once";
  // The weld reference must not be used after the break, because the component it names is gone.
  // The lookup therefore goes through the node.
  EXPECT_EQ(node.GetComponent<FixedJoint2D>(), nullptr) << "a broken joint is destroyed";
  // The height is taken after the break, so the drop measured below is free fall and not movement
  // from while the weld still held.
  const float y = node.GetComponent<RigidBody2D>()->position().y;
  Step(10);
  EXPECT_LT(node.GetComponent<RigidBody2D>()->position().y, y - 0.05f) << "and the node falls";
  EXPECT_EQ(TakeHeard(), Lines{});
}

TEST_F(Joint2DTest, ABreakTorqueLimitBreaksAWeldUnderALever) {
  // A node 1 m out on a weld: its weight twists the weld by about 9.81 N m.
  SceneObject& node = Node("Node", {1.0f, 0.0f});
  Listen(node, "node");
  FixedJoint2D& weld = *node.AddComponent<FixedJoint2D>();
  weld.SetConnectedAnchor({0.0f, 0.0f});  // pinned at the origin, one metre away
  // The node stands at (1, 0), so its local anchor (-1, 0) lies at the world origin, on the
  // connected anchor. The weld starts without strain, and the torque comes from the weight alone:
  // 1 kg * 9.81 * 1 m, nearly twice the limit of 5.
  weld.SetAnchor({-1.0f, 0.0f});
  weld.SetBreakTorque(5.0f);
  Step(5);
  EXPECT_EQ(TakeHeard(), Lines{"node.JointBreak(Node)"});
}

// One starting length for the spring and the direction its force must take. A positive sign means
// towards the connected body, a negative one away from it.
struct SpringCase {
  std::string name;
  float startDistance;  // the spring rests at 1 m
  float expectedSign;   // of the force on the first body along the way to the connected body
};

TEST_F(Joint2DTest, SpringReactionPullsTheFirstBodyInWhenStretchedAndPushesWhenCompressed) {
  // The first body is the one the joint sits on; the reaction is the force on it.
  const std::vector<SpringCase> cases = {
      {"stretched", 1.5f, 1.0f},
      {"compressed", 0.5f, -1.0f},
  };
  for (const SpringCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    // Without gravity the spring is what sets the bodies moving, so the signs below show its force
    // and nothing else.
    m_World->SetGravity({0.0f, 0.0f});
    SceneObject& anchor = Node("Anchor", {0.0f, 0.0f});
    SceneObject& node = Node("Node", {c.startDistance, 0.0f});
    SpringJoint2D& spring = *node.AddComponent<SpringJoint2D>();
    spring.SetConnectedBody(anchor.GetComponent<RigidBody2D>());
    // Set after the connected body because a joint otherwise takes its length from the anchors.
    // Measured that way, the spring would start at rest in both cases and give no force.
    spring.SetDistance(1.0f);
    spring.SetFrequency(2.0f);
    Step();
    // The unit vector from the first body to the connected one, taken after the step. Both bodies
    // are dynamic and both have moved, so the starting positions would be slightly out of date.
    const glm::vec2 towardsConnected =
        glm::normalize(anchor.GetComponent<RigidBody2D>()->position() -
                       node.GetComponent<RigidBody2D>()->position());
    const float along = glm::dot(spring.reactionForce(), towardsConnected);
    // Multiplying by the expected sign lets one comparison serve both cases. At 0.5 m the force
    // points away, so along is negative and its product with -1 is positive.
    EXPECT_GT(along * c.expectedSign, 0.1f)
        << "force on the first body along the spring: " << along;
    EXPECT_GT(
        glm::dot(node.GetComponent<RigidBody2D>()->velocity(), towardsConnected) * c.expectedSign,
        0.0f)
        << "and the first body moves the way the force says";
  }
}

TEST_F(Joint2DTest, ASpringsFrequencySetsHowFarItsLoadSags) {
  // At f Hz a spring holding mass m has stiffness m (2 pi f)^2, so it sags g / (2 pi f)^2:
  // 0.248 m at 1 Hz, 0.062 m at 2 Hz. Damping ratio 1 lets it settle.
  for (float hertz : {1.0f, 2.0f}) {
    SCOPED_TRACE(::testing::Message() << hertz << " Hz");
    Engine::ResetGlobals();
    // The node starts straight above the anchor, so its weight presses the spring together along
    // its own line and nothing tips it sideways.
    SceneObject& node = Node("Node", {0.0f, 2.0f});
    SpringJoint2D& spring = *node.AddComponent<SpringJoint2D>();
    // With no connected body this anchor is a point in the world. The length is measured again
    // from it, which gives the 2 m checked next.
    spring.SetConnectedAnchor({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(spring.distance(), 2.0f) << "distance measured from the anchors when made";
    spring.SetFrequency(hertz);
    spring.SetDampingRatio(1.0f);
    Step(300);
    const float omega = 2.0f * 3.14159265f * hertz;
    // At 1 Hz omega is 6.283 and 9.81 / 39.48 gives 0.248, so the node settles near y = 1.752. At
    // 2 Hz it settles near 1.938.
    EXPECT_NEAR(node.GetComponent<RigidBody2D>()->position().y, 2.0f - 9.81f / (omega * omega),
                0.005f);
  }
}

// A rod holds its length both ways, while a rope sets only an upper bound. mayApproach says
// whether the bodies may come closer than the joint's length.
struct DistanceCase {
  std::string name;
  bool maxOnly;
  bool mayApproach;
};

TEST_F(Joint2DTest, DistanceJointsHoldTheirLengthUnlessOnlyTheMaximumCounts) {
  const std::vector<DistanceCase> cases = {
      {"rod", false, false},
      {"rope", true, true},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    m_World->SetGravity({0.0f, 0.0f});
    SceneObject& anchor = Node("Anchor", {0.0f, 0.0f});
    // The anchor is static at the origin, so the length of the node's position is the distance
    // between the two bodies.
    anchor.GetComponent<RigidBody2D>()->SetBodyType(RigidbodyType2D::STATIC);
    SceneObject& node = Node("Node", {2.0f, 0.0f});
    DistanceJoint2D& joint = *node.AddComponent<DistanceJoint2D>();
    // No distance is set in this test. The joint takes the 2 m between the bodies as its length,
    // and the checks below rely on that.
    joint.SetConnectedBody(anchor.GetComponent<RigidBody2D>());
    joint.SetMaxDistanceOnly(c.maxOnly);
    RigidBody2D& body = *node.GetComponent<RigidBody2D>();

    body.SetVelocity({-2.0f, 0.0f});  // towards the anchor
    Step(25);
    const float near = glm::length(body.position());
    if (c.mayApproach) {
      EXPECT_LT(near, 1.5f) << "a rope lets the bodies come closer";
    } else {
      EXPECT_NEAR(near, 2.0f, 0.01f) << "a rod keeps them apart";
    }
    // Both cases are now driven outward. The rope starts from nearer and has slack to use up, so
    // it shows that the maximum takes hold when the slack runs out.
    body.SetVelocity({4.0f, 0.0f});  // away from it
    Step(50);
    EXPECT_LT(glm::length(body.position()), 2.01f) << "never further than the distance";
  }
}

TEST_F(Joint2DTest, SliderLimitsHoldAgainstItsMotor) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& node = Node("Node", {0.0f, 0.0f});
  SliderJoint2D& slider = *node.AddComponent<SliderJoint2D>();
  // At angle 0 the slider's axis is the x axis, so the y position used below is the distance off
  // the axis.
  slider.SetAngle(0.0f);
  slider.SetLimits({-0.5f, 1.0f});
  slider.SetUseLimits(true);
  slider.SetMotor({3.0f, 1000.0f});
  slider.SetUseMotor(true);
  // Starts below the lower limit of -0.5, so the first reading replaces it.
  float most = -1.0f;
  float worstOffAxis = 0.0f;
  for (int i = 0; i < 60; ++i) {
    // The force is given again before each step because it acts for one step. On a 1 kg body 50 N
    // would soon carry it off the axis if the joint did not hold.
    node.GetComponent<RigidBody2D>()->AddForce({0.0f, 50.0f});  // pushed across the axis
    // Stepping one at a time records the largest values on the way. A single reading at the end
    // would miss an overshoot that the limit had since pulled back.
    Step();
    most = std::max(most, slider.jointTranslation());
    worstOffAxis =
        std::max(worstOffAxis, std::fabs(node.GetComponent<RigidBody2D>()->position().y));
  }
  EXPECT_NEAR(slider.jointTranslation(), 1.0f, 0.01f) << "the motor drives it to the upper limit";
  EXPECT_LT(most, 1.0f + 0.01f) << "and never past it";
  EXPECT_LT(worstOffAxis, 0.01f) << "it stays on its axis";

  // The sign of the first motor value gives the direction. The node now has to travel 1.5 m back,
  // from 1.0 to -0.5.
  slider.SetMotor({-3.0f, 1000.0f});
  Step(60);
  EXPECT_NEAR(slider.jointTranslation(), -0.5f, 0.01f) << "reversed, it stops at the lower limit";
}

TEST_F(Joint2DTest, HingeLimitsHoldAndTheJointAngleIsTheFirstBodysTurn) {
  // A rod hanging off a hinge at its left end, free to swing only 30 degrees down.
  SceneObject& rod = Make("Rod", {1.0f, 0.0f});
  Body(rod);
  Box(rod, {2.0f, 0.1f});
  HingeJoint2D& hinge = *rod.AddComponent<HingeJoint2D>();
  // The box is 2 m long and centred at (1, 0), so this local point is its left end and lies at the
  // world origin. That makes the origin the pin.
  hinge.SetAnchor({-1.0f, 0.0f});
  hinge.SetLimits({-30.0f, 30.0f});
  hinge.SetUseLimits(true);
  Step(100);
  EXPECT_NEAR(hinge.jointAngle(), -30.0f, 1.0f) << "gravity turns it clockwise to the limit";
  // The other side of the hinge is the world, which does not turn, and the rod began at 0 degrees.
  // Joint angle and body rotation must therefore agree.
  EXPECT_NEAR(rod.GetComponent<RigidBody2D>()->rotation(), -30.0f, 1.0f);
  // Turns the local anchor into a world point. The pin is the origin, so the length of this vector
  // is how far the rod has slipped from it.
  const glm::vec2 pin = rod.GetComponent<RigidBody2D>()->GetRelativePoint({-1.0f, 0.0f});
  EXPECT_LT(glm::length(pin), 0.01f) << "the anchor stays on the pin";
}

TEST_F(Joint2DTest, AJointWhoseBodyIsDestroyedLeavesNoDanglingJoint) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& a = Node("A", {0.0f, 0.0f});
  SceneObject& b = Node("B", {1.0f, 0.0f});
  FixedJoint2D& weld = *b.AddComponent<FixedJoint2D>();
  weld.SetConnectedBody(a.GetComponent<RigidBody2D>());
  ASSERT_TRUE(weld.IsActive());
  ASSERT_EQ(m_World->box2d().GetJointCount(), 1);

  // The destroyed body belongs to the other object: the weld sits on b and lives on. The checks
  // follow without a step, so the joint must be let go at once.
  Destroy(a);
  EXPECT_FALSE(weld.IsActive()) << "Box2D removed the joint with its body and told the component";
  EXPECT_EQ(weld.box2dJoint(), nullptr);
  EXPECT_EQ(m_World->box2d().GetJointCount(), 0);
  Step(5);
  EXPECT_FALSE(weld.IsActive()) << "a destroyed connected body leaves the joint inert";
  // The weld no longer has a Box2D joint at this point, so its own removal must not try to destroy
  // one again.
  Destroy(b);  // destroying the rest touches nothing freed
  Step();
}

TEST_F(Joint2DTest, AJointIsMadeAgainWhenItsBodyComesBack) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& a = Node("A", {0.0f, 0.0f});
  SceneObject& b = Node("B", {1.0f, 0.0f});
  DistanceJoint2D& rod = *b.AddComponent<DistanceJoint2D>();
  rod.SetConnectedBody(a.GetComponent<RigidBody2D>());
  // Disabling the connected body takes the joint down at once, while making it again waits for a
  // step.
  a.GetComponent<RigidBody2D>()->SetEnabled(false);
  EXPECT_FALSE(rod.IsActive());
  a.GetComponent<RigidBody2D>()->SetEnabled(true);
  Step();
  EXPECT_TRUE(rod.IsActive()) << "made again at the next step";
  // Sends b away from a at 3 m/s. The gap stays at 1 m only if the new joint really acts and kept
  // the old length.
  b.GetComponent<RigidBody2D>()->SetVelocity({3.0f, 0.0f});
  Step(10);
  EXPECT_NEAR(glm::distance(a.GetComponent<RigidBody2D>()->position(),
                            b.GetComponent<RigidBody2D>()->position()),
              1.0f, 0.01f);
}

TEST_F(Joint2DTest, AFrozenBodyKeepsItsJointsAndHoldsWhatHangsFromIt) {
  SceneObject& top = Node("Top", {0.0f, 0.0f});
  top.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  SceneObject& hanging = Node("Hanging", {0.0f, -1.0f});
  DistanceJoint2D& rod = *hanging.AddComponent<DistanceJoint2D>();
  rod.SetConnectedBody(top.GetComponent<RigidBody2D>());
  Step(50);
  EXPECT_TRUE(rod.IsActive());
  // Compared exactly, because a frozen body must not drift at all under the load hanging from it.
  EXPECT_EQ(top.GetComponent<RigidBody2D>()->position(), glm::vec2(0.0f, 0.0f));
  EXPECT_NEAR(hanging.GetComponent<RigidBody2D>()->position().y, -1.0f, 0.01f);

  hanging.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  // The pointer is taken before the steps and read after them, which relies on freezing to change
  // the type of the same Box2D body and not to make a new one.
  const b2Body* hangingBody = hanging.GetComponent<RigidBody2D>()->box2dBody();
  Step(5);
  EXPECT_TRUE(rod.IsActive()) << "a joint between two frozen bodies stays";
  EXPECT_EQ(hangingBody->GetType(), b2_staticBody) << "and both cost the solver nothing:";
  // Parked and active hold together: the component still counts as joined although Box2D has no
  // joint for it.
  EXPECT_TRUE(rod.IsParked()) << "the joint waits outside Box2D";
  EXPECT_EQ(m_World->box2d().GetJointCount(), 0);
  hanging.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::NONE);
  top.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::NONE);
  Step(5);
  EXPECT_NEAR(glm::distance(top.GetComponent<RigidBody2D>()->position(),
                            hanging.GetComponent<RigidBody2D>()->position()),
              1.0f, 0.01f)
      << "unfrozen, they fall together, still joined";
}

TEST_F(Joint2DTest, AParkedJointComesBackAsItWasNotMeasuredAgain) {
  // A spring holding a load is stretched past its rest length when both ends freeze; when they
  // thaw it must pull with the same rest length and angle, not take the stretch as new rest.
  SceneObject& top = Node("Top", {0.0f, 0.0f});
  top.GetComponent<RigidBody2D>()->SetBodyType(RigidbodyType2D::STATIC);
  SceneObject& load = Node("Load", {0.0f, -1.0f});
  SpringJoint2D& spring = *load.AddComponent<SpringJoint2D>();
  spring.SetConnectedBody(top.GetComponent<RigidBody2D>());
  spring.SetFrequency(2.0f);
  spring.SetDampingRatio(1.0f);
  Step(200);
  RigidBody2D& body = *load.GetComponent<RigidBody2D>();
  const glm::vec2 hangingAt = body.position();
  // Needed for the later checks to mean anything. Without stretch, a length measured anew would
  // equal the old one and the mistake would not show.
  ASSERT_LT(hangingAt.y, -1.05f) << "the load stretches the spring";

  // Freezing the load is enough to park the spring, because its other end is static and cannot
  // move either.
  body.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  Step();
  EXPECT_TRUE(spring.IsParked());
  EXPECT_FALSE(spring.GetReactionForce(c_Dt) != glm::vec2(0.0f)) << "nothing to read while parked";
  body.SetConstraints(RigidbodyConstraints2D::NONE);
  Step(20);
  EXPECT_FALSE(spring.IsParked());
  EXPECT_FLOAT_EQ(spring.distance(), 1.0f) << "the rest length is the one it was made with";
  // At 2 Hz the load hangs about 0.062 m below the rest length, near y = -1.062. Had the stretch
  // become the new rest length, it would sag by as much again, to about -1.124, far outside this
  // tolerance.
  EXPECT_NEAR(body.position().y, hangingAt.y, 0.002f) << "so the load hangs where it did";
}

TEST_F(Joint2DTest, FrozenBodiesJoinedApartDoNotCollideWhileParked) {
  for (bool enableCollision : {false, true}) {
    SCOPED_TRACE(enableCollision ? "joined, colliding" : "joined, kept apart");
    Engine::ResetGlobals();
    SceneObject& a = Node("A", {0.0f, 0.0f});
    Listen(a, "a");
    // The radii add up to 0.5 m and the centres are 0.3 m apart, so the discs overlap from the
    // start and a contact is certain unless the joint forbids it.
    SceneObject& b = Node("B", {0.3f, 0.0f});  // overlapping discs
    FixedJoint2D& weld = *b.AddComponent<FixedJoint2D>();
    weld.SetConnectedBody(a.GetComponent<RigidBody2D>());
    weld.SetEnableCollision(enableCollision);
    a.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    b.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    // Drops what was heard during setup, so the check below counts only messages from the steps
    // taken while parked.
    TakeHeard();
    Step(3);
    ASSERT_TRUE(weld.IsParked());
    // One comparison covers both cases: silence when the joint keeps its bodies apart, at least
    // one message when it lets them collide.
    EXPECT_EQ(!TakeHeard().empty(), enableCollision) << "the joint's rule outlives its Box2D joint";
  }
}

TEST_F(Joint2DTest, BadSettingsAreLoggedAndHarmless) {
  LogCapture log;
  SceneObject& node = Node("Node", {0.0f, 0.0f});
  FixedJoint2D& weld = *node.AddComponent<FixedJoint2D>();
  weld.SetBreakForce(-1.0f);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "break force -1 must be 0 or more"));
  // The refused value leaves the limit infinite, so a wrong setting cannot make the weld break
  // under a small load.
  EXPECT_TRUE(std::isinf(weld.breakForce()));
  weld.SetConnectedBody(node.GetComponent<RigidBody2D>());
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "connected to its own body"));
  EXPECT_FALSE(weld.IsActive());

  SceneObject& loose = Make("Loose", {0.0f, 0.0f});
  HingeJoint2D& hinge = *loose.AddComponent<HingeJoint2D>();
  // The limits are put in order even though this hinge has no body to act on, so the check on
  // settings does not depend on a live joint.
  hinge.SetLimits({40.0f, -40.0f});
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "lower angle 40 is above upper -40; swapped"));
  EXPECT_FALSE(hinge.IsActive()) << "a joint on an object without a body does nothing";
  // Steps the world with two joints that never became active, to show that they do not disturb it.
  Step(3);
}

}  // namespace
}  // namespace platform::testing
