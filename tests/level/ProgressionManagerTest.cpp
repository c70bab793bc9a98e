/// @file The progression's choice of template and setup for a level index, and the saved game.
#include "LevelFixture.h"

#include "level/generation/ExoticLevel.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/TemplateJson.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace leveltest {
namespace {

class ProgressionManagerTest : public LevelFixture {
 protected:
  /// Three lists of two setups ([0, 20) and [20, ...)) and two exotic levels; exotic levels
  /// from index 10 every 5; three templates.
  ProgressionManager& Progression(int templates = 3) {
    ProgressionManager* progression =
        platform::SceneManager::CreateObject("Progression")->AddComponent<ProgressionManager>();
    progression->m_LevelsPools = Lists();
    progression->m_FirstExoticLevelIndex = 10;
    progression->m_ExoticLevelCycle = 5;
    progression->m_AllLevels.assign(static_cast<std::size_t>(templates), TemplateAsset());
    for (TemplateAsset& level : progression->m_AllLevels) level = LevelTemplate();
    return *progression;
  }

  /// Three lists of two setups ([0, 20) and [20, ...)) and the same two exotic levels.
  std::vector<LevelsList> Lists() {
    m_Early.clear();
    m_Late.clear();
    m_Exotic = {std::make_shared<ExoticLevel>(), std::make_shared<ExoticLevel>()};
    std::vector<LevelsList> lists;
    for (int list = 0; list < 3; ++list) {
      auto early = std::make_shared<ProceduralLevel>();
      early->m_MaxLevel = 20;
      auto late = std::make_shared<ProceduralLevel>();
      late->m_MinLevel = 20;
      m_Early.push_back(early);
      m_Late.push_back(late);
      lists.push_back({{early, late}, {m_Exotic[0], m_Exotic[1]}});
    }
    return lists;
  }

  /// A progression manager made from authored fields, as a template file makes it.
  static ProgressionManager* FromFields(const nlohmann::json& fields) {
    const auto authored = platform::TemplateJson::FromJson(
        {{"name", "Progression"}, {"components", {{{"type", "ProgressionManager"}, {"fields", fields}}}}}, "test");
    platform::SceneObject* copy = authored != nullptr ? platform::Instantiate(*authored) : nullptr;
    return copy != nullptr ? copy->GetComponent<ProgressionManager>() : nullptr;
  }

  /// The preference file read again from the disk, as the next launch reads it.
  void Relaunch() {
    platform::Prefs::Reset();
    platform::Prefs::Open(m_DataDir.Path());
  }

