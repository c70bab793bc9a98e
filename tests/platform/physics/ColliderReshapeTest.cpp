/*
 * Checks that changing a collider's shape rewrites its Box2D fixture where possible and rebuilds
 * it otherwise, with the scene behaving alike on both roads. The probe is shapeBuildCount(): a
 * test reads it after set-up, changes points, size or transform, and expects the same number for a
 * rewrite or a larger one for a rebuild. One test plays the same scene with in-place reshaping on,
 * then off, and compares the two records. The others leave that switch alone and look at sleep,
 * resting contact, mass and the changes that still force a rebuild.
 */
#include "PhysicsFixture.h"

#include "platform/physics/colliders/EdgeCollider2D.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform::testing {
namespace {

class ColliderReshapeTest : public PhysicsFixture {
 protected:
  /// A dynamic body that neither falls nor turns, for shapes to ride on.
  static RigidBody2D& Floating(SceneObject& object) {
    RigidBody2D& body = Body(object);
    body.SetGravityScale(0.0f);
    return body;
  }

  static EdgeCollider2D& Edge(SceneObject& object, std::vector<glm::vec2> points) {
    EdgeCollider2D& edge = *object.AddComponent<EdgeCollider2D>();
    edge.SetPoints(points);
    return edge;
  }
};

struct SlideRun {
  Lines heard;
  std::vector<glm::vec2> ballPath;
  // Combined with && at every step, so one rebuild anywhere in the run turns it false for good.
  bool fixtureKept = true;
};

// A bar on a kinematic carrier slides and stretches across a trigger zone and a loose ball, the
// way a link capsule follows its nodes; what the scene hears must not depend on the road taken.
SlideRun RunSlide(Physics2D& world, bool inPlace,
                  const std::function<void(int)>& step) {
  world.SetReshapeInPlace(inPlace);
  SceneObject& carrier = *SceneManager::CreateObject("Carrier", nullptr);
  // Contacts do not push a kinematic body, so the bar keeps its course and the ball has to give
  // way.
  carrier.AddComponent<RigidBody2D>()->SetBodyType(RigidbodyType2D::KINEMATIC);
  SceneObject& bar = *SceneManager::CreateObject("Bar", &carrier.transform());
  bar.transform().SetPosition({-4.0f, 1.0f, 0.0f});
  EdgeCollider2D& edge = *bar.AddComponent<EdgeCollider2D>();
  edge.SetPoints(std::vector<glm::vec2>{{-0.5f, 0.0f}, {0.5f, 0.0f}});
  edge.SetEdgeRadius(0.05f);
  bar.AddComponent<CallbackLog>("bar");

  SceneObject& zone = *SceneManager::CreateObject("Zone", nullptr);
  zone.transform().SetPosition({0.0f, 1.0f, 0.0f});
  RigidBody2D& zoneBody = *zone.AddComponent<RigidBody2D>();
  zoneBody.SetGravityScale(0.0f);
  zoneBody.SetSleepMode(RigidbodySleepMode2D::NEVER_SLEEP);  // two sleepers never touch
  zone.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  zone.GetComponent<CircleCollider2D>()->SetTrigger(true);
  zone.AddComponent<CallbackLog>("zone");

  SceneObject& ball = *SceneManager::CreateObject("Ball", nullptr);
  // The ball's centre is 0.2 above the bar's line, less than both radii together (0.25 + 0.05), so
  // the bar's end meets it below the middle and lifts it.
  ball.transform().SetPosition({2.0f, 1.2f, 0.0f});
  RigidBody2D& ballBody = *ball.AddComponent<RigidBody2D>();
  ballBody.SetGravityScale(0.0f);
  ballBody.SetSleepMode(RigidbodySleepMode2D::NEVER_SLEEP);
  ball.AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  ball.AddComponent<CallbackLog>("ball");

  SlideRun run;
  step(1);
  const std::uint32_t builds = edge.shapeBuildCount();
  for (int i = 0; i < 80; ++i) {
    // The bar's right end is at -3.5 + 0.11 * i and its left end at -4.5 + 0.09 * i. The zone
    // spans -0.5 to 0.5, so the bar reaches it near i = 27 and has left it by about i = 56, well
    // inside the 80 steps.
    bar.transform().SetLocalPosition({-4.0f + 0.1f * static_cast<float>(i), 1.0f, 0.0f});
    const float half = 0.5f + 0.01f * static_cast<float>(i);
    edge.SetPoints(std::vector<glm::vec2>{{-half, 0.0f}, {half, 0.0f}});
    step(1);
    // Marks where a step begins, so comparing two runs also compares the step in which each
    // callback came.
    run.heard.push_back("--");
    for (std::string& line : Heard()) run.heard.push_back(std::move(line));
    Heard().clear();
    run.ballPath.push_back(ballBody.position());
    run.fixtureKept = run.fixtureKept && edge.fixtures().size() == 1 &&
                      edge.shapeBuildCount() == builds;
  }
  return run;
}

TEST_F(ColliderReshapeTest, InPlaceReshapesHearTheSameCallbacksAsRebuilds) {
  const auto step = [this](int count) { Step(count); };
  const SlideRun inPlace = RunSlide(*m_World, true, step);
  // Starts the second run in a fresh world. gtest calls SetUp before and TearDown after the body,
  // so the calls still pair up.
  TearDown();
  SetUp();
  const SlideRun rebuilt = RunSlide(*m_World, false, step);

  EXPECT_TRUE(inPlace.fixtureKept) << "the bar's one edge is rewritten, not made again";
  // Without this, a switch that did nothing would make the two runs trivially equal.
  EXPECT_FALSE(rebuilt.fixtureKept);
  EXPECT_EQ(inPlace.heard, rebuilt.heard);
  const auto heard = [&](const std::string& line) {
    return std::find(inPlace.heard.begin(), inPlace.heard.end(), line) != inPlace.heard.end();
  };
  EXPECT_TRUE(heard("zone.TriggerEnter(Bar)"));
  EXPECT_TRUE(heard("zone.TriggerExit(Bar)"));
  EXPECT_TRUE(heard("ball.CollisionEnter(Bar)"));
  ASSERT_EQ(inPlace.ballPath.size(), rebuilt.ballPath.size());
  for (std::size_t i = 0; i < inPlace.ballPath.size(); ++i) {
    EXPECT_NEAR(inPlace.ballPath[i].x, rebuilt.ballPath[i].x, 0.02f) << "step " << i;
    EXPECT_NEAR(inPlace.ballPath[i].y, rebuilt.ballPath[i].y, 0.02f) << "step " << i;
  }
  // Gravity is off and the ball starts at y = 1.2, so only contact can raise it. Lying on top of
  // the bar it would be near 1.3.
  EXPECT_GT(inPlace.ballPath.back().y, 1.25f) << "the bar's end pushed the ball up";
}

TEST_F(ColliderReshapeTest, ASleepingCarrierStretchesItsEdgeUnderAFallingBall) {
  // The carrier sleeps, so Box2D would not look at its edge's broad-phase box again by itself:
  // a ball over the new part of the edge must still land on it.
  SceneObject& carrier = Make("Carrier", {0.0f, 0.0f});
  RigidBody2D& carrierBody = Body(carrier, RigidbodyType2D::KINEMATIC);
  SceneObject& plank = Make("Plank", {0.0f, 0.0f}, &carrier.transform());
  EdgeCollider2D& edge = Edge(plank, {{-0.5f, 0.0f}, {0.5f, 0.0f}});
  Step(60);
  ASSERT_TRUE(carrierBody.IsSleeping());
  const std::uint32_t builds = edge.shapeBuildCount();

  SceneObject& ball = Make("Ball", {3.5f, 1.0f});
  Body(ball);
  Circle(ball, 0.25f);
  for (int i = 1; i <= 10; ++i) {
    // The right end grows from 0.5 by 0.4 a step and passes the ball's x of 3.5 at i = 8 (3.7),
    // while the ball is still falling towards it.
    edge.SetPoints(std::vector<glm::vec2>{{-0.5f, 0.0f}, {0.5f + 0.4f * static_cast<float>(i), 0.0f}});
    Step();
  }
  Step(60);
  EXPECT_EQ(edge.shapeBuildCount(), builds);
  EXPECT_NEAR(ball.GetComponent<RigidBody2D>()->position().y, 0.25f + b2_polygonRadius, 0.01f);
}

TEST_F(ColliderReshapeTest, AMovingCapsuleKeepsCarryingWhatRestsOnIt) {
  // A plank on a floating body, its edge sliding a little each step as a link between two moving
  // nodes does: a ball resting on it stays on it, touching all along.
  SceneObject& host = Make("Host", {0.0f, 0.0f});
  Floating(host);
  SceneObject& plank = Make("Plank", {0.0f, 0.0f}, &host.transform());
  EdgeCollider2D& edge = Edge(plank, {{-2.0f, 0.0f}, {2.0f, 0.0f}});
  SceneObject& ball = Make("Ball", {0.0f, 0.3f});
  Body(ball);
  CircleCollider2D& ballCircle = Circle(ball, 0.25f);
  Step(20);
  const std::uint32_t builds = edge.shapeBuildCount();
  int touching = 0;
  for (int i = 0; i < 100; ++i) {
    // Runs from 0 to 0.19 and jumps back every 20 steps. Position and points move together: the
    // left end stays at -2 relative to the host, while the right end goes from 2 to 2.38.
    const float shift = 0.01f * static_cast<float>(i % 20);
    plank.transform().SetLocalPosition({shift, 0.0f, 0.0f});
    edge.SetPoints(std::vector<glm::vec2>{{-2.0f - shift, 0.0f}, {2.0f + shift, 0.0f}});
    Step();
    if (ballCircle.IsTouching(edge)) ++touching;
  }
  EXPECT_EQ(edge.shapeBuildCount(), builds);
  EXPECT_EQ(touching, 100);
  // Measured from the host because it is dynamic and weightless, so the ball's weight can press it
  // down. b2_polygonRadius is the skin Box2D keeps around an edge.
  EXPECT_NEAR(ball.GetComponent<RigidBody2D>()->position().y,
              host.GetComponent<RigidBody2D>()->position().y + 0.25f + b2_polygonRadius, 0.01f);
}

TEST_F(ColliderReshapeTest, ShapesWithMassReapplyItInPlace) {
  SceneObject& object = Make("Thing", {0.0f, 5.0f});
  RigidBody2D& body = Floating(object);
  body.SetUseAutoMass(true);
  CircleCollider2D& circle = Circle(object, 0.5f);
  BoxCollider2D& box = Box(Make("Crate", {0.0f, 0.0f}, &object.transform()), {1.0f, 1.0f});
  const std::uint32_t circleBuilds = circle.shapeBuildCount();
  const std::uint32_t boxBuilds = box.shapeBuildCount();
  const float before = body.mass();

  circle.SetRadius(1.0f);
  box.SetSize({2.0f, 1.0f});
  EXPECT_EQ(circle.shapeBuildCount(), circleBuilds);
  EXPECT_EQ(box.shapeBuildCount(), boxBuilds);
  // The circle's area grows from 0.25 pi to pi and the box's from 1 to 2, which at density 1 adds
  // 0.75 pi + 1. No step runs in between, so the setters themselves must update the mass.
  EXPECT_NEAR(body.mass(), before + b2_pi * 0.75f + 1.0f, 1e-3f) << "both shapes weigh their new size";
  // This point is 0.9 from the centre: inside the new radius of 1.0, outside the old 0.5.
  EXPECT_TRUE(circle.OverlapPoint({0.9f, 5.0f}));
}

TEST_F(ColliderReshapeTest, ChangesOfKindHostOrFrozenHostsStillRebuild) {
  SceneObject& a = Make("A", {0.0f, 0.0f});
  Floating(a);
  SceneObject& b = Make("B", {5.0f, 0.0f});
  RigidBody2D& bBody = Floating(b);
  SceneObject& line = Make("Line", {0.0f, 0.0f}, &a.transform());
  EdgeCollider2D& edge = Edge(line, {{-0.5f, 0.0f}, {0.5f, 0.0f}});
  edge.SetPoints(std::vector<glm::vec2>{{-0.4f, 0.0f}, {0.4f, 0.0f}});
  const std::uint32_t afterInPlace = edge.shapeBuildCount();
  line.transform().SetLocalPosition({0.2f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(edge.shapeBuildCount(), afterInPlace) << "same kind, same body: rewritten in place";

  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> onRightHost;
  };
  // The cases share one edge and run in order, each starting from what the last one left. The
  // frozen case needs the line already under B, and the trigger case lifts the freeze first.
  const std::vector<Case> cases = {
      {"one edge becomes two",
       [&] { edge.SetPoints(std::vector<glm::vec2>{{-1, 0}, {0, 0}, {1, 0}}); },
       [&] { return edge.fixtures().size() == 2u; }},
      {"moved under another body",
       [&] {
         line.transform().SetParent(&b.transform());
         Step();
       },
       [&] {
         return edge.attachedRigidbody() == &bBody &&
                edge.fixtures().at(0)->GetBody() == bBody.box2dBody();
       }},
      {"its body is frozen (static in Box2D)",
       [&] {
         bBody.SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
         Step();
         ASSERT_EQ(bBody.box2dBody()->GetType(), b2_staticBody);
         const std::uint32_t frozen = edge.shapeBuildCount();
         // On a static body even a plain move must rebuild, though the same kind of move was
         // rewritten in place on the floating body above.
         line.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
         Step();
         EXPECT_GT(edge.shapeBuildCount(), frozen);
       },
       [&] { return edge.fixtures().at(0)->GetBody() == bBody.box2dBody(); }},
      {"a trigger becomes solid",
       [&] {
         bBody.SetConstraints(RigidbodyConstraints2D::NONE);
         Step();
         edge.SetTrigger(true);
         edge.SetTrigger(false);
       },
       [&] { return !edge.fixtures().at(0)->IsSensor(); }},
  };
  for (const Case& c : cases) {
    const std::uint32_t before = edge.shapeBuildCount();
    c.change();
    EXPECT_GT(edge.shapeBuildCount(), before) << c.what;
    EXPECT_TRUE(c.onRightHost()) << c.what;
  }
  // The switch is still on, so the rebuilds came from the kind of change and not from the mode.
  EXPECT_TRUE(m_World->reshapesInPlace());
}

}  // namespace
}  // namespace platform::testing
