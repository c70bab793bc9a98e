/// @file Building levels as the load does: heights and checkpoint spacing, and the same level
/// for the same index whatever was built before, in this process or another; the shipped
/// content over levels 0 to 200 of every list.
#include "LevelFixture.h"
#include "support/ChildRun.h"

#include "level/zoning/ZoningSet.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/SplineShapeProfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace leveltest {
namespace {

class LevelGenerationTest : public LevelFixture {};

// The level's height is snapped down to the snapping step; the checkpoint spacing is the level
// height shared evenly among as many whole spacings as fit, snapped again.
TEST_F(LevelGenerationTest, HeightsAndCheckpointSpacingAreSnapped) {
  const struct {
    int base;
    int checkpoint;
    int added;
    int height;
    int spacing;
  } cases[] = {{100, 30, 0, 100, 30}, {100, 40, 0, 100, 50}, {103, 30, 0, 100, 30}, {100, 25, 5, 100, 30},
               {20, 30, 0, 20, 20}};
  LevelManager& manager = Manager();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.base << " high, checkpoints " << c.checkpoint);
    manager.m_CheckpointHeight = c.checkpoint;
    auto setup = Setup({});
    setup->m_BaseLevelHeight = c.base;
    setup->m_AddedCheckpointHeight = c.added;
    Build(setup, 0);
    EXPECT_EQ(manager.m_CurrentLevelHeight, c.height);
    EXPECT_EQ(manager.m_LevelCheckpointSize, c.spacing);
    EXPECT_EQ(manager.m_CurrentLevelTop(), -15 + c.height);
    EXPECT_EQ(manager.StartingLevelHeight(), -15);
  }
}

// Authored values that would divide by zero or give no spacing build a level all the same: a
// snapping step of 0 snaps to whole units, a level lower than its spacing has one stretch.
TEST_F(LevelGenerationTest, BadHeightSettingsStillBuildALevel) {
  LevelManager& manager = Manager();
  manager.m_CheckpointHeightSnapping = 0;
  manager.m_CheckpointHeight = 0;
  auto setup = Setup({});
  setup->m_BaseLevelHeight = 33;
  platform::LogCapture log;
  ASSERT_NE(Build(setup, 0), nullptr);
  EXPECT_EQ(manager.m_CurrentLevelHeight, 33);
  EXPECT_EQ(manager.m_LevelCheckpointSize, 33);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "no checkpoint before the goal"));
}

// Levels i, i+1, i again and i restarted give the same records: nothing an earlier build drew or
// left behind reaches a later one.
TEST_F(LevelGenerationTest, TheSameIndexBuildsTheSameLevelWhateverCameBefore) {
  ShippedScene();
  LevelManager& manager = *LevelManager::Instance();
  for (const int list : {0, 1, 2}) {
    for (const int index : {0, 3, 12, 47, 130}) {
      SCOPED_TRACE(::testing::Message() << "list " << list << ", level " << index);
      ASSERT_NE(BuildShipped(index, list), nullptr);
      const std::vector<PieceRecord> first = LevelPieces::Collect(manager);
      ASSERT_NE(BuildShipped(index + 1, list), nullptr);
      const std::uint64_t next = LevelPieces::LevelHash(manager);
      ASSERT_NE(BuildShipped(index, list), nullptr);
      const std::vector<PieceRecord> again = LevelPieces::Collect(manager);
      ASSERT_NE(BuildShipped(index, list, true), nullptr);
      const std::vector<PieceRecord> restarted = LevelPieces::Collect(manager);
      EXPECT_GE(first.size(), 3u) << "the level, a piece, the goal at least";
      EXPECT_EQ(LevelPieces::Hash(first), LevelPieces::Hash(again)) << Describe(first) << "---\n" << Describe(again);
      EXPECT_EQ(LevelPieces::Hash(first), LevelPieces::Hash(restarted)) << Describe(restarted);
      EXPECT_NE(LevelPieces::Hash(first), next) << "the next level is another level";
    }
  }
}

// A new level draws its zoning (and a level's own zoning set) while a replay does not; none of
// those draws may shift what the level's pieces draw.
TEST_F(LevelGenerationTest, ZoningDrawsDoNotShiftTheLevelsDraws) {
  Manager();
  ZoningManager* zoning = platform::SceneManager::CreateObject("Zoning")->AddComponent<ZoningManager>();
  for (int i = 0; i < 3; ++i) {
    auto set = std::make_shared<ZoningSet>();
    set->m_ProceduralSpriteshape = std::make_shared<platform::SplineShapeProfile>();
    zoning->m_AllZoningSets.push_back(set);
  }
  auto setup = Setup({Chunk("A", 5.0f), Chunk("B", 7.0f), Chunk("C", 4.0f)});
  setup->m_ProceduralPool = {Rules()};
  setup->m_ChunkSelectionChance = 0.5f;
  setup->m_MinMaxPowerUpDistance = {6, 9};
  setup->m_LevelSettings->m_LevelZoningSet = {zoning->m_AllZoningSets[0], zoning->m_AllZoningSets[2]};

  Build(setup, 9);
  const std::vector<PieceRecord> fresh = LevelPieces::Collect(*LevelManager::Instance());
  // Something else draws from the engine's generator between the two builds.
  for (int i = 0; i < 17; ++i) platform::Random::value();
  Build(setup, 9, true);
  const std::vector<PieceRecord> replayed = LevelPieces::Collect(*LevelManager::Instance());
  EXPECT_EQ(LevelPieces::Hash(fresh), LevelPieces::Hash(replayed)) << Describe(fresh) << "---\n" << Describe(replayed);
}

