/*
 * Builds small scenes on the physics fixture, steps the simulation and checks where colliders
 * attach, how large their shapes are and where bodies come to rest. Objects get their transform,
 * body and collider first; some results are read at once and others after a Step. The later tests
 * feed in bad outlines, sizes and scales, and check the log together with the shape that remains.
 */
#include "PhysicsFixture.h"

#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/scene/Destroy.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace platform::testing {
namespace {

class Collider2DTest : public PhysicsFixture {
 protected:
  // Makes a ball with its own body, so it falls and can come to rest on the collider under test.
  SceneObject& Ball(glm::vec2 position, float radius = 0.25f) {
    SceneObject& ball = Make("Ball", position);
    Body(ball);
    Circle(ball, radius);
    return ball;
  }
};

TEST_F(Collider2DTest, CollidersAttachToTheNearestBodyUpTheTreeOrToAStaticBody) {
  SceneObject& root = Make("Root", {0.0f, 0.0f});
  RigidBody2D& rootBody = Body(root);
  SceneObject& arm = Make("Arm", {2.0f, 0.0f}, &root.transform());
  CircleCollider2D& armCircle = Circle(arm, 0.5f);
  SceneObject& loose = Make("Loose", {10.0f, 0.0f});
  CircleCollider2D& looseCircle = Circle(loose, 0.5f);

  EXPECT_EQ(armCircle.attachedRigidbody(), &rootBody) << "a child's collider is the body's shape";
  EXPECT_EQ(looseCircle.attachedRigidbody(), nullptr);
  ASSERT_EQ(looseCircle.fixtures().size(), 1u);
  EXPECT_EQ(looseCircle.fixtures()[0]->GetBody()->GetType(), b2_staticBody);
  // The arm's circle is the root body's one shape, so the centre of mass lies at the arm, 2 to the
  // right of the root.
  EXPECT_NEAR(rootBody.centerOfMass().x, 2.0f, 1e-5f) << "the shape sits where the child is";

  // A body added later takes the colliders below it.
  RigidBody2D& armBody = Body(arm);
  EXPECT_EQ(armCircle.attachedRigidbody(), &armBody);
  EXPECT_EQ(rootBody.attachedColliderCount(), 0);
  // ...and gives them back when it goes.
  Destroy(armBody);
  // Checked without a Step, so the collider must be handed back as soon as the body is destroyed.
  EXPECT_EQ(armCircle.attachedRigidbody(), &rootBody);

  Step(10);
  // The arm has no body of its own now, so it can only move along with the root. Gravity acts at
  // the centre of mass and causes no turning, so x stays at 2.
  const glm::vec3 armAt = arm.transform().position();
  EXPECT_NEAR(armAt.x, 2.0f, 1e-4f);
  EXPECT_LT(armAt.y, -0.1f) << "the child falls with its body";
  EXPECT_NEAR(armCircle.bounds().center().y, armAt.y, 1e-4f) << "and its shape with it";
}

TEST_F(Collider2DTest, ScaleAndShapeChangesRebuildTheShapes) {
  SceneObject& object = Make("Thing", {0.0f, 0.0f});
  CircleCollider2D& circle = Circle(object, 0.5f);
  EXPECT_NEAR(circle.bounds().size().x, 1.0f, 0.001f);
  // With scales 3 and 2 the disc stays round and uses 3: its width goes from 1 to 3, and the
  // offset of 1 set below lands at x = 3.
  object.transform().SetLocalScale({3.0f, 2.0f, 1.0f});
  Step();
  EXPECT_NEAR(circle.bounds().size().x, 3.0f, 0.001f) << "a disc takes the larger scale";
  circle.SetOffset({1.0f, 0.0f});
  EXPECT_NEAR(circle.bounds().center().x, 3.0f, 0.001f) << "the offset is scaled too";

  BoxCollider2D& box = Box(Make("Crate", {0.0f, 5.0f}), {1.0f, 2.0f});
  box.transform().SetRotationZ(90.0f);
  Step();
  // A quarter turn swaps the sides, so the 1 by 2 box is 2 wide and 1 high, plus Box2D's polygon
  // skin on both sides.
  EXPECT_NEAR(box.bounds().size().x, 2.0f + 2.0f * b2_polygonRadius, 0.001f)
      << "turned with its object";
  EXPECT_NEAR(box.bounds().size().y, 1.0f + 2.0f * b2_polygonRadius, 0.001f);
}

TEST_F(Collider2DTest, AConcavePolygonIsSplitButKeepsItsOutline) {
  // A U-shaped cup: a ball dropped into it rests on the inner floor, not on a hull's lid.
  SceneObject& cup = Make("Cup", {0.0f, 0.0f});
  PolygonCollider2D& polygon = *cup.AddComponent<PolygonCollider2D>();
  // The inner corners at (1, 1) and (-1, 1) make the outline concave, and the edge between them is
  // the inner floor at y = 1.
  const std::vector<glm::vec2> outline = {{-2, 0}, {2, 0},  {2, 3},  {1, 3},
                                          {1, 1},  {-1, 1}, {-1, 3}, {-2, 3}};
  polygon.SetPoints(outline);
  EXPECT_EQ(polygon.points(), outline) << "the outline reads back as given";
  // Two walls and a floor need at least three convex pieces; more are allowed, so the check does
  // not depend on how the splitter cuts.
  EXPECT_GE(polygon.shapeCount(), 3);
  EXPECT_TRUE(polygon.OverlapPoint({-1.5f, 2.5f})) << "inside a wall";
  EXPECT_FALSE(polygon.OverlapPoint({0.0f, 2.0f})) << "the hollow of the cup is not solid";

  SceneObject& ball = Ball({0.0f, 2.5f});
  Step(100);
  // The floor at 1 plus the radius 0.25 gives 1.25; the tolerance leaves room for the polygon
  // skin.
  EXPECT_NEAR(ball.GetComponent<RigidBody2D>()->position().y, 1.25f, 0.02f);
}

TEST_F(Collider2DTest, ASelfCrossingPolygonIsLoggedAndUsesItsHull) {
  LogCapture log;
  SceneObject& object = Make("Bow", {0.0f, 0.0f});
  PolygonCollider2D& polygon = *object.AddComponent<PolygonCollider2D>();
  // The sides (0,0)-(2,2) and (2,0)-(0,2) cross at (1, 1), leaving gaps above and below. The hull
  // is the full square, so the point (1, 1.8) in the upper gap counts as inside.
  polygon.SetPoints(std::vector<glm::vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "PolygonCollider2D on 'Bow': m_Points"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "crosses itself"));
  EXPECT_TRUE(polygon.OverlapPoint({1.0f, 1.8f})) << "the hull covers the crossing's gaps";
}

