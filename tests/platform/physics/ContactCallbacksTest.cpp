/*
 * Pins down which contact callbacks are heard, by which side, in which step and in what order.
 * CallbackLog components write lines to one shared list, and TakeHeard() hands the lines over and
 * empties it. Tests therefore step and take in turn, and take once more after set-up or a reset so
 * that older lines do not leak into an expectation. Many cases freeze a body, which makes it
 * static in Box2D. Box2D makes no contacts between two bodies that are not dynamic, so those pairs
 * have to be found another way and must still sound the same as live ones.
 */
#include "PhysicsFixture.h"

#include "platform/physics/layers/CollisionMatrix.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

#include <functional>

namespace platform::testing {
namespace {

/// What each step heard, with quiet steps dropped and runs of alike steps kept once.
std::vector<Lines> Collapsed(const std::vector<Lines>& steps) {
  std::vector<Lines> out;
  for (const Lines& step : steps) {
    // A quiet step leaves out.back() as it was, so equal steps on both sides of a gap also become
    // one. Enter, stay, stay, quiet, exit gives enter, stay, exit.
    if (!step.empty() && (out.empty() || out.back() != step)) out.push_back(step);
  }
  return out;
}

// The trigger's line comes first in each step because the earlier-made collider is told first, so
// tests that compare with this must make the trigger before the ball.
const std::vector<Lines> c_ThroughTrigger = {
    {"trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)"},
    {"trigger.TriggerStay(Ball)", "ball.TriggerStay(Trigger)"},
    {"trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"},
};

class ContactCallbacksTest : public PhysicsFixture {
 protected:
  /// A ball at `position` with a circle of radius 0.25 and a log labelled "ball".
  SceneObject& Ball(glm::vec2 position, RigidbodyType2D type = RigidbodyType2D::DYNAMIC) {
    SceneObject& ball = Make("Ball", position);
    Body(ball, type);
    Circle(ball, 0.25f);
    Listen(ball, "ball");
    return ball;
  }
  /// A box trigger of size 2 x 1 with a log labelled "trigger".
  SceneObject& Trigger(glm::vec2 position, RigidbodyType2D* bodyType = nullptr) {
    SceneObject& trigger = Make("Trigger", position);
    // A null bodyType leaves the trigger without a body of its own, which makes it a static shape
    // in the world.
    if (bodyType != nullptr) Body(trigger, *bodyType);
    Box(trigger, {2.0f, 1.0f}, true);
    Listen(trigger, "trigger");
    return trigger;
  }
};

TEST_F(ContactCallbacksTest, BallLandingOnGroundEntersStaysWithNormalAndImpactVelocity) {
  SceneObject& ground = Ground();
  Listen(ground, "ground");
  SceneObject& ball = Make("Ball", {0.0f, 1.0f});
  Body(ball);
  Circle(ball, 0.5f);
  CallbackLog& log = Listen(ball, "ball");

  int steps = 0;
  // Stops at the first step that hears anything, so the lines checked below belong to the step of
  // impact alone. The limit keeps a missed landing from looping forever.
  while (Heard().empty() && steps < 200) {
    Step();
    ++steps;
  }
  ASSERT_LT(steps, 200) << "the ball never touched the ground";
  EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionEnter(Ball)", "ball.CollisionEnter(Ground)"}))
      << "enter on both sides, the earlier-made collider first";
  ASSERT_FALSE(log.m_LastContacts.empty());
  EXPECT_NEAR(log.m_LastContacts[0].normal.y, 1.0f, 1e-4f) << "normal points from ground to ball";
  // The ground's velocity is zero and the ball's points down, so the difference is positive in y.
  // A value taken after the solver had stopped the ball would be near zero.
  EXPECT_GT(log.m_LastRelativeVelocity.y, 0.5f)
      << "ground's velocity minus the falling ball's, taken before the solver stopped it";
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionStay(Ball)", "ball.CollisionStay(Ground)"}));
}

TEST_F(ContactCallbacksTest, FallingThroughATriggerEntersStaysThenExitsOnce) {
  Trigger({0.0f, 0.0f});
  Ball({0.0f, 2.0f});
  std::vector<Lines> steps;
  // The pair touches while the ball's centre is within 0.75 of the trigger's (half height 0.5 plus
  // radius 0.25), so the ball has to fall from 2.0 to below -0.75 in these steps.
  for (int i = 0; i < 100; ++i) {
    Step();
    steps.push_back(TakeHeard());
  }
  EXPECT_EQ(Collapsed(steps), c_ThroughTrigger)
      << "one enter, stays while inside, one exit, both sides each step";
}

struct LeaveCase {
  std::string name;
  std::function<void(SceneObject& ball)> leave;
  Lines heardAtOnce;  // callbacks during the leaving call itself
};

TEST_F(ContactCallbacksTest, ALeavingColliderExitsAtOnce) {
  // The ball's own log hears the exit only if its object is still there and active. Destroying or
  // deactivating the object silences it, while losing just the collider or the simulation gives
  // both lines.
  const std::vector<LeaveCase> cases = {
      {"object destroyed", [](SceneObject& ball) { Destroy(ball); }, {"trigger.TriggerExit(Ball)"}},
      {"collider disabled",
       [](SceneObject& ball) { ball.GetComponent<Collider2D>()->SetEnabled(false); },
       {"trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"}},
      {"collider destroyed",
       [](SceneObject& ball) { Destroy(*ball.GetComponent<Collider2D>()); },
       {"trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"}},
      {"object deactivated",
       [](SceneObject& ball) { ball.SetActive(false); },
       {"trigger.TriggerExit(Ball)"}},
      {"body no longer simulated",
       [](SceneObject& ball) { ball.GetComponent<RigidBody2D>()->SetSimulated(false); },
       {"trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"}},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    TakeHeard();  // the last case's objects leaving
    m_World->SetGravity({0.0f, 0.0f});
    Trigger({0.0f, 0.0f});
    SceneObject& ball = Ball({0.0f, 0.0f});
    // One step makes the pair enter and the next makes it stay, so the leaving call acts on an
    // established pair.
    Step(2);
    TakeHeard();
    c.leave(ball);
    // No step runs between the call and this check, so the exit must come from the leaving call
    // itself.
    EXPECT_EQ(TakeHeard(), c.heardAtOnce);
    Step(3);
    EXPECT_EQ(TakeHeard(), Lines{}) << "nothing more once the pair has ended";
  }
}

TEST_F(ContactCallbacksTest, FreezingAndUnfreezingInsideAStaticTriggerOnGroundOnlyStays) {
  SceneObject& ground = Ground();
  Listen(ground, "ground");
  // The trigger spans y from 0 to 1, so a ball resting at 0.25 touches it and the ground at once.
  Trigger({0.0f, 0.5f});
  SceneObject& ball = Ball({0.0f, 0.25f});
  RigidBody2D& body = *ball.GetComponent<RigidBody2D>();
  Step(30);  // settled on the ground, inside the trigger
  TakeHeard();

  body.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  EXPECT_EQ(TakeHeard(), Lines{}) << "freezing fires nothing by itself";
  ASSERT_EQ(body.box2dBody()->GetType(), b2_staticBody) << "a frozen body is static to Box2D";
  const glm::vec2 frozenAt = body.position();
  // Ball, ground and trigger are now all static to Box2D. The stays must go on without a gap,
  // since one missed step would show up as an exit followed by a second enter.
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionStay(Ball)", "ball.CollisionStay(Ground)",
                                  "trigger.TriggerStay(Ball)", "ball.TriggerStay(Trigger)"}))
        << "frozen step " << i << ": still touching ground and trigger, no exit";
  }
  EXPECT_EQ(body.position(), frozenAt) << "a frozen body does not move";

  body.SetConstraints(RigidbodyConstraints2D::NONE);
  // The pairs pass back to ordinary Box2D contacts here, and the very first step must already be a
  // stay.
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_EQ(TakeHeard(), (Lines{"ground.CollisionStay(Ball)", "ball.CollisionStay(Ground)",
                                  "trigger.TriggerStay(Ball)", "ball.TriggerStay(Trigger)"}))
        << "unfrozen step " << i << ": no exit and no second enter";
  }
  EXPECT_NEAR(body.position().y, frozenAt.y, 0.01f) << "back on the ground, not sunk into it";
}

