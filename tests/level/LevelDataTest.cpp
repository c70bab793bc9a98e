/// @file A level's start: its starting structure, goal and objective shape, darkness, object
/// spawners, looks and stars.
#include "LevelFixture.h"

#include "core/abtests/ABTestSet.h"
#include "level/data/PrefabSpawner.h"
#include "level/data/StartShapeEvolutionData.h"
#include "level/generation/HorizontalLevel.h"
#include "level/zoning/ZoningSet.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/ObjectFinder.h"
#include "structure/nodes/Ball.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace leveltest {
namespace {

class LevelDataTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    m_Manager = &Manager();
    if (auto balls = platform::Resources::LoadTemplate(c_BallManagerTemplate)) platform::Instantiate(*balls);
  }

  /// Nodes in the node manager's slots, goal nodes or not.
  static std::vector<Ball*> Nodes(bool goal) {
    std::vector<Ball*> nodes;
    const BallManager* balls = BallManager::Instance();
    for (const platform::Ref<Ball>& slot : balls->m_Balls) {
      if (!slot) continue;
      const bool isGoal = std::find(balls->m_GoalBalls.begin(), balls->m_GoalBalls.end(), slot->m_Index) !=
                          balls->m_GoalBalls.end();
      if (isGoal == goal) nodes.push_back(slot.Get());
    }
    return nodes;
  }

  /// A level template whose objective is two frozen nodes 1 above its centre.
  static TemplateAsset LevelWithObjective() {
    TemplateAsset level = LevelTemplate();
    auto objective = std::make_shared<StartingShapeData>();
    objective->m_Balls = {BallData(-1.0f, 1.0f, true), BallData(1.0f, 1.0f, true)};
    level.Get()->GetComponent<LevelData>()->m_ObjectiveShape = {glm::vec2(0.0f), objective};
    return level;
  }

  LevelManager* m_Manager = nullptr;
};

// With the growing starting structure the base upgrade's value picks the nodes (5 → the first 5
// and the last), built on the level root, which the load lowers by the step's height share; the
// goal stands at the level's top and the objective shape at the goal's height.
TEST_F(LevelDataTest, InitBuildsTheStartingStructureTheGoalAndTheObjective) {
  auto evolution = std::make_shared<StartShapeEvolutionData>();
  evolution->m_MaxShapeData = std::make_shared<StartingShapeData>();
  for (int i = 0; i < 8; ++i) evolution->m_MaxShapeData->m_Balls.push_back(BallData(0.0f, 0.4f + 1.2f * i, i == 0));
  evolution->m_Offset = {0.0f, 0.0f};
  evolution->m_HeightModifier = 0.5f;
  m_Manager->m_StartingNodesEvolutionData = evolution;
  LevelUpgrades::SetReader([](LevelUpgrades::Kind kind) {
    return kind == LevelUpgrades::Kind::BASE_STRUCTURE ? UpgradeReading{5.4f, 3} : UpgradeReading{1.0f, 2};
  });

  LevelData& level = *Build(Setup({}), 4, false, LevelWithObjective());
  EXPECT_TRUE(level.Initialized());
  // Step 3: the highest of the first three nodes is at 2.8, half of it lowers the level.
  EXPECT_NEAR(level.transform().position().y, -15.0f - 1.4f, 1e-4f);
  const std::vector<Ball*> structure = Nodes(false);
  ASSERT_EQ(structure.size(), 6u) << "value 5.4 rounds to 5: five nodes and the last";
  for (const Ball* node : structure) EXPECT_TRUE(node->m_IsConnected);

  ASSERT_NE(level.GetGoal(), nullptr);
  EXPECT_EQ(level.GetGoal()->transform().parent(), &level.transform());
  const float top = static_cast<float>(m_Manager->m_CurrentLevelTop());
  EXPECT_NEAR(level.GetGoal()->transform().position().y, top, 1e-4f);
  const std::vector<Ball*> objective = Nodes(true);
  ASSERT_EQ(objective.size(), 2u);
  for (const Ball* node : objective) EXPECT_NEAR(node->transform().position().y, top + 1.0f, 1e-3f);
  EXPECT_EQ(level.WorkersCount(), 3) << "income step 2: three workers";
  ASSERT_TRUE(level.WorkersSpawnPosition());
  EXPECT_NEAR(level.WorkersSpawnPosition()->y, -15.0f - 1.4f + 0.4f, 1e-4f) << "on the first starting node";
}

