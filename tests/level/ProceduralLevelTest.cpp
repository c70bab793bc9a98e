/// @file Level setups: heights, validity, the choice of chunks and sections, the platforms'
/// placement, power-ups, pre-built levels, and what one generation must not leave to the next.
#include "LevelFixture.h"

#include "level/generation/BonusLevel.h"
#include "level/generation/GenerationView.h"
#include "level/generation/HorizontalLevel.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace leveltest {
namespace {

class ProceduralLevelTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    m_Manager = &Manager();
  }

  /// Builds `setup` at `index`; fails the test when nothing was built.
  LevelData& Generated(const std::shared_ptr<ProceduralLevel>& setup, int index = 3, bool restarted = false) {
    LevelData* level = Build(setup, index, restarted);
    EXPECT_NE(level, nullptr);
    return *level;
  }

  /// The goal zone's lower edge: the level top less the goal height.
  float GoalZone() const { return static_cast<float>(m_Manager->m_CurrentLevelTop() - m_Manager->m_GoalHeight); }

  LevelManager* m_Manager = nullptr;
};

TEST_F(ProceduralLevelTest, LevelHeightGrowsWithTheIndexUpToTheMaximum) {
  ProceduralLevel setup;
  setup.m_BaseLevelHeight = 50;
  setup.m_ExtraHeightPerLevel = 10;
  setup.m_AddedLevelHeight = 5;
  const std::pair<int, int> cases[] = {{-4, 65}, {0, 65}, {1, 65}, {7, 125}, {20, 255}, {40, 255}};
  for (const auto& [index, height] : cases) EXPECT_EQ(setup.GetLevelHeight(index, 20), height) << index;

  BonusLevel bonus;
  bonus.m_LevelHeight.m_MinMaxValue = {40.0f, 80.0f};
  bonus.m_LevelHeight.m_MinMaxRequirement = {10.0f, 50.0f};
  const std::pair<int, int> bonusCases[] = {{0, 40}, {11, 41}, {30, 60}, {200, 80}};
  for (const auto& [index, height] : bonusCases) EXPECT_EQ(bonus.GetLevelHeight(index, 20), height) << index;
}

// A setup's maximum of 0 is "no bound" and any other maximum bounds it, so -1 is valid nowhere;
// chunks and section rules read any maximum of 0 or less as no bound.
TEST_F(ProceduralLevelTest, ValidityBoundsOfSetupsChunksAndRules) {
  const struct {
    int min;
    int max;
    int level;
    bool setup;
    bool rules;
  } cases[] = {{0, 0, 500, true, true},  {5, 10, 4, false, false}, {5, 10, 5, true, true},
               {5, 10, 10, false, false}, {0, -1, 0, false, true},   {0, -1, 900, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ") at " << c.level);
    ProceduralLevel setup;
    setup.m_MinLevel = c.min;
    setup.m_MaxLevel = c.max;
    EXPECT_EQ(setup.IsValidLevel(c.level), c.setup);
    ProceduralSectionRules rules;
    rules.m_MinLevel = c.min;
    rules.m_MaxLevel = c.max;
    EXPECT_EQ(rules.IsValidFor(c.level), c.rules);

    // A chunk valid by the same bounds is the only candidate; an invalid one leaves the pool empty.
    PowerUpSpawnHook::ClearRequests();
    auto chunkSetup = Setup({Chunk("Only", 4.0f, c.min, c.max)});
    Generated(chunkSetup, c.level);
    EXPECT_EQ(PlacedChunks(*chunkSetup).empty(), !c.rules);
  }
}

// Chance 1: chunks only; chance 0: sections as long as rules exist.
TEST_F(ProceduralLevelTest, TheChunkChanceChoosesBetweenChunksAndSections) {
  for (const float chance : {1.0f, 0.0f}) {
    SCOPED_TRACE(chance);
    auto setup = Setup({Chunk("Rock", 6.0f)});
    setup->m_ProceduralPool = {Rules()};
    setup->m_ChunkSelectionChance = chance;
    Generated(setup);
    EXPECT_EQ(PlacedChunks(*setup).empty(), chance == 0.0f);
    EXPECT_EQ(PlacedPlatforms(*setup).empty(), chance == 1.0f);
    EXPECT_FALSE(setup->m_PlacedPieces.empty());
  }
}