struct MovingTriggerCase {
  std::string name;
  RigidbodyConstraints2D constraints;
};

TEST_F(ContactCallbacksTest, AKinematicTriggerSweepingOverABallReportsTheSameForFrozenAndLive) {
  // The frozen ball must hear exactly what the live (dynamic, weightless) one hears.
  const std::vector<MovingTriggerCase> cases = {
      {"live", RigidbodyConstraints2D::NONE},
      {"frozen", RigidbodyConstraints2D::FREEZE_ALL},
  };
  std::vector<Lines> heardPerStep[2];
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    Engine::ResetGlobals();
    m_World->SetGravity({0.0f, 0.0f});
    RigidbodyType2D kinematic = RigidbodyType2D::KINEMATIC;
    SceneObject& trigger = Trigger({-3.0f, 0.0f}, &kinematic);
    // They touch while the centres are within 1.25 in x (half width 1 plus radius 0.25). From -3
    // to beyond 1.25 is 4.25 units, or 0.85 seconds at this speed.
    trigger.GetComponent<RigidBody2D>()->SetVelocity({5.0f, 0.0f});
    SceneObject& ball = Ball({0.0f, 0.0f});
    ball.GetComponent<RigidBody2D>()->SetConstraints(cases[k].constraints);
    TakeHeard();  // the last case's objects leaving
    for (int i = 0; i < 70; ++i) {
      Step();
      heardPerStep[k].push_back(TakeHeard());
    }
    EXPECT_EQ(Collapsed(heardPerStep[k]), c_ThroughTrigger);
  }
  // The collapsed check only proves the sequence. Comparing the raw steps also proves that enter
  // and exit fall on the same step for both balls.
  EXPECT_EQ(heardPerStep[0], heardPerStep[1]) << "same callbacks at the same steps";
}

