/// @file The level composer: hole counts and lengths of a side, the pieces it places from a
/// generator set, and the start and goal.
#include "LevelFixture.h"

#include "level/composition/LevelComposition.h"
#include "level/terrain/GeneratorSet.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numeric>

namespace leveltest {
namespace {

BoundarySettings Side(glm::vec2 holes, int maxHoles = 0, int maxGrounds = 0, bool regular = false) {
  BoundarySettings s;
  s.m_Size = 1.5f;
  s.m_HoleSize = holes;
  s.m_MaxHoles = maxHoles;
  s.m_MaxGrounds = maxGrounds;
  s.m_RegularHoles = regular;
  return s;
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

// The hole count range: FloorToInt(0.85 E / larger size) .. FloorToInt(0.85 E / smaller size).
TEST(BoundaryLayoutTest, HoleCountRangeFollowsTheSizesAndCaps) {
  struct Case {
    const char* what;
    BoundarySettings settings;
    int min, max;
    bool warned;
  };
  const Case cases[] = {
      {"E 20, holes 2 to 4", Side({2, 4}), 4, 8, false},
      {"reversed sizes read the same", Side({4, 2}), 4, 8, false},
      {"no holes", Side({0, 0}), 0, 0, false},
      {"capped at 6 holes", Side({2, 4}, 6), 4, 6, false},
      {"a cap below both", Side({2, 4}, 3), 3, 3, false},
      // One bound 0: without the fix 0.85 E / 0.001 gives 17000 holes.
      {"one size 0 takes the other", Side({0, 3}), 5, 5, true},
      {"one size negative too", Side({4, -1}), 4, 4, true},
  };
  for (const Case& c : cases) {
    platform::LogCapture log;
    int min = -1, max = -1;
    BoundaryLayout::HoleCountRange(c.settings, 20.0f, min, max, "floor");
    EXPECT_EQ(min, c.min) << c.what;
    EXPECT_EQ(max, c.max) << c.what;
    EXPECT_EQ(log.Contains(platform::LogLevel::WARNING, "one bound of 0 or less"), c.warned) << c.what;
  }
}

// Over many draws: pieces and holes never overrun the side, pieces are one more than holes
// without caps, regular sides fill it exactly, and no holes is one piece over the whole side.
TEST(BoundaryLayoutTest, PiecesAndHolesFitTheSide) {
  struct Case {
    const char* what;
    BoundarySettings settings;
    float extent;
  };
  const Case cases[] = {
      {"irregular 2 to 4 on 20", Side({2, 4}), 20.0f},
      {"regular 2 to 4 on 20", Side({2, 4}, 0, 0, true), 20.0f},
      // Many small holes leave less than the minimum piece long before the last piece: the
      // range [minimum, remaining] reverses, and a piece drawn from it would overrun.
      {"many small holes", Side({0.2f, 0.3f}), 20.0f},
      {"few long holes on a short side", Side({3, 5}), 9.0f},
      {"regular with many holes", Side({0.5f, 1.0f}, 0, 0, true), 30.0f},
  };
  for (const Case& c : cases) {
    for (int seed = 0; seed < 200; ++seed) {
      platform::Random::InitState(seed);
      const BoundaryLayout layout = BoundaryLayout::Make(c.settings, c.extent);
      SCOPED_TRACE(::testing::Message() << c.what << ", seed " << seed);
      ASSERT_GE(static_cast<int>(layout.holes.size()), layout.minHoles);
      ASSERT_LE(static_cast<int>(layout.holes.size()), layout.maxHoles);
      for (const float p : layout.pieces) ASSERT_GE(p, -1e-4f) << "no negative piece";
      for (const BoundaryLayout::Span& span : layout.spans) {
        ASSERT_GE(span.offset, -1e-4f);
        ASSERT_LE(span.offset + span.length, c.extent + 1e-3f) << "a piece overruns its side";
      }
      for (std::size_t i = 1; i < layout.spans.size(); ++i) {
        ASSERT_GE(layout.spans[i].offset, layout.spans[i - 1].offset + layout.spans[i - 1].length - 1e-4f) << "pieces overlap";
      }
      if (c.settings.m_RegularHoles) {
        ASSERT_EQ(layout.pieces.size(), layout.holes.size() + 1);
        for (const float hole : layout.holes) ASSERT_EQ(hole, layout.holes.front());
        for (const float p : layout.pieces) ASSERT_NEAR(p, layout.pieces.front(), 1e-5f);
        ASSERT_NEAR(Sum(layout.pieces) + Sum(layout.holes), c.extent, 1e-3f) << "regular holes fill the side exactly";
        ASSERT_FALSE(layout.startsWithHole);
      }
    }
  }
  platform::Random::InitState(1);
  const BoundaryLayout whole = BoundaryLayout::Make(Side({0, 0}), 20.0f);
  ASSERT_EQ(whole.spans.size(), 1u) << "hole sizes (0, 0): one piece";
  EXPECT_EQ(whole.spans[0].offset, 0.0f);
  EXPECT_EQ(whole.spans[0].length, 20.0f);
  for (int seed = 0; seed < 50; ++seed) {
    platform::Random::InitState(seed);
    const BoundaryLayout layout = BoundaryLayout::Make(Side({2, 4}), 20.0f);
    EXPECT_EQ(layout.plannedPieces, static_cast<int>(layout.holes.size()) + 1) << "seed " << seed << ": one more piece than holes";
    EXPECT_LE(static_cast<int>(layout.pieces.size()), layout.plannedPieces) << "seed " << seed;
  }
}

// One piece allowed and three holes: the side starts with hole 0, then the piece, and the rest
// of the side stays open.
TEST(BoundaryLayoutTest, OnePieceAfterTheFirstHole) {
  for (int seed = 0; seed < 50; ++seed) {
    platform::Random::InitState(seed);
    const BoundaryLayout layout = BoundaryLayout::Make(Side({2, 3}, 3, 1), 20.0f);
    ASSERT_EQ(layout.holes.size(), 3u);
    ASSERT_EQ(layout.spans.size(), 1u);
    EXPECT_TRUE(layout.startsWithHole);
    EXPECT_FLOAT_EQ(layout.spans[0].offset, layout.holes[0]);
    EXPECT_NEAR(layout.spans[0].length, 20.0f - Sum(layout.holes), 1e-4f);
  }
}

/// A composer 20 wide and 30 high from (-10, 0), with block generators for every kind.
class LevelCompositionTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    m_Set = std::make_shared<GeneratorSet>();
    m_Set->m_Floors = {GeneratorTemplate(Platform().m_Object, "Test/Floor")};
    m_Set->m_Walls = {GeneratorTemplate(Platform().m_Object, "Test/Wall")};
    m_Set->m_Ceilings = {GeneratorTemplate(Platform().m_Object, "Test/Ceiling")};
    m_Composer = platform::SceneManager::CreateObject("Composer")->AddComponent<LevelComposition>();
    m_Composer->m_GeneratorSet = m_Set;
    m_Composer->m_Bounds = {-10.0f, 0.0f, 20.0f, 30.0f};
    for (BoundarySettings* s : {&m_Composer->m_FloorSettings, &m_Composer->m_CeilingSettings,
                                &m_Composer->m_LeftWallSettings, &m_Composer->m_RightWallSettings}) {
      *s = Side({0, 0});
      s->m_Size = 2.0f;
    }
  }