// Chunks are stacked with their margins and stop before the goal zone; with no chunk twice in a
// row and a single chunk, the stack ends after one.
TEST_F(ProceduralLevelTest, ChunksStackBelowTheGoalZone) {
  auto setup = Setup({Chunk("Rock", 6.0f)});
  Generated(setup);
  const std::vector<ChunkData*> chunks = PlacedChunks(*setup);
  ASSERT_FALSE(chunks.empty());
  float expectedBottom = -10.0f;
  for (ChunkData* chunk : chunks) {
    EXPECT_NEAR(chunk->Bottom().y, expectedBottom, 1e-4f);
    EXPECT_LT(chunk->Top().y, GoalZone());
    expectedBottom += 6.0f + 1.0f;
  }
  EXPECT_GE(expectedBottom + 6.0f, GoalZone()) << "a further chunk would have fitted";

  auto once = Setup({Chunk("Rock", 6.0f)});
  once->m_NoSameChunkTwice = true;
  once->m_ForcedFirstChunk = Chunk("First", 3.0f);
  Generated(once);
  EXPECT_EQ(PlacedChunks(*once).size(), 2u) << "the forced first chunk, then the single pool chunk once";
}

// A platform at 0.9 X, 0.2 X wide, is moved to 0.85 X and the sideways direction flips.
TEST_F(ProceduralLevelTest, PlatformsKeepInsideTheView) {
  const float X = GenerationView::HalfWidth();
  auto setup = Setup({});
  auto rules = Rules();
  rules->m_GeneratorModel = Platform({0.2f * X, 1.0f});
  rules->m_MinMaxStartingXPos = {0.9f, 0.9f};
  rules->m_MinMaxSectionSize = {3, 3};
  setup->m_ProceduralPool = {rules};
  setup->m_ChunkSelectionChance = 0.0f;
  Generated(setup);
  const std::vector<Generator2D*> platforms = PlacedPlatforms(*setup);
  ASSERT_GE(platforms.size(), 2u);
  EXPECT_NEAR(platforms[0]->transform().position().x, 0.85f * X, 1e-4f);
  // The first steps right by 2 from 0.9 X and is pushed back too; the direction flips each time.
  EXPECT_NEAR(platforms[1]->transform().position().x, 0.85f * X, 1e-4f);
  for (Generator2D* platform : platforms) {
    EXPECT_LE(platform->transform().position().x + 0.1f * X, 0.95f * X + 1e-4f);
    EXPECT_GE(platform->transform().position().x - 0.1f * X, -0.95f * X - 1e-4f);
  }
}