TEST_F(ContactCallbacksTest, FrozenBodiesTouchEachOtherAndNewStaticShapes) {
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& a = Make("A", {0.0f, 0.0f});
  Body(a).SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  Circle(a, 0.5f);
  Listen(a, "a");
  // The centres are 0.9 apart and the radii add up to 1.0, so the circles overlap by 0.1. Only A
  // has a log, hence the single line below.
  SceneObject& b = Make("B", {0.9f, 0.0f});
  Body(b).SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  Circle(b, 0.5f);
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"a.CollisionEnter(B)"})) << "two frozen bodies still collide";

  SceneObject& zone = Make("Zone", {0.0f, 0.0f});
  Box(zone, {0.5f, 0.5f}, true);
  Step();
  // Zone is newer than B, yet its line comes first: the new pair's enter is told before the
  // lasting pair's stay.
  EXPECT_EQ(TakeHeard(), (Lines{"a.TriggerEnter(Zone)", "a.CollisionStay(B)"}))
      << "a static trigger made later is found against the frozen body";
}

TEST_F(ContactCallbacksTest, ABallRestingOnABodyThatFreezesKeepsTouchingIt) {
  Ground();
  SceneObject& plank = Make("Plank", {0.0f, 0.25f});
  RigidBody2D& plankBody = Body(plank);
  Box(plank, {4.0f, 0.5f});
  Listen(plank, "plank");
  SceneObject& ball = Ball({0.0f, 0.75f});
  Step(30);
  TakeHeard();
  // The settled height is measured instead of computed, because Box2D leaves a small margin
  // between resting shapes.
  const float restingY = ball.GetComponent<RigidBody2D>()->position().y;
  plankBody.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  for (int i = 0; i < 5; ++i) {
    Step();
    for (const std::string& line : TakeHeard()) {
      EXPECT_NE(line.find("CollisionStay"), std::string::npos)
          << "only stays after freezing: " << line;
    }
  }
  EXPECT_NEAR(ball.GetComponent<RigidBody2D>()->position().y, restingY, 0.005f)
      << "the ball rests on the frozen plank as before, not sinking in for a step";
}

TEST_F(ContactCallbacksTest, AFrozenBodyMovedByCodeLeavesAndEntersStaticTriggers) {
  Trigger({0.0f, 0.0f});
  SceneObject& ball = Ball({0.0f, 0.0f});
  // Frozen before the first step, so even the first enter is found for a body that is static.
  ball.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)"}));
  ball.transform().SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"trigger.TriggerExit(Ball)", "ball.TriggerExit(Trigger)"}))
      << "the frozen pairs follow a teleport";
  // Back within the trigger's half width of 1. The pair ended at the last step, so this has to be
  // a new enter and not a stay.
  ball.transform().SetPosition({0.5f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"trigger.TriggerEnter(Ball)", "ball.TriggerEnter(Trigger)"}));
}

