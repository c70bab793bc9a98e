/// @file The progression's choice of template and setup for a level index, and the saved game.
#include "LevelFixture.h"

#include "level/generation/ExoticLevel.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

namespace leveltest {
namespace {

class ProgressionManagerTest : public LevelFixture {
 protected:
  /// Three lists of two setups ([0, 20) and [20, ...)) and two exotic levels; exotic levels
  /// from index 10 every 5; three templates.
  ProgressionManager& Progression() {
    ProgressionManager* progression =
        platform::SceneManager::CreateObject("Progression")->AddComponent<ProgressionManager>();
    m_Exotic = {std::make_shared<ExoticLevel>(), std::make_shared<ExoticLevel>()};
    for (int list = 0; list < 3; ++list) {
      auto early = std::make_shared<ProceduralLevel>();
      early->m_MaxLevel = 20;
      auto late = std::make_shared<ProceduralLevel>();
      late->m_MinLevel = 20;
      m_Early.push_back(early);
      m_Late.push_back(late);
      progression->m_LevelsPools.push_back({{early, late}, {m_Exotic[0], m_Exotic[1]}});
    }
    progression->m_FirstExoticLevelIndex = 10;
    progression->m_ExoticLevelCycle = 5;
    progression->m_AllLevels = {LevelTemplate(), LevelTemplate(), LevelTemplate()};
    return *progression;
  }

  std::vector<std::shared_ptr<ProceduralLevel>> m_Early;
  std::vector<std::shared_ptr<ProceduralLevel>> m_Late;
  std::vector<std::shared_ptr<ExoticLevel>> m_Exotic;
};

// Exotic levels come before the ordinary levels 10, 15, 20 ..., in list order: once one has been
// played (won or lost) the same index gives the ordinary level.
TEST_F(ProgressionManagerTest, ExoticLevelsComeInTurnEveryFewLevels) {
  ProgressionManager& progression = Progression();
  EXPECT_EQ(progression.GetCurrentLevel(0), m_Early[2]) << "the default list is the third";
  EXPECT_EQ(progression.GetCurrentLevel(9), m_Early[2]);
  EXPECT_EQ(progression.GetCurrentLevel(10), m_Exotic[0]);
  m_Exotic[0]->OnLevelFailed();
  EXPECT_EQ(progression.GameData().m_ExoticLevelIndex, 1);
  EXPECT_EQ(progression.GameData().m_CurrentLevel, 0) << "an exotic level does not advance the level";
  EXPECT_EQ(progression.GetCurrentLevel(10), m_Early[2]);
  EXPECT_EQ(progression.GetCurrentLevel(15), m_Exotic[1]);
  m_Exotic[1]->OnLevelEnd();
  EXPECT_EQ(progression.GetCurrentLevel(20), m_Exotic[0]) << "round the list again";
  EXPECT_EQ(progression.GetNextExoticLevel(), m_Exotic[0]);
  m_Early[2]->OnLevelEnd();
  EXPECT_EQ(progression.GameData().m_CurrentLevel, 1);
  EXPECT_EQ(progression.GetCurrentLevel(21), m_Late[2]);
}

TEST_F(ProgressionManagerTest, TheRemoteSettingPicksTheList) {
  ProgressionManager& progression = Progression();
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto& [remote, list] : cases) {
    RemoteConfigLoader::RemoteLevelSettings.LevelsListIndex = remote;
    EXPECT_EQ(progression.GetCurrentLevelList(), &progression.m_LevelsPools[static_cast<std::size_t>(list)]) << remote;
    EXPECT_EQ(progression.GetCurrentLevel(3), m_Early[static_cast<std::size_t>(list)]) << remote;
  }
  EXPECT_EQ(progression.GetOrdinaryLevel(10, 1), m_Early[1]) << "the ordinary level leaves the exotic ones out";
}

// The template of an index is held to the templates and stepped down to an unlocked index.
TEST_F(ProgressionManagerTest, TemplatesAreHeldToTheListAndToWhatIsUnlocked) {
  ProgressionManager& progression = Progression();
  progression.GameData().m_CurrentLevel = 45;
  EXPECT_EQ(progression.GetLevelTemplate(45), &progression.m_AllLevels[2]);
  EXPECT_EQ(progression.GetLevelTemplate(1), &progression.m_AllLevels[1]);
  EXPECT_EQ(progression.GetLevelTemplate(-3), &progression.m_AllLevels[0]);
  progression.GameData().m_CurrentLevel = 1;
  EXPECT_EQ(progression.GetLevelTemplate(2), &progression.m_AllLevels[1]) << "2 is not unlocked";
  EXPECT_EQ(progression.TemplateForIndex(2), &progression.m_AllLevels[2]);
  progression.GameData().m_CurrentLevel = -5;
  EXPECT_EQ(progression.GetLevelTemplate(2), &progression.m_AllLevels[0]) << "never before the first";
}

TEST_F(ProgressionManagerTest, TheExoticRotationCountsPassesThroughTheList) {
  ProgressionManager& progression = Progression();
  const std::pair<int, int> cases[] = {{8, 0}, {10, 0}, {19, 0}, {20, 1}, {45, 3}};
  for (const auto& [current, pass] : cases) {
    progression.GameData().m_CurrentLevel = current;
    EXPECT_EQ(progression.GetExoticLevelRotation(), pass) << current;
  }
  progression.m_ExoticLevelCycle = 0;
  EXPECT_EQ(progression.GetExoticLevelRotation(), 0) << "no cycle: one pass, no division by zero";
}

TEST_F(ProgressionManagerTest, TheSavedGameIsReadAndWrittenUnderItsKey) {
  platform::Prefs::SetString(ProgressionManager::c_GameDataKey,
                             R"({"m_CurrentLevel":12,"m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":3.5,)"
                             R"("m_ExoticLevelIndex":1,"m_LastSpecialPowerUps":{"m_LastBomb":5,"m_LastNoGravity":0,)"
                             R"("m_LastShrapnel":7,"m_LastStructure":9},"m_CurrentStructureSkinRuns":2})");
  ProgressionManager& progression = Progression();
  const SavedGameData& data = progression.GameData();
  EXPECT_EQ(data.m_CurrentLevel, 12);
  EXPECT_FLOAT_EQ(data.m_BestScore, 3.5f);
  EXPECT_EQ(data.m_ExoticLevelIndex, 1);
  EXPECT_EQ(data.m_LastSpecialPowerUps.m_LastShrapnel, 7);
  EXPECT_EQ(data.m_CurrentStructureSkinRuns, 2);
  progression.SetNextLevel();
  EXPECT_EQ(SavedGameData::FromText(platform::Prefs::GetString(ProgressionManager::c_GameDataKey)).m_CurrentLevel, 13);
  EXPECT_EQ(data.ToJson().begin().key(), "m_CurrentLevel") << "keys in field order";

  for (const char* damaged : {"{not json", "[1, 2]", R"({"m_CurrentLevel": "twelve"})"}) {
    platform::LogCapture log;
    const SavedGameData read = SavedGameData::FromText(damaged);
    EXPECT_EQ(read.m_CurrentLevel, 0) << damaged;
    EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 1) << damaged;
  }
}

}  // namespace
}  // namespace leveltest
