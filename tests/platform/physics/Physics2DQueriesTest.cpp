/*
 * Runs the world's ray and overlap queries against one fixed row of static colliders, which SetUp
 * rebuilds for each test. A test asks m_World and compares the answer with the collider pointers
 * kept in the fixture, or with object names where a whole list of hits matters. Switches changed
 * on the world need no undoing at the end of a test, because the base fixture makes a new world
 * every time. Two tests add a shape of their own above the row.
 */
#include "PhysicsFixture.h"

#include "platform/physics/colliders/PolygonCollider2D.h"

#include <glm/geometric.hpp>

#include <array>

namespace platform::testing {
namespace {

/// A row of static shapes along x: a box [-1, 1] around x = 0, a trigger disc at x = 4
/// (radius 0.5), a box at x = 8 on layer 9, and a box at x = 12 on Ignore Raycast.
class Physics2DQueriesTest : public PhysicsFixture {
 protected:
  // The base SetUp goes first, as it resets the globals and makes m_World. The four colliders are
  // then made from left to right, so creation order and order along a ray towards +x are the same;
  // the expected lists below rely on both.
  void SetUp() override {
    PhysicsFixture::SetUp();
    m_Box = &Box(Make("Box", {0.0f, 0.0f}), {2.0f, 2.0f});
    m_Trigger = &Circle(Make("Trigger", {4.0f, 0.0f}), 0.5f, true);
    SceneObject& layered = Make("Layered", {8.0f, 0.0f});
    layered.SetLayer(9);
    m_Layered = &Box(layered, {1.0f, 1.0f});
    SceneObject& hidden = Make("Hidden", {12.0f, 0.0f});
    hidden.SetLayer(c_IgnoreRaycastLayer);
    m_Hidden = &Box(hidden, {1.0f, 1.0f});
    Step();  // the layers set after the colliders are taken at the step
  }

  // Keeps the order of the hits, so comparing the result checks the sorting as well as the
  // members. Each hit must carry a collider, since it is dereferenced unchecked.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->gameObject().GetName());
    return names;
  }

  // Borrowed pointers: the components belong to their scene objects, which the base TearDown
  // drops.
  Collider2D* m_Box = nullptr;
  Collider2D* m_Trigger = nullptr;
  Collider2D* m_Layered = nullptr;
  Collider2D* m_Hidden = nullptr;
};

TEST_F(Physics2DQueriesTest, ARayFromOutsideHitsTheNearestSurface) {
  // The direction has length 2 on purpose: from x = -5 to the box's side at x = -1 is 4 world
  // units, while a distance counted in direction lengths would come out as 2.
  const RaycastHit2D hit = m_World->Raycast({-5.0f, 0.0f}, {2.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, m_Box);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f) << "distance in world units, any direction length";
  EXPECT_NEAR(hit.point.x, -1.0f, 1e-4f) << "rays meet the outline itself, not Box2D's skin";
  EXPECT_EQ(hit.normal, glm::vec2(-1.0f, 0.0f));
  // A reach of 3 ends at x = -2, one unit before the box.
  EXPECT_FALSE(m_World->Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 3.0f)) << "short of the box";
  EXPECT_FALSE(m_World->Raycast({-5.0f, 0.0f}, {0.0f, 0.0f})) << "no direction, no hit";
}

// Expected names run from near to far. The list must not be empty, because its front is also the
// answer expected from the single Raycast.
struct StartInsideCase {
  std::string name;
  bool startInColliders;
  std::vector<std::string> hits;
};

// The ray starts at the centre of Box and ends at x = 20, well past Hidden at x = 12, so only the
// layer mask can keep Hidden out of the hits.
TEST_F(Physics2DQueriesTest, ARayStartingInsideAColliderFollowsTheWorldsRule) {
  const std::vector<StartInsideCase> cases = {
      {"hit at the start", true, {"Box", "Trigger", "Layered"}},
      {"left out", false, {"Trigger", "Layered"}},
  };
  for (const StartInsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_World->SetQueriesStartInColliders(c.startInColliders);
    const std::vector<RaycastHit2D> hits = m_World->RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    EXPECT_EQ(Names(hits), c.hits) << "Hidden is on Ignore Raycast, out of the default mask";
    // The single query must agree with the first entry of the full list under either rule.
    const RaycastHit2D first = m_World->Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject().GetName(), c.hits.front());
    // A ray that starts inside crosses no surface on its way in, so the hit is described by the
    // start itself: distance 0, the origin as the point, and the reversed direction (1, 0) as the
    // normal.
    if (c.startInColliders) {
      EXPECT_EQ(first.distance, 0.0f);
      EXPECT_EQ(first.point, glm::vec2(0.0f, 0.0f));
      EXPECT_EQ(first.normal, glm::vec2(-1.0f, 0.0f)) << "opposite the ray";
    }
  }
}