// A frozen node whose link still moves: the link's collider sits on the frozen (static) body
// and is rebuilt every step. Only its own pairs are found again, and what is heard is exactly
// what finding every frozen pair again each step would give.
TEST_F(ContactCallbacksTest, AColliderMovingOnAFrozenBodyIsHeardAsIfEveryPairWereFoundAgain) {
  LayerMask::SetLayerName(8, "Ghost");
  CollisionMatrix matrix;
  // Layer 8 does not collide with layer 0. The arm is switched to layer 8 on the last step to end
  // its pair without moving it.
  matrix.SetCollides(8, 0, false);
  m_World->SetCollisionMatrix(matrix);
  m_World->SetGravity({0.0f, 0.0f});

  std::vector<Lines> heard[2];
  int fullRebuilds[2] = {0, 0};
  // The first run uses the normal path. The second throws away the frozen pairs before each step
  // and serves as the reference result.
  for (int forced = 0; forced < 2; ++forced) {
    SCOPED_TRACE(forced == 1 ? "every pair found again each step" : "changed pairs only");
    Engine::ResetGlobals();
    TakeHeard();
    SceneObject& hub = Make("Hub", {0.0f, 0.0f});
    Body(hub).SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    Circle(hub, 0.25f);
    // The arm has no body of its own, so its box belongs to the hub's frozen body and moves only
    // when its transform is set.
    SceneObject& arm = Make("Arm", {0.6f, 0.0f}, &hub.transform());
    Box(arm, {0.3f, 0.3f});
    Listen(arm, "arm");
    SceneObject& zone = Make("Zone", {2.0f, 0.0f});
    Box(zone, {1.0f, 1.0f}, true);
    Listen(zone, "zone");
    SceneObject& other = Make("Other", {-2.0f, 0.0f});
    Body(other).SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    Circle(other, 0.25f);
    Listen(other, "other");
    for (int i = 0; i < 8; ++i) {  // frozen bystanders the arm never reaches
      SceneObject& far = Make("Far", {static_cast<float>(i), 10.0f});
      Body(far).SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
      Circle(far, 0.25f);
    }
    Step();
    // Read after the first step, so the pass that finds the pairs of the new scene is not counted.
    const int before = m_World->frozenPairRebuilds();
    // Out to the zone and through it, back across the hub to the other frozen body, then out
    // of sight of the zone's layer while inside it.
    std::vector<float> path;
    // The arm's half width is 0.15 and the zone spans 1.5 to 2.5, so they overlap between 1.35 and
    // 2.65. At 2.8 the arm is clear again, and at -1.8 it overlaps the other circle, which reaches
    // to -1.75.
    for (float x = 0.6f; x <= 2.8f; x += 0.2f) path.push_back(x);
    for (float x = 2.8f; x >= -1.8f; x -= 0.2f) path.push_back(x);
    for (float x = -1.8f; x <= 1.9f; x += 0.4f) path.push_back(x);
    // The position is the same for the last two steps, so the final exit can only come from the
    // layer change.
    path.insert(path.end(), {2.0f, 2.0f});
    for (std::size_t i = 0; i < path.size(); ++i) {
      arm.transform().SetLocalPosition({path[i], 0.0f, 0.0f});
      if (i + 1 == path.size()) arm.SetLayer(8);
      if (forced == 1) m_World->InvalidateFrozenPairs();
      Step();
      heard[forced].push_back(TakeHeard());
    }
    fullRebuilds[forced] = m_World->frozenPairRebuilds() - before;
  }
  EXPECT_EQ(heard[0], heard[1]);
  EXPECT_EQ(fullRebuilds[0], 0) << "a moving collider never costs a pass over every frozen pair";
  const std::vector<Lines> collapsed = Collapsed(heard[0]);
  const auto contains = [&](const std::string& line) {
    for (const Lines& step : collapsed) {
      if (std::find(step.begin(), step.end(), line) != step.end()) return true;
    }
    return false;
  };
  // Equal logs would prove little if both were silent, so these lines show that the arm really met
  // and left both.
  for (const char* line : {"zone.TriggerEnter(Arm)", "zone.TriggerExit(Arm)",
                           "other.CollisionEnter(Arm)", "other.CollisionExit(Arm)"}) {
    EXPECT_TRUE(contains(line)) << line;
  }
  EXPECT_EQ(heard[0].back(), (Lines{"arm.TriggerExit(Zone)", "zone.TriggerExit(Arm)"}))
      << "a layer that no longer collides ends the pair";
}