// The level is laid out for the designed view at the reference aspect: a camera of another
// shape (a wide window, a tall phone) changes nothing.
TEST_F(LevelGenerationTest, TheWindowsShapeDoesNotChangeTheLevel) {
  ShippedScene();
  LevelManager& manager = *LevelManager::Instance();
  ASSERT_NE(BuildShipped(33, 2), nullptr);
  const std::uint64_t reference = LevelPieces::LevelHash(manager);
  platform::SceneObject* object = platform::SceneManager::CreateObject("Main Camera");
  object->SetTag("MainCamera");
  platform::Camera* camera = object->AddComponent<platform::Camera>();
  for (const glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(720, 1560)}) {
    platform::Camera::SetScreenSize(screen);
    camera->m_OrthographicSize = 12.0f;
    ASSERT_NE(BuildShipped(33, 2), nullptr);
    EXPECT_EQ(LevelPieces::LevelHash(manager), reference) << screen.x << "x" << screen.y;
  }
  platform::Camera::SetScreenSize({540, 960});
}

// Every shipped level of every list from 0 to 200 is built (the generation ends), keeps its
// pieces below the goal zone and about the view's width, and has its goal.
TEST_F(LevelGenerationTest, EveryShippedLevelKeepsBelowTheGoalZone) {
  ShippedScene();
  LevelManager& manager = *LevelManager::Instance();
  // The view's half-width is 4.5; walls and shelves reach in from a few units beyond it.
  const float X = 10.0f;
  for (const int list : {0, 1, 2}) {
    for (int index = 0; index <= 200; ++index) {
      SCOPED_TRACE(::testing::Message() << "list " << list << ", level " << index);
      LevelData* level = BuildShipped(index, list);
      ASSERT_NE(level, nullptr);
      ASSERT_TRUE(level->Initialized());
      ASSERT_NE(level->GetGoal(), nullptr);
      const float zone = static_cast<float>(manager.m_CurrentLevelTop() - manager.m_GoalHeight);
      const auto* setup = static_cast<const ProceduralLevel*>(manager.m_LevelSetup.get());
      ASSERT_FALSE(setup->m_PlacedPieces.empty());
      for (const PlacedPiece& piece : setup->m_PlacedPieces) {
        ASSERT_TRUE(piece.object);
        for (const platform::PolygonCollider2D* collider :
             piece.object->GetComponentsInChildren<platform::PolygonCollider2D>()) {
          const platform::Transform& tr = collider->transform();
          for (const glm::vec2 point : collider->points()) {
            const glm::vec3 at = tr.TransformPoint({point.x, point.y, 0.0f});
            ASSERT_LT(at.y, zone) << piece.templatePath << " reaches into the goal zone";
            ASSERT_LT(std::abs(at.x), X) << piece.templatePath;
          }
        }
      }
    }
  }
}

// Run by the next test in a child process: prints the hash of a few levels of every list.
TEST_F(LevelGenerationTest, DISABLED_PrintLevelHashes) {
  ShippedScene();
  for (const int list : {0, 1, 2}) {
    for (const int index : {0, 9, 44, 160}) {
      if (BuildShipped(index, list) == nullptr) continue;
      std::printf("level hash %d/%d: %016llx\n", list, index,
                  static_cast<unsigned long long>(LevelPieces::LevelHash(*LevelManager::Instance())));
    }
  }
}

// The records hold nothing of where objects lie in memory: another process, with other
// addresses, builds the same levels.
TEST_F(LevelGenerationTest, AnotherProcessBuildsTheSameLevels) {
  const std::optional<std::string> child =
      platform::testing::RunTestInChildProcess("LevelGenerationTest.DISABLED_PrintLevelHashes");
  ASSERT_TRUE(child) << "cannot run this test program again";
  ShippedScene();
  for (const int list : {0, 1, 2}) {
    for (const int index : {0, 9, 44, 160}) {
      ASSERT_NE(BuildShipped(index, list), nullptr);
      char line[96];
      std::snprintf(line, sizeof(line), "level hash %d/%d: %016llx\n", list, index,
                    static_cast<unsigned long long>(LevelPieces::LevelHash(*LevelManager::Instance())));
      EXPECT_NE(child->find(line), std::string::npos) << "this process: " << line << "the other printed:\n" << *child;
    }
  }
}

}  // namespace
}  // namespace leveltest
