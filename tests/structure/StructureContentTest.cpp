/*
 * Builds small towers from the shipped node templates and measures whether they stand, sway or
 * fall. Use() selects a template and makes the floor and manager, Place() adds one node and joins
 * it to its neighbours, and Tower() repeats Place() with pauses, lets the result settle and fills
 * a TowerReport. Use() must run before any Place(), and again after the engine globals are reset,
 * because m_Manager and m_Placed point into the scene. The limits in the tests are about
 * behaviour, such as no broken link or a top that has dropped by more than 1.
 */
#include "StructureFixture.h"

#include "platform/physics/PhysicsTypes.h"
#include "structure/links/FixedJointLink.h"
#include "structure/links/RopeLink.h"
#include "structure/links/SpringJointLink.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace structuretest {
namespace {

/// How a tower of shipped nodes fared.
struct TowerReport {
  int links = 0;          // primary links made
  int broken = 0;         // of them, broken or gone
  float builtTop = 0.0f;  // the top node's height when placed
  // Starts from 0, so a tower lying entirely below y = 0 still reports 0.
  float top = 0.0f;       // the highest node now
  float sway = 0.0f;      // the largest sideways move of the top node seen
};

/// Builds towers from the shipped templates the way placement will: each new node joined to
/// the (up to five) nearest placed nodes within reach, nearest first.
class StructureContentTest : public StructureFixture {
 protected:
  // Both bounds are squared distances, which spares a root: reach is about 4.92, and nodes closer
  // than 1 are not joined. A neighbour 1.3 below gives 1.69 and passes.
  static constexpr float c_ReachSqr = 24.25f;
  static constexpr float c_MinSqr = 1.0f;

  void SetUp() override {
    // The base goes first: it resets the layer names and creates m_World, which the project
    // settings are then applied to.
    StructureFixture::SetUp();
    platform::RegisterPhysicsTypes();
    ASSERT_TRUE(m_World->ApplyProjectSettings());
  }

  void TearDown() override {
    StructureFixture::TearDown();
    // Layer names are global and outlive the world, so they are reset for the next test.
    platform::LayerMask::ResetLayerNames();
  }

  void Use(const std::string& nodeTemplate) {
    // Pointers and counts from an earlier tower must not carry over: the old nodes may be gone,
    // and m_MadeLinks feeds the broken count.
    m_Placed.clear();
    m_MadeLinks = 0;
    Ground(-0.35f);
    const TemplateAsset node = TemplateAsset::Load(nodeTemplate);
    ASSERT_TRUE(node) << nodeTemplate;
    m_Manager = &Manager(node.m_Object);
  }

  /// A node validated into the structure at (x, y); a base node is frozen and links nothing.
  Ball& Place(float x, float y, bool base = false) {
    Ball& ball = *m_Manager->GetBall(m_Manager->CreateBall({x, y, 0.0f}, true, false, base));
    std::vector<std::pair<float, Ball*>> candidates;
    // Distances use where the placed nodes are now, so a tower that has sagged or leaned can offer
    // different neighbours. The new node is not in m_Placed yet.
    for (Ball* other : m_Placed) {
      const glm::vec2 d = glm::vec2(other->transform().position()) - glm::vec2(x, y);
      const float q = glm::dot(d, d);
      if (q >= c_MinSqr && q <= c_ReachSqr) candidates.emplace_back(q, other);
    }
    // Nodes at equal distance stay in placement order, so the same tower gets the same links on
    // each run.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // In a tower two wide, a node in row 3 has six nodes in reach, with squares of about 1.69,
    // 3.94, 6.76, 9.01, 15.21 and 17.46. The last, the base node diagonally below, is dropped.
    if (candidates.size() > 5) candidates.resize(5);
    ball.RB()->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
    ball.EnableCollider(true);
    if (base) ball.Freeze(true, true);
    for (const auto& [q, other] : candidates) Join(ball, *other);
    // Counts one per join, matching the single primary link of each pair, so Tower() can tell how
    // many have vanished.
    m_MadeLinks += static_cast<int>(candidates.size());
    ball.OnPlacement();
    m_Placed.push_back(&ball);
    return ball;
  }