struct MatrixCase {
  std::string name;
  bool ignore;
  bool frozenInTrigger;
};

TEST_F(ContactCallbacksTest, TheLayerMatrixBlocksCollisionsAndTriggers) {
  // The frozen rows put a static ball inside a static trigger, where Box2D makes no contact, so
  // they check that the matrix also rules the pairs found apart from it.
  const std::vector<MatrixCase> cases = {
      {"collides", false, false},
      {"blocked", true, false},
      {"frozen in trigger, allowed", false, true},
      {"frozen in trigger, blocked", true, true},
  };
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetGlobals();
    TakeHeard();  // the last case's objects leaving
    LayerMask::SetLayerName(8, "Node");
    LayerMask::SetLayerName(9, "Floor");
    CollisionMatrix matrix;
    matrix.SetCollides(8, 9, !c.ignore);
    m_World->SetCollisionMatrix(matrix);

    SceneObject& floor = Make("Floor", {0.0f, -0.5f});
    floor.SetLayer(9);
    Box(floor, {20.0f, 1.0f}, c.frozenInTrigger);
    // The floor spans y from -1 to 0. A frozen ball starts at its middle, a live one falls from
    // above and comes to rest at its radius, 0.25.
    SceneObject& ball = Ball({0.0f, c.frozenInTrigger ? -0.5f : 1.0f});
    ball.SetLayer(8);
    if (c.frozenInTrigger)
      ball.GetComponent<RigidBody2D>()->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    Step(60);
    const bool heardFloor = !TakeHeard().empty();
    EXPECT_EQ(heardFloor, !c.ignore) << "callbacks only for layers that collide";
    if (!c.frozenInTrigger) {
      const float y = ball.GetComponent<RigidBody2D>()->position().y;
      if (c.ignore) {
        EXPECT_LT(y, -1.0f) << "a blocked pair does not collide: the ball falls through";
      } else {
        EXPECT_NEAR(y, 0.25f, 0.05f) << "the ball rests on the floor";
      }
    }
  }
}

TEST_F(ContactCallbacksTest, CallbacksMayDestroyWhatTheyTouch) {
  // The trigger destroys the first ball it meets; the second ball entering in the same step
  // still gets its enter, and the destroyed ball's pair ends with one exit.
  m_World->SetGravity({0.0f, 0.0f});
  SceneObject& trigger = Trigger({0.0f, 0.0f});
  struct Destroyer : Component {
    void OnTriggerEnter2D(Collider2D& other) override {
      Heard().push_back("destroyer.TriggerEnter(" + other.gameObject().GetName() + ")");
      if (other.gameObject().GetName() == "First") Destroy(other.gameObject());
    }
  };
  // Added after the log, so for each enter the log's line comes first and the destroyer's second.
  trigger.AddComponent<Destroyer>();
  SceneObject& first = Make("First", {-0.5f, 0.0f});
  Body(first);
  Circle(first, 0.25f);
  SceneObject& second = Make("Second", {0.5f, 0.0f});
  Body(second);
  Circle(second, 0.25f);
  Step();
  // First is destroyed during its own enter, yet its exit is heard only after Second's enter.
  // Outside a step the same Destroy call gives the exit at once. The balls carry no log, so the
  // lines are all from the trigger's side.
  EXPECT_EQ(TakeHeard(), (Lines{"trigger.TriggerEnter(First)", "destroyer.TriggerEnter(First)",
                                "trigger.TriggerEnter(Second)", "destroyer.TriggerEnter(Second)",
                                "trigger.TriggerExit(First)"}));
  Step();
  EXPECT_EQ(TakeHeard(), (Lines{"trigger.TriggerStay(Second)"}));
}

}  // namespace
}  // namespace platform::testing