TEST_F(Physics2DQueriesTest, TriggersAndLayersDecideWhatQueriesSee) {
  EXPECT_EQ(m_World->OverlapPoint({4.0f, 0.0f}), m_Trigger) << "triggers count by default";
  m_World->SetQueriesHitTriggers(false);
  EXPECT_EQ(m_World->OverlapPoint({4.0f, 0.0f}), nullptr);
  // This ray ends at x = 15 and passes all four shapes: the switch removes Trigger, the default
  // mask removes Hidden.
  EXPECT_EQ(Names(m_World->RaycastAll({-5.0f, 0.0f}, {1.0f, 0.0f}, 20.0f)),
            (std::vector<std::string>{"Box", "Layered"}));
  // Back to the default, so that the checks below depend on the layer mask alone.
  m_World->SetQueriesHitTriggers(true);

  EXPECT_EQ(m_World->OverlapPoint({8.0f, 0.0f}, LayerMask::Of(9)), m_Layered);
  EXPECT_EQ(m_World->OverlapPoint({8.0f, 0.0f}, LayerMask::Of(0)), nullptr) << "masked out";
  EXPECT_EQ(m_World->OverlapPoint({12.0f, 0.0f}), nullptr)
      << "Ignore Raycast is left out by default";
  // The same point as just above: a mask given by the caller replaces the default one, so even the
  // Ignore Raycast layer can be reached.
  EXPECT_EQ(m_World->OverlapPoint({12.0f, 0.0f}, LayerMask::Everything()), m_Hidden);
}

TEST_F(Physics2DQueriesTest, OverlapsFindShapesSortedByCreationAndRespectTheCap) {
  // The circle spans x = 0.4 to 3.6, so it meets the box's side at x = 1 and the disc's edge at x
  // = 3.5. With radius 0.5 it spans 1.5 to 2.5 and falls into the gap.
  EXPECT_EQ(m_World->OverlapCircleAll({2.0f, 0.0f}, 1.6f),
            (std::vector<Collider2D*>{m_Box, m_Trigger}));
  EXPECT_EQ(m_World->OverlapCircle({2.0f, 0.0f}, 1.6f), m_Box) << "the earliest made";
  EXPECT_TRUE(m_World->OverlapCircleAll({2.0f, 0.0f}, 0.5f).empty());
  std::array<Collider2D*, 1> one{};
  // The result counts the entries written, not the shapes found: two overlap, but the buffer has
  // room for one.
  EXPECT_EQ(m_World->OverlapCircleNonAlloc({2.0f, 0.0f}, 1.6f, one), 1);
  EXPECT_EQ(one[0], m_Box);

  // A thin upright box between the shapes reaches only one above it; turned 90 degrees it lies
  // along the row instead.
  SceneObject& high = Make("High", {2.0f, 3.0f});
  // High's lower side is at y = 2.5 (3 - 0.5), exactly where the upright query box ends (0 + 5 /
  // 2), so this match rests on touching being counted as overlap.
  Collider2D& highBox = Box(high, {1.0f, 1.0f});
  EXPECT_EQ(m_World->OverlapBoxAll({2.0f, 0.0f}, {0.2f, 5.0f}, 0.0f),
            (std::vector<Collider2D*>{&highBox}));
  // Turned, the query box covers x = -0.5 to 4.5 and only 0.1 above and below the row, clear of
  // High and of Layered, which begins at x = 7.5.
  EXPECT_EQ(m_World->OverlapBoxAll({2.0f, 0.0f}, {0.2f, 5.0f}, 90.0f),
            (std::vector<Collider2D*>{m_Box, m_Trigger}));
  std::array<Collider2D*, 1> first{};
  EXPECT_EQ(m_World->OverlapBoxNonAlloc({2.0f, 0.0f}, {0.2f, 5.0f}, 90.0f, first), 1);
  EXPECT_EQ(first[0], m_Box) << "the cap keeps the earliest made";
  std::array<Collider2D*, 4> all{};
  EXPECT_EQ(m_World->OverlapBoxNonAlloc({2.0f, 0.0f}, {0.2f, 5.0f}, 90.0f, all), 2);
  EXPECT_EQ(all[1], m_Trigger);
}

TEST_F(Physics2DQueriesTest, EachColliderIsHitOnceEvenWithManyPieces) {
  SceneObject& comb = Make("Comb", {0.0f, 5.0f});
  PolygonCollider2D& polygon = *comb.AddComponent<PolygonCollider2D>();
  // A base one unit high with three teeth rising to y = 3. Placed at y = 5, the comb stands clear
  // of the row.
  polygon.SetPoints(std::vector<glm::vec2>{{0, 0},
                                           {5, 0},
                                           {5, 3},
                                           {4, 3},
                                           {4, 1},
                                           {3, 1},
                                           {3, 3},
                                           {2, 3},
                                           {2, 1},
                                           {1, 1},
                                           {1, 3},
                                           {0, 3}});
  // With a single shape the test would prove nothing about merging hits, so it stops here.
  ASSERT_GT(polygon.shapeCount(), 1);
  // At y = 7.5 the ray runs above the base (top at y = 6) and through the teeth, which enter at x
  // = 0, 2 and 4.
  const auto hits = m_World->RaycastAll({-1.0f, 7.5f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_EQ(hits.size(), 1u) << "three teeth, one collider";
  EXPECT_NEAR(hits[0].point.x, 0.0f, 1e-4f) << "its nearest tooth";
}

}  // namespace
}  // namespace platform::testing