  /// A tower `columns` wide (1.5 apart) and `rows` high (1.3 apart) on a frozen base row, one
  /// node every `pause` seconds; nudged 2 cm off true so it can bend.
  TowerReport Tower(int columns, int rows, float pause, float settle, glm::vec2 push = {}) {
    TowerReport report;
    // Centres the tower on x = 0: two columns stand at -0.75 and 0.75, a single one at 0.
    const float left = -0.75f * static_cast<float>(columns - 1);
    for (int c = 0; c < columns; ++c) Place(left + 1.5f * static_cast<float>(c), 0.0f, true);
    Ball* top = nullptr;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        // A fixed pattern from -0.02 to 0.02 instead of random numbers, so runs repeat. Row 1,
        // column 1 gives 10 % 5 - 2 = -2, so -0.02; row 2, column 0 gives 14 % 5 - 2 = 2, so 0.02.
        const float nudge = ((r * 7 + c * 3) % 5 - 2) * 0.01f;
        top = &Place(left + 1.5f * static_cast<float>(c) + nudge, 1.3f * static_cast<float>(r));
        // Each node's weight acts on the tower before the next one arrives.
        RunSeconds(pause);
      }
    }
    // Read after the last pause, so the first sag is already included. Needs at least one row and
    // one column, otherwise top is null.
    report.builtTop = top->transform().position().y;
    const platform::Ref<Ball> topRef(top);
    const float startX = top->transform().position().x;
    if (push != glm::vec2(0.0f)) top->RB()->AddForce(push, platform::ForceMode2D::IMPULSE);
    // Steps one at a time to catch the largest sway on the way, not just the final offset. If the
    // top node is destroyed, the value reached so far stands.
    for (int step = 0; step < static_cast<int>(settle / c_Step); ++step) {
      Steps(1);
      if (Ball* alive = topRef.Get()) {
        report.sway = std::max(report.sway, std::fabs(alive->transform().position().x - startX));
      }
    }
    // The manager's slots are Refs that read as null once a node is gone, which the raw pointers
    // in m_Placed cannot show.
    for (const platform::Ref<Ball>& slot : m_Manager->m_Balls) {
      const Ball* ball = slot.Get();
      if (ball == nullptr) continue;
      report.top = std::max(report.top, ball->transform().position().y);
      for (const platform::Ref<Link>& record : ball->m_Links) {
        const Link* link = record.Get();
        // Each join leaves a record on both nodes; counting primaries alone avoids counting it
        // twice.
        if (link != nullptr && link->IsPrimary()) {
          ++report.links;
          if (link->IsLinkDestroyed()) ++report.broken;
        }
      }
    }
    // Adds links that vanished along with their records. With 20 made and 18 found, one of them
    // marked destroyed, the result is 1 + 2 = 3.
    report.broken += m_MadeLinks - report.links;
    return report;
  }

  BallManager* m_Manager = nullptr;
  std::vector<Ball*> m_Placed;
  int m_MadeLinks = 0;
};

TEST_F(StructureContentTest, EveryShippedTemplateLoadsCleanly) {
  platform::LogCapture log;
  for (const char* path :
       {"Structure/Node", "Structure/NodeRigid", "Structure/NodeRope", "Structure/Links/SpringLink",
        "Structure/Links/RigidLink", "Structure/Links/RopeLink", "Structure/Links/LinkPreview",
        "Structure/Effects/Smoke", "Structure/Effects/LinkBreak"}) {
    EXPECT_TRUE(TemplateAsset::Load(path)) << path;
  }
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0);
  EXPECT_EQ(log.Count(platform::LogLevel::ERROR), 0);
  // Puts the text of each captured line into the test output, since the counts alone would not
  // name the fault.
  for (const platform::LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(StructureContentTest, TheShippedNodeLinksWithSpringsAndTheOthersAreAuthoredAlternatives) {
  // Each row expects exactly one kind, and the false flags are checked too, so a template carrying
  // a second link component fails.
  struct KindCase {
    const char* node;
    bool spring;
    bool rigid;
    bool rope;
  };
  for (const KindCase& c : {KindCase{"Structure/Node", true, false, false},
                            KindCase{"Structure/NodeRigid", false, true, false},
                            KindCase{"Structure/NodeRope", false, false, true}}) {
    SCOPED_TRACE(c.node);
    const TemplateAsset node = TemplateAsset::Load(c.node);
    ASSERT_TRUE(node);
    const Ball* ball = node.Get()->GetComponent<Ball>();
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->m_LinkPrefab);
    const platform::SceneObject& link = *ball->m_LinkPrefab.Get();
    EXPECT_EQ(link.GetComponent<SpringJointLink>() != nullptr, c.spring);
    EXPECT_EQ(link.GetComponent<FixedJointLink>() != nullptr, c.rigid);
    EXPECT_EQ(link.GetComponent<RopeLink>() != nullptr, c.rope);
    EXPECT_EQ(node.Get()->GetLayer(), platform::LayerMask::NameToLayer("Node"));
    EXPECT_EQ(link.GetLayer(), platform::LayerMask::NameToLayer("Link"));
  }
}