// MORE_NODES every few units of height in an ordinary level; none in a bonus level, and none
// when the distance's minimum is 0.
TEST_F(ProceduralLevelTest, PowerUpsComeEveryFewUnitsExceptInBonusLevels) {
  const struct {
    bool bonus;
    IntRange distance;
    bool any;
  } cases[] = {{false, {8, 8}, true}, {true, {8, 8}, false}, {false, {0, 8}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bonus " << c.bonus << ", minimum " << c.distance.min);
    auto setup = Setup({});
    setup->m_ProceduralPool = {Rules()};
    setup->m_ChunkSelectionChance = 0.0f;
    setup->m_MinMaxPowerUpDistance = c.distance;
    setup->m_LevelSettings->isBonusLevel = c.bonus;
    Generated(setup);
    const std::vector<PowerUpRequest>& requests = PowerUpSpawnHook::Requests();
    EXPECT_EQ(!requests.empty(), c.any);
    float previous = -1000.0f;
    for (const PowerUpRequest& request : requests) {
      EXPECT_EQ(request.m_Type, EPowerUpType::MORE_NODES);
      EXPECT_GT(request.m_Position.y, previous + 1.0f) << "spread up the level";
      previous = request.m_Position.y;
    }
  }
}

// A checkpoint moved to a chunk edge takes the top of the first chunk reaching the height, plus
// the margin given; 0 above every chunk.
TEST_F(ProceduralLevelTest, CheckpointsMoveToTheTopOfTheChunkReachingThem) {
  auto setup = Setup({Chunk("Rock", 6.0f)});
  setup->m_ProceduralPool = {Rules()};
  setup->m_ChunkSelectionChance = 1.0f;
  Generated(setup);
  ASSERT_GE(PlacedChunks(*setup).size(), 2u);
  EXPECT_FLOAT_EQ(setup->GetChunkAtDistance(-9, 2.0f), -4.0f + 2.0f) << "the first chunk is -10 .. -4";
  EXPECT_FLOAT_EQ(setup->GetChunkAtDistance(-4, 0.5f), -3.5f);
  EXPECT_FLOAT_EQ(setup->GetChunkAtDistance(-3, 0.0f), 3.0f) << "the second is -3 .. 3";
  EXPECT_FLOAT_EQ(setup->GetChunkAtDistance(500, 2.0f), 0.0f);
}

// The pre-built path: logged, placed at the starting chunk height, its chunks recorded bottom
// first with the gaps between them; no power-ups.
TEST_F(ProceduralLevelTest, APreBuiltLevelIsPlacedWholeForItsIndex) {
  auto whole = platform::SceneObject::CreateTemplate("Whole");
  for (const float y : {12.0f, 0.0f}) {
    platform::SceneObject* part = whole->CreateChild(y > 0.0f ? "Upper" : "Lower");
    part->transform().SetLocalPosition({0.0f, y, 0.0f});
    ChunkData* chunk = part->AddComponent<ChunkData>();
    chunk->m_ChunkSize = 8.0f;
    chunk->m_CenterOffset = 4.0f;
  }
  auto setup = Setup({Chunk("Rock", 6.0f)});
  setup->m_MinLevel = 2;
  setup->m_ForcedLevelsPrefab = {TemplateAsset(), TemplateAsset(whole, "Test/Whole")};
  setup->m_MinMaxPowerUpDistance = {4, 4};

  platform::LogCapture log;
  Generated(setup, 3);
  EXPECT_TRUE(log.Contains(platform::LogLevel::INFO, "Instantiate Entire Level"));
  ASSERT_NE(setup->ForcedGeneratedLevel(), nullptr);
  EXPECT_NEAR(setup->ForcedGeneratedLevel()->transform().position().y, -10.0f, 1e-4f);
  ASSERT_EQ(setup->m_GeneratedChunks.size(), 2u);
  EXPECT_EQ(setup->m_GeneratedChunks[0].chunk->gameObject().GetName(), "Lower");
  EXPECT_FLOAT_EQ(setup->m_GeneratedChunks[0].margin, 4.0f) << "8 high at 0, the next at 12";
  EXPECT_FLOAT_EQ(setup->m_GeneratedChunks[1].margin, 0.0f);
  EXPECT_TRUE(PowerUpSpawnHook::Requests().empty());

  Generated(setup, 2);
  EXPECT_EQ(setup->ForcedGeneratedLevel(), nullptr) << "an empty entry builds normally";
  EXPECT_FALSE(PlacedChunks(*setup).empty());
}

// An index below the setup's minimum has no pre-built entry: the entry would be read at a
// negative place in the list.
TEST_F(ProceduralLevelTest, AnIndexBelowTheMinimumIsNeverPreBuilt) {
  auto setup = Setup({Chunk("Rock", 6.0f)});
  setup->m_MinLevel = 5;
  setup->m_ForcedLevelsPrefab = {Chunk("Whole", 6.0f)};
  for (const int index : {4, 0}) {
    m_Manager->m_LevelIndex = index;
    EXPECT_FALSE(setup->IsForcedLevel()) << index;
    EXPECT_EQ(setup->GetForcedLevel(), nullptr) << index;
  }
  m_Manager->m_LevelIndex = 5;
  EXPECT_TRUE(setup->IsForcedLevel());
}

// Pieces that climb nothing end the level instead of repeating for ever: a chunk 0 high with no
// margin, and a section whose platforms make no upward step.
TEST_F(ProceduralLevelTest, PiecesThatClimbNothingEndTheLevel) {
  auto flatChunks = Setup({Chunk("Flat", 0.0f)});
  flatChunks->m_MarginBetweenSections = {0, 0};
  auto flatRules = Rules();
  flatRules->m_MinMaxPlatformSize = {0.0f, 0.0f};
  flatRules->m_MinMaxYDistance = {0.0f, 0.0f};
  auto flatSections = Setup({});
  flatSections->m_ProceduralPool = {flatRules};
  flatSections->m_ChunkSelectionChance = 0.0f;
  flatSections->m_MarginBetweenSections = {0, 0};
  for (const auto& setup : {flatChunks, flatSections}) {
    platform::LogCapture log;
    Generated(setup);
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "climbed 0 units"));
    EXPECT_LE(setup->m_PlacedPieces.size(), 2u);
  }
}