  static std::string Saved() { return platform::Prefs::GetString(ProgressionManager::c_GameDataKey); }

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
  // Modulo the lists, never negative: a negative index counts from the end.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}, {-1, 2}, {-4, 2}, {std::numeric_limits<int>::min(), 1}};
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

// A level index's template is held to the templates and to what is unlocked; its setup is the
// first valid for the index itself, so the endless game reuses the last template with setups of
// its own level.
TEST_F(ProgressionManagerTest, ALevelIndexPlaysItsTemplateAndSetup) {
  struct Case {
    int saved;
    int index;
    int levelTemplate;
    bool late;
  };
  const Case cases[] = {
      {0, 0, 0, false},    // a new game
      {45, 45, 29, true},  // past the 30 templates: the last, with the setup valid for 45
      {12, 12, 12, false},
      {12, 25, 12, true},  // not unlocked: the last unlocked template, the setup of 25
      {45, 29, 29, true},
  };
  for (const Case& c : cases) {
    ProgressionManager& progression = Progression(30);
    progression.GameData().m_CurrentLevel = c.saved;
    EXPECT_EQ(progression.GetLevelTemplate(c.index), &progression.m_AllLevels[static_cast<std::size_t>(c.levelTemplate)])
        << c.index;
    EXPECT_EQ(progression.GetCurrentLevel(c.index), c.late ? m_Late[2] : m_Early[2]) << c.index;
    platform::Destroy(progression.gameObject());
  }
}

// The exotic levels of the example: first index 10, cycle 5, two of them. Won or lost, an exotic
// level is played once, and what the player has done outlives a relaunch.
TEST_F(ProgressionManagerTest, AnExoticLevelIsPlayedOnceWonOrLost) {
  for (const bool won : {true, false}) {
    platform::Prefs::DeleteAll();
    ProgressionManager& progression = Progression();
    progression.GameData().m_CurrentLevel = 10;
    ASSERT_EQ(progression.GetCurrentLevel(10), m_Exotic[0]) << won;
    if (won) {
      m_Exotic[0]->OnLevelEnd();
    } else {
      m_Exotic[0]->OnLevelFailed();
    }
    Relaunch();
    progression.LoadData();
    EXPECT_EQ(progression.GameData().m_ExoticLevelIndex, 1) << won;
    EXPECT_EQ(progression.GameData().m_CurrentLevel, 10) << won;
    EXPECT_EQ(progression.GetCurrentLevel(10), m_Early[2]) << won;
    m_Early[2]->OnLevelEnd();
    EXPECT_EQ(progression.GameData().m_CurrentLevel, 11) << won;
    EXPECT_EQ(progression.GetCurrentLevel(15), m_Exotic[1]) << won;
    EXPECT_EQ(progression.GetCurrentLevel(11), m_Early[2]) << won;
    platform::Destroy(progression.gameObject());
  }
}

// With a cycle of 0 every load of the first exotic index is exotic again, and the level never
// moves on; a negative cycle is no better. Such a cycle is refused when the manager is loaded.
TEST_F(ProgressionManagerTest, AnExoticCycleBelowOneIsRefusedAtLoad) {
  for (const int cycle : {0, -3}) {
    platform::Prefs::DeleteAll();
    platform::LogCapture log;
    ProgressionManager* progression = FromFields({{"m_FirstExoticLevelIndex", 10}, {"m_ExoticLevelCycle", cycle}});
    ASSERT_NE(progression, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_ExoticLevelCycle " + std::to_string(cycle) + " is below 1"))
        << cycle;
    EXPECT_EQ(progression->ExoticLevelCycle(), ProgressionManager::c_DefaultExoticLevelCycle) << cycle;
    progression->m_LevelsPools = Lists();
    progression->GameData().m_CurrentLevel = 10;
    ASSERT_EQ(progression->GetCurrentLevel(10), m_Exotic[0]) << cycle;
    progression->AdvanceExoticLevel();
    EXPECT_EQ(progression->GetCurrentLevel(10), m_Early[2]) << "the player leaves the exotic level, cycle " << cycle;
    platform::Destroy(progression->gameObject());
  }
}

// Without templates or lists (content errors, reported at load) nothing loads and nothing crashes.
TEST_F(ProgressionManagerTest, NoTemplatesOrListsIsAContentError) {
  platform::LogCapture log;
  ProgressionManager* progression = FromFields({{"m_AllLevels", nlohmann::json::array()},
                                                {"m_LevelsPools", nlohmann::json::array()}});
  ASSERT_NE(progression, nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_AllLevels holds no level template"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "m_LevelsPools holds no level list"));
  log.Clear();
  progression->LoadLevel(3);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "Level 3 cannot be loaded: the progression has no level template"));
  EXPECT_EQ(progression->GetLevelTemplate(0), nullptr);
  EXPECT_EQ(progression->GetCurrentLevel(0), nullptr);
  EXPECT_EQ(progression->GetNextExoticLevel(), nullptr);
  EXPECT_EQ(progression->GetExoticLevelRotation(), 0);
  EXPECT_EQ(progression->GetWorldCount(), 0);
  EXPECT_EQ(progression->GetIconForLevel(0), "");
  EXPECT_EQ(progression->GetRandomLevel(), -1);
}

TEST_F(ProgressionManagerTest, WorldsHoldFiveLevelsAndEndOnABossLevel) {
  struct Case {
    int level;
    int world;
    bool first;
    bool boss;
    const char* label;
  };
  const Case cases[] = {
      {0, 0, true, false, "LVL 1-1"}, {3, 0, false, false, "LVL 1-4"}, {4, 0, false, true, "LVL 1-5"},
      {5, 1, true, false, "LVL 2-1"}, {9, 1, false, true, "LVL 2-5"}, {11, 2, false, false, "LVL 3-2"},
      {2147483646, 429496729, false, false, "LVL 429496730-2"},
      {std::numeric_limits<int>::max(), 429496729, false, false, "LVL 429496730-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressionManager::GetWorldForLevel(c.level), c.world) << c.level;
    EXPECT_EQ(ProgressionManager::IsFirstWorldLevel(c.level), c.first) << c.level;
    EXPECT_EQ(ProgressionManager::IsBossLevel(c.level), c.boss) << c.level;
    EXPECT_EQ(ProgressionManager::LevelLabel(c.level), c.label) << c.level;
  }
  const std::pair<int, int> worlds[] = {{1, 1}, {5, 1}, {6, 2}, {11, 3}, {30, 6}};
  for (const auto& [templates, count] : worlds) {
    ProgressionManager& progression = Progression(templates);
    EXPECT_EQ(progression.GetWorldCount(), count) << templates;
    EXPECT_EQ(progression.GetTotalStars(), 3 * templates) << templates;
    platform::Destroy(progression.gameObject());
  }
  ProgressionManager& progression = Progression(2);
  progression.m_AllLevels[1].Get()->GetComponent<LevelData>()->m_LevelIcon = "icon-canyon";
  EXPECT_EQ(progression.GetIconForLevel(1), "icon-canyon");
  EXPECT_EQ(progression.GetIconForLevel(2), "") << "past the templates";
  EXPECT_EQ(progression.GetIconForLevel(-1), "");
  EXPECT_TRUE(progression.IsWorldUnlocked(7));
  EXPECT_EQ(progression.GetStarsForWorld(0), 0);
}

// Only a better score is kept: it is saved and announced; anything else changes nothing and
// writes nothing.
TEST_F(ProgressionManagerTest, OnlyABetterBestScoreIsSaved) {
  struct Case {
    float score;
    bool better;
  };
  const Case cases[] = {{5.0f, false}, {4.0f, false}, {-1.0f, false}, {std::nanf(""), false},
                        {std::numeric_limits<float>::infinity(), false}, {5.5f, true}};
  for (const Case& c : cases) {
    platform::Prefs::DeleteAll();
    SavedGameData start;
    start.m_CurrentLevel = 3;
    start.m_BestScore = 5.0f;
    platform::Prefs::SetString(ProgressionManager::c_GameDataKey, start.ToText());
    ASSERT_TRUE(platform::Prefs::Save());
    ProgressionManager& progression = Progression();
    const std::string before = Saved();
    std::vector<float> announced;
    const platform::SignalToken token = progression.OnNewBestScore.Subscribe([&](float s) { announced.push_back(s); });
    EXPECT_EQ(progression.TrySetBestScore(c.score), c.better) << c.score;
    Relaunch();
    if (c.better) {
      EXPECT_FLOAT_EQ(SavedGameData::FromText(Saved()).m_BestScore, c.score);
      EXPECT_EQ(announced, std::vector<float>{c.score});
    } else {
      EXPECT_EQ(Saved(), before) << c.score;
      EXPECT_TRUE(announced.empty()) << c.score;
      EXPECT_FLOAT_EQ(progression.GameData().m_BestScore, 5.0f) << c.score;
    }
    platform::Destroy(progression.gameObject());
  }
}

// Each change of the progress reaches the disk at once, not at the next pause.
TEST_F(ProgressionManagerTest, EveryChangeIsOnDiskAtOnce) {
  ProgressionManager& progression = Progression();
  progression.SetNextLevel();
  progression.IncrementStructureSkinRuns();
  progression.IncrementStructureSkinRuns();
  Relaunch();
  SavedGameData saved = SavedGameData::FromText(Saved());
  EXPECT_EQ(saved.m_CurrentLevel, 1);
  EXPECT_EQ(saved.m_CurrentStructureSkinRuns, 2);
  progression.ResetStructureSkinRuns();
  progression.SetLevelScore(1, 20, 3);
  Relaunch();
  saved = SavedGameData::FromText(Saved());
  EXPECT_EQ(saved.m_CurrentStructureSkinRuns, 0);
  EXPECT_EQ(progression.GetScoreForLvl(1).m_Score, 0) << "no per-level score is kept";
  progression.RestartLevel(1);
  EXPECT_EQ(progression.GameData().m_CurrentLevel, 1);
  // Counters read from a damaged save may already be at their top: they stay there.
  progression.GameData().m_CurrentLevel = std::numeric_limits<int>::max();
  progression.SetNextLevel();
  EXPECT_EQ(progression.GameData().m_CurrentLevel, std::numeric_limits<int>::max());
}

// A saved game that cannot be read whole never stops the launch: what can be read is played,
// and the text as it was is kept beside it before the next save writes over it.
TEST_F(ProgressionManagerTest, ADamagedSaveIsKeptAsideAndReadAsFarAsItGoes) {
  struct Case {
    const char* name;
    std::string text;
    int level;
  };
  const Case cases[] = {
      {"garbage", "garbageÿ", 0},
      {"truncated", R"({"m_CurrentLevel":17,"m_LastLevelAttempts":0,"m_Stars":0,"m_Best)", 17},
      {"wrong types", R"({"m_CurrentLevel":"17","m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":0,)"
                      R"("m_ExoticLevelIndex":0,"m_LastSpecialPowerUps":1,"m_CurrentStructureSkinRuns":0})",
       0},
      {"missing fields", R"({"m_CurrentLevel":17})", 17},
  };
  for (const Case& c : cases) {
    platform::Prefs::DeleteAll();
    platform::Prefs::SetString(ProgressionManager::c_GameDataKey, c.text);
    ASSERT_TRUE(platform::Prefs::Save());
    Relaunch();
    platform::LogCapture log;
    ProgressionManager& progression = Progression();
    EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "The saved game is damaged")) << c.name;
    EXPECT_EQ(progression.GameData().m_CurrentLevel, c.level) << c.name;
    EXPECT_EQ(platform::Prefs::GetString(ProgressionManager::c_DamagedGameDataKey), c.text) << c.name;
    progression.SetNextLevel();
    Relaunch();
    EXPECT_EQ(platform::Prefs::GetString(ProgressionManager::c_DamagedGameDataKey), c.text) << c.name;
    EXPECT_FALSE(SavedGameData::Read(Saved()).Damaged()) << c.name;
    EXPECT_EQ(SavedGameData::Read(Saved()).data.m_CurrentLevel, c.level + 1) << c.name;
    platform::Destroy(progression.gameObject());
  }
}

// Reading a save writes nothing: a good record stays byte for byte what it was, a missing or
// empty one is a new game, quietly or with a warning.
TEST_F(ProgressionManagerTest, ReadingASaveWritesNothing) {
  const std::string record = SavedGameData().ToText();
  const std::string good = R"({ "m_CurrentLevel" : 8, "m_LastLevelAttempts":0,"m_Stars":0,"m_BestScore":0,)"
                           R"("m_ExoticLevelIndex":0,"m_LastSpecialPowerUps":{"m_LastBomb":0,"m_LastNoGravity":0,)"
                           R"("m_LastShrapnel":0,"m_LastStructure":0},"m_CurrentStructureSkinRuns":0})";
  struct Case {
    const char* name;
    std::optional<std::string> text;
    int level;
    bool warned;
  };
  const Case cases[] = {{"good", good, 8, false}, {"missing", std::nullopt, 0, false}, {"empty", "", 0, true}};
  for (const Case& c : cases) {
    platform::Prefs::DeleteAll();
    if (c.text) platform::Prefs::SetString(ProgressionManager::c_GameDataKey, *c.text);
    platform::LogCapture log;
    ProgressionManager& progression = Progression();
    EXPECT_EQ(progression.GameData().m_CurrentLevel, c.level) << c.name;
    EXPECT_EQ(log.Count(platform::LogLevel::WARNING) > 0, c.warned) << c.name;
    EXPECT_EQ(platform::Prefs::HasKey(ProgressionManager::c_GameDataKey), c.text.has_value()) << c.name;
    if (c.text) {
      EXPECT_EQ(Saved(), *c.text) << c.name;
    }
    EXPECT_FALSE(platform::Prefs::HasKey(ProgressionManager::c_DamagedGameDataKey)) << c.name;
    platform::Destroy(progression.gameObject());
  }
}

}  // namespace
}  // namespace leveltest