struct TowerCase {
  std::string name;
  const char* node;
  int columns;
  int rows;
};

// Nodes 1.3 apart in height, 1.5 across, one every 0.3 s, then 5 s to settle.
TEST_F(StructureContentTest, ShortTowersHold) {
  const std::vector<TowerCase> cases = {
      {"spring, 2 wide, 4 high", "Structure/Node", 2, 4},
      {"spring, 2 wide, 8 high", "Structure/Node", 2, 8},
      {"rigid, 2 wide, 4 high", "Structure/NodeRigid", 2, 4},
      {"rigid, 2 wide, 12 high: welded into one piece", "Structure/NodeRigid", 2, 12},
  };
  for (const TowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the last tower and its floor before Use() makes new ones; the other way round would
    // destroy the new manager.
    platform::Engine::ResetGlobals();
    Use(c.node);
    const TowerReport report = Tower(c.columns, c.rows, 0.3f, 5.0f);
    EXPECT_EQ(report.broken, 0);
    // The top may sink at most 0.1 below its height just after building, so a tower that slumps
    // without breaking a link fails as well.
    EXPECT_GT(report.top, report.builtTop - 0.1f);
  }
}

TEST_F(StructureContentTest, TallThinSpringTowersBendAndFail) {
  const std::vector<TowerCase> cases = {
      {"spring, 2 wide, 12 high", "Structure/Node", 2, 12},
      {"spring, 1 wide, 10 high", "Structure/Node", 1, 10},
  };
  for (const TowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    Use(c.node);
    const TowerReport report = Tower(c.columns, c.rows, 0.3f, 5.0f);
    EXPECT_GT(report.broken, 0) << "links fail under the weight";
    EXPECT_LT(report.top, report.builtTop - 1.0f) << "and the tower comes down";
  }
}

TEST_F(StructureContentTest, TheThreeKindsFeelDifferentUnderTheSamePush) {
  // A sideways kick on the top of a short tower: steel does not give, springs sway and settle,
  // ropes cannot stand at all.
  Use("Structure/NodeRigid");
  // Size, timing and impulse are the same for all three towers, so the template is the only
  // difference between the reports.
  const TowerReport rigid = Tower(2, 4, 0.3f, 3.0f, {4.0f, 0.0f});
  platform::Engine::ResetGlobals();
  Use("Structure/Node");
  const TowerReport spring = Tower(2, 4, 0.3f, 3.0f, {4.0f, 0.0f});
  platform::Engine::ResetGlobals();
  Use("Structure/NodeRope");
  const TowerReport rope = Tower(2, 4, 0.3f, 3.0f, {4.0f, 0.0f});
  EXPECT_LT(rigid.sway, 0.02f);
  EXPECT_GT(spring.sway, 0.05f);
  EXPECT_EQ(spring.broken, 0);
  EXPECT_GT(spring.top, spring.builtTop - 0.1f) << "and springs back";
  EXPECT_LT(rope.top, rope.builtTop * 0.5f);
  EXPECT_EQ(rope.broken, 0) << "a rope folds rather than breaks";
}

TEST_F(StructureContentTest, ARopeHoldsANodeHungBetweenTwoAnchors) {
  Use("Structure/NodeRope");
  Place(-2.0f, 4.0f, true);
  Place(2.0f, 4.0f, true);
  // Placed midway and level with the anchors, 2 from each (square 4, within reach), so it joins
  // both and any sag shows as y below 4.
  Ball& hung = Place(0.0f, 4.0f);
  RunSeconds(5.0f);
  const glm::vec3 at = hung.transform().position();
  EXPECT_EQ(hung.m_Links.size(), 2u);
  for (const platform::Ref<Link>& link : hung.m_Links) EXPECT_FALSE(link->IsLinkDestroyed());
  EXPECT_LT(at.y, 4.0f) << "it sags";
  EXPECT_GT(at.y, 4.0f - 2.0f) << "within the ropes' length";
  // Equal ropes on both sides should keep it centred; a sideways drift would mean that one side
  // carries it differently.
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace structuretest