// What a generation draws and leaves in the shared assets must not reach the next one: the
// rules' sideways direction, the last chunk (excluded from the first draw with no chunk twice in
// a row) and the last platform's obstacle draw (read by the pre-built path). Each level built
// by a setup that other levels used first equals the level built by a fresh copy of the setup.
TEST_F(ProceduralLevelTest, AGenerationForgetsWhatThePreviousOneLeft) {
  const std::vector<TemplateAsset> pool = {Chunk("A", 6.0f), Chunk("B", 6.0f), Chunk("C", 6.0f)};
  auto freshSetup = [&pool] {
    auto rules = Rules();
    rules->m_ChangeDirectionChance = 0.5f;
    rules->m_ObstacleSpawnChance = 0.5f;
    auto setup = Setup(pool);
    setup->m_ProceduralPool = {rules};
    setup->m_ChunkSelectionChance = 0.5f;
    setup->m_NoSameChunkTwice = true;
    return setup;
  };
  const std::shared_ptr<ProceduralLevel> used = freshSetup();
  for (int index = 3; index < 11; ++index) {
    SCOPED_TRACE(index);
    Generated(freshSetup(), index);
    const std::vector<PieceRecord> reference = LevelPieces::Collect(*m_Manager);
    // Another level leaves its own direction, chunk and obstacle draw behind.
    Generated(used, index + 40);
    used->m_ProceduralPool[0]->m_CurrentDirection = -1.0f;
    used->m_CurrentChunk = pool[static_cast<std::size_t>(index) % pool.size()];
    Generated(used, index, true);
    const std::vector<PieceRecord> again = LevelPieces::Collect(*m_Manager);
    EXPECT_EQ(LevelPieces::Hash(reference), LevelPieces::Hash(again)) << Describe(reference) << "---\n" << Describe(again);
  }

  // The pre-built path gives its pieces the procedural look unless this generation drew an
  // obstacle; none was drawn yet.
  ZoningManager* zoning = platform::SceneManager::CreateObject("Zoning")->AddComponent<ZoningManager>();
  zoning->m_ObstacleShape = std::make_shared<platform::SplineShapeProfile>();
  auto forced = freshSetup();
  forced->m_ForcedLevelsPrefab = {Chunk("Whole", 6.0f)};
  forced->m_ProceduralPool[0]->m_IsObstacle = true;
  Generated(forced, 0);
  ASSERT_NE(forced->ForcedGeneratedLevel(), nullptr);
  for (const platform::SplineShape* shape :
       forced->ForcedGeneratedLevel()->GetComponentsInChildren<platform::SplineShape>()) {
    EXPECT_NE(shape->m_Profile, zoning->m_ObstacleShape) << "a stale obstacle draw";
  }
}

// A sideways level lays its chunks from left to right, stops at the level's end, and puts its
// goal along x.
TEST_F(ProceduralLevelTest, ASidewaysLevelLaysChunksFromLeftToRight) {
  auto setup = std::make_shared<HorizontalLevel>();
  setup->m_BaseLevelHeight = 40;
  setup->m_ExtraHeightPerLevel = 0;
  setup->m_StartingLevelHeight = 0;
  setup->m_StartingChunkHeight = 5;
  setup->m_MinMaxPowerUpDistance = {0, 0};
  setup->m_MarginBetweenSections = {1, 1};
  setup->m_ChunkSelectionChance = 1.0f;
  setup->m_NoSameChunkTwice = false;
  TemplateAsset wide = Chunk("Wide", 6.0f);
  wide.Get()->GetComponent<ChunkData>()->m_XChunkSize = 8.0f;
  setup->m_ChunksPool = {wide};
  setup->m_LevelSettings = std::make_shared<LevelSettings>();
  setup->m_LevelSettings->m_GoalPrefab = GoalTemplate();
  LevelData& level = *Build(setup, 1);

  const std::vector<ChunkData*> chunks = PlacedChunks(*setup);
  ASSERT_GE(chunks.size(), 3u);
  float left = 5.0f;
  for (ChunkData* chunk : chunks) {
    EXPECT_NEAR(chunk->Left().x, left, 1e-4f);
    EXPECT_NEAR(chunk->transform().position().y, 0.0f, 1e-4f);
    EXPECT_LT(chunk->Right().x, 40.0f);
    left += 9.0f;
  }
  ASSERT_NE(level.GetGoal(), nullptr);
  EXPECT_NEAR(level.GetGoal()->transform().position().x, 40.0f, 1e-4f);
  EXPECT_NEAR(level.GetGoal()->transform().position().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace leveltest