  std::shared_ptr<GeneratorSet> m_Set;
  LevelComposition* m_Composer = nullptr;
};

// Sides without holes: one piece each along its band; an inactive side or a kind without
// templates adds nothing; a second Generate replaces the first's pieces.
TEST_F(LevelCompositionTest, EachSideIsABandAlongItsEdge) {
  m_Composer->m_RightWallSettings.m_Active = false;
  m_Set->m_Ceilings.clear();
  m_Composer->Generate();
  ASSERT_EQ(m_Composer->m_Floors.size(), 1u);
  EXPECT_TRUE(m_Composer->m_Ceilings.empty()) << "no ceiling template";
  ASSERT_EQ(m_Composer->m_Walls.size(), 1u) << "the right wall is off";
  Generator2D* floor = m_Composer->m_Floors[0].Get();
  EXPECT_EQ(floor->GetSize(), glm::vec2(20.0f, 2.0f));
  EXPECT_EQ(glm::vec2(floor->transform().position()), glm::vec2(0.0f, 1.0f));
  Generator2D* wall = m_Composer->m_Walls[0].Get();
  EXPECT_EQ(wall->GetSize(), glm::vec2(2.0f, 30.0f));
  EXPECT_EQ(glm::vec2(wall->transform().position()), glm::vec2(-9.0f, 15.0f));
  const CompositionRect inner = m_Composer->WorldWallMargins();
  EXPECT_EQ(inner.min, glm::vec2(-8.0f, 2.0f));
  EXPECT_EQ(inner.size, glm::vec2(18.0f, 26.0f)) << "the right wall is off: only the left and the two ends shrink it";
  m_Composer->Generate();
  platform::SceneManager::FlushDestroyed();
  EXPECT_EQ(m_Composer->m_Floors.size(), 1u);
  EXPECT_EQ(m_Composer->gameObject().ChildCount(), 4u) << "start, goal, floor, left wall";
  m_Composer->ClearLevel();
  platform::SceneManager::FlushDestroyed();
  EXPECT_TRUE(m_Composer->m_Floors.empty());
  EXPECT_EQ(m_Composer->gameObject().ChildCount(), 2u) << "the start and the goal stay";
}

// A floor with holes: its pieces lie on the bottom band at the spans the layout gives.
TEST_F(LevelCompositionTest, AFloorWithHolesIsPiecesOnItsBand) {
  m_Composer->m_FloorSettings = Side({2, 4});
  m_Composer->m_FloorSettings.m_Size = 2.0f;
  platform::Random::InitState(5);
  const BoundaryLayout expected = BoundaryLayout::Make(m_Composer->m_FloorSettings, 20.0f);
  platform::Random::InitState(5);
  m_Composer->GenerateBoundaries(m_Composer->m_FloorSettings, LevelComposition::LevelSides::BOTTOM);
  ASSERT_EQ(m_Composer->m_Floors.size(), expected.spans.size());
  for (std::size_t i = 0; i < expected.spans.size(); ++i) {
    Generator2D* piece = m_Composer->m_Floors[i].Get();
    EXPECT_NEAR(piece->transform().position().x, -10.0f + expected.spans[i].offset + expected.spans[i].length / 2, 1e-4f);
    EXPECT_NEAR(piece->transform().position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(piece->GetSize().x, expected.spans[i].length, 1e-4f);
  }
}

// Direction UP at distance 10: the start 5 below and the goal 5 above the centre (15), turned
// by at most 20 degrees either way; the other directions point where they say.
TEST_F(LevelCompositionTest, StartAndGoalFaceTheDirection) {
  using D = LevelComposition::LevelDirections;
  struct Case {
    D direction;
    float angle;
  };
  const Case cases[] = {{D::UP, 90}, {D::DOWN, 270}, {D::LEFT, 180}, {D::RIGHT, 0},
                        {D::UPLEFT, 135}, {D::DOWNLEFT, 225}, {D::DOWNRIGHT, 315}, {D::UPRIGHT, 45}};
  EXPECT_EQ(LevelComposition::DirectionAngle(static_cast<D>(42)), 0.0f) << "an unknown value";
  m_Composer->m_StartToGoalDistance = {10.0f, 10.0f};
  m_Composer->Generate();
  for (const Case& c : cases) {
    m_Composer->m_Direction = c.direction;
    for (int seed = 0; seed < 20; ++seed) {
      platform::Random::InitState(seed);
      m_Composer->PlaceStartAndGoal();
      const glm::vec2 start(m_Composer->m_Start->transform().position());
      const glm::vec2 goal(m_Composer->m_Goal->transform().position());
      EXPECT_NEAR(glm::length(goal - start), 10.0f, 1e-4f);
      const glm::vec2 mid = 0.5f * (start + goal);
      EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
      EXPECT_NEAR(mid.y, 15.0f, 1e-4f);
      const glm::vec2 u = glm::normalize(goal - start);
      const float off = std::acos(std::clamp(glm::dot(u, glm::vec2(std::cos(glm::radians(c.angle)), std::sin(glm::radians(c.angle)))), -1.0f, 1.0f));
      EXPECT_LE(glm::degrees(off), LevelComposition::c_StartToGoalAngle + 1e-3f) << c.angle;
    }
  }
}

}  // namespace
}  // namespace leveltest