// A sideways level builds its objective along x at the goal, not at the goal's y (which is the
// start's height: linking to it there would win without building).
TEST_F(LevelDataTest, ASidewaysObjectiveStandsAtTheGoalAlongX) {
  auto setup = std::make_shared<HorizontalLevel>();
  setup->m_BaseLevelHeight = 30;
  setup->m_ExtraHeightPerLevel = 0;
  setup->m_StartingLevelHeight = 0;
  setup->m_MinMaxPowerUpDistance = {0, 0};
  setup->m_LevelSettings = std::make_shared<LevelSettings>();
  setup->m_LevelSettings->m_GoalPrefab = GoalTemplate();
  LevelData& level = *Build(setup, 2, false, LevelWithObjective());
  ASSERT_NE(level.GetGoal(), nullptr);
  EXPECT_NEAR(level.GetGoal()->transform().position().x, 30.0f, 1e-4f);
  const std::vector<Ball*> objective = Nodes(true);
  ASSERT_EQ(objective.size(), 2u);
  for (const Ball* node : objective) {
    EXPECT_NEAR(std::abs(node->transform().position().x - 30.0f), 1.0f, 1e-3f);
    EXPECT_NEAR(node->transform().position().y, 1.0f, 1e-3f);
  }
}

// What the level's spawners placed stands at the scene's top level but goes with the level: a
// replay must not leave one more copy behind each time.
TEST_F(LevelDataTest, SpawnedCopiesGoWithTheirLevel) {
  TemplateAsset level = LevelTemplate();
  auto lamp = platform::SceneObject::CreateTemplate("Lamp");
  for (const bool destroySpawner : {false, true}) {
    platform::SceneObject* at = level.Get()->CreateChild(destroySpawner ? "OnceSpawner" : "Spawner");
    at->transform().SetLocalPosition({2.0f, 3.0f, 0.0f});
    PrefabSpawner* spawner = at->AddComponent<PrefabSpawner>();
    spawner->m_Prefab = TemplateAsset(lamp, "Test/Lamp");
    spawner->m_DestroyOnSpawn = destroySpawner;
  }
  auto countLamps = [] {
    int lamps = 0;
    for (const platform::Transform* tr : platform::FindObjectsOfType<platform::Transform>()) {
      if (tr->gameObject().GetName() == "Lamp") {
        ++lamps;
        EXPECT_EQ(tr->parent(), nullptr) << "at the scene's top level";
        EXPECT_NEAR(tr->position().y, -12.0f, 1e-4f);
      }
    }
    return lamps;
  };
  std::shared_ptr<ProceduralLevel> setup = Setup({});
  LevelData* built = Build(setup, 1, false, level);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(countLamps(), 2);
  EXPECT_EQ(built->SpawnedObjects().size(), 2u);
  for (int replay = 0; replay < 3; ++replay) {
    Build(setup, 1, true, level);
    RunFrames(1);
    EXPECT_EQ(countLamps(), 2) << "replay " << replay;
  }
}

// The A/B setting's period decides darkness over the level's own flag: (index + 1) a multiple of
// the period; 0 or 1 darkens every level.
TEST_F(LevelDataTest, DarknessFollowsTheTestPeriodOrTheLevel) {
  const struct {
    bool active;
    int every;
    bool levelDark;
    int index;
    bool dark;
  } cases[] = {{false, 0, true, 3, true},  {false, 0, false, 3, false}, {true, 3, false, 2, true},
               {true, 3, true, 3, false},  {true, 3, false, 5, true},   {true, 0, false, 4, true},
               {true, 1, false, 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "every " << c.every << ", index " << c.index);
    auto set = std::make_shared<ABTestSet>();
    set->m_DarknessEveryLevel = {c.active, c.every};
    ABTestManager::m_CurrentTest = set;
    TemplateAsset level = LevelTemplate();
    level.Get()->GetComponent<LevelData>()->m_IsDark = c.levelDark;
    Build(Setup({}), c.index, false, level);
    EXPECT_EQ(Darkness::Enabled(), c.dark);
  }
}

TEST_F(LevelDataTest, LooksAndStars) {
  LevelData& level = *Build(Setup({}), 0);
  for (int i = 0; i < 2; ++i) {
    platform::SceneObject* piece = platform::SceneManager::CreateObject("Piece", &level.transform());
    piece->AddComponent<platform::SplineShape>();
  }
  ZoningSet set;
  set.m_ProceduralSpriteshape = std::make_shared<platform::SplineShapeProfile>();
  set.m_ManualSpriteshape = std::make_shared<platform::SplineShapeProfile>();
  level.SetZoning(set);
  ASSERT_EQ(level.m_AllShapes.size(), 2u);
  EXPECT_EQ(level.m_AllShapes[0]->m_Profile, set.m_ProceduralSpriteshape);
  EXPECT_EQ(level.m_AllShapes[1]->m_Profile, set.m_ManualSpriteshape);
  level.SetSpriteShapes(set.m_ManualSpriteshape);
  for (const auto& shape : level.m_AllShapes) EXPECT_EQ(shape->m_Profile, set.m_ManualSpriteshape);

  level.m_ThreeStarsScore = 10;
  level.m_TwoStarsScore = 20;
  level.m_OneStarScore = 5;
  const std::pair<int, int> stars[] = {{0, 3}, {10, 3}, {11, 2}, {20, 2}, {21, 1}, {500, 1}};
  for (const auto& [score, earned] : stars) EXPECT_EQ(level.EarnedStars(score), earned) << score;
}

}  // namespace
}  // namespace leveltest