TEST_F(Collider2DTest, AnEdgeIsSolidFromBothSidesAndFollowsNewPoints) {
  SceneObject& line = Make("Line", {0.0f, 0.0f});
  EdgeCollider2D& edge = *line.AddComponent<EdgeCollider2D>();
  edge.SetPoints(std::vector<glm::vec2>{{-3, 0}, {0, 0}, {3, 0}});
  EXPECT_EQ(edge.edgeCount(), 2);
  Listen(line, "line");

  SceneObject& above = Ball({-1.0f, 1.0f});
  SceneObject& below = Ball({1.0f, -1.0f});
  // Negative gravity makes this ball fall upwards, so it presses on the edge from below.
  below.GetComponent<RigidBody2D>()->SetGravityScale(-1.0f);
  Step(60);
  EXPECT_NEAR(above.GetComponent<RigidBody2D>()->position().y, 0.25f + b2_polygonRadius, 0.01f);
  EXPECT_NEAR(below.GetComponent<RigidBody2D>()->position().y, -0.25f - b2_polygonRadius, 0.01f)
      << "pushed up from below, the edge holds too";

  // Raised points: the edge moves with its collider and keeps its pairs (no exit, no enter).
  TakeHeard();
  // The landing messages were just taken out, so what is heard next comes from this change alone.
  edge.SetEdgeRadius(0.1f);
  Step();
  for (const std::string& line : TakeHeard()) {
    EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
    EXPECT_EQ(line.find("Enter"), std::string::npos) << line;
  }
  Step(30);
  // The rest height is now the ball's 0.25 plus the edge's 0.1, plus the skin.
  EXPECT_NEAR(above.GetComponent<RigidBody2D>()->position().y, 0.35f + b2_polygonRadius, 0.01f)
      << "the thicker edge lifts what rests on it";
}

TEST_F(Collider2DTest, BadShapeSettingsAreLoggedAndKeepTheOldShape) {
  LogCapture log;
  SceneObject& object = Make("Thing", {0.0f, 0.0f});
  CircleCollider2D& circle = Circle(object, 0.5f);
  circle.SetRadius(-1.0f);
  EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
  BoxCollider2D& box = Box(object, {1.0f, 1.0f});
  box.SetSize({0.0f, 1.0f});
  EXPECT_EQ(box.size(), glm::vec2(1.0f, 1.0f));
  EdgeCollider2D& edge = *object.AddComponent<EdgeCollider2D>();
  // One point cannot form a segment, so no fixture is made and the error gives the count.
  edge.SetPoints(std::vector<glm::vec2>{{0, 0}});
  EXPECT_TRUE(edge.fixtures().empty());
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "radius -1 must be positive"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "size (0, 1) needs two positive sides"));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "1 points make no edge"));
  // Zero on x and y would flatten every shape on the object, which must end in a warning at the
  // next step.
  object.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "scaled to nothing")) << "no crash on a zero scale";
}

}  // namespace
}  // namespace platform::testing
