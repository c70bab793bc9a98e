/// @file The zoning: a theme per level index, unlike the one before it, from a stream of its own.
#include "LevelFixture.h"

#include "level/zoning/ZoningSet.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace leveltest {
namespace {

class ZoningManagerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    m_Level = &Manager();
    m_Zoning = platform::SceneManager::CreateObject("Zoning")->AddComponent<ZoningManager>();
    for (int i = 0; i < 4; ++i) m_Zoning->m_AllZoningSets.push_back(std::make_shared<ZoningSet>());
  }

  std::shared_ptr<ZoningSet> NewSetFor(int index) {
    m_Level->m_LevelIndex = index;
    m_Zoning->GenerateNewSet();
    return m_Zoning->m_CurrentSet;
  }

  LevelManager* m_Level = nullptr;
  ZoningManager* m_Zoning = nullptr;
};

// Consecutive indexes never share a theme, an index has its theme however it is reached, and
// every theme comes up.
TEST_F(ZoningManagerTest, EachIndexHasItsThemeUnlikeTheOneBefore) {
  std::map<int, std::shared_ptr<ZoningSet>> seen;
  for (int index = 0; index < 60; ++index) seen[index] = NewSetFor(index);
  for (int index = 1; index < 60; ++index) EXPECT_NE(seen[index], seen[index - 1]) << index;
  for (const int index : {41, 7, 7, 59, 0, 23}) EXPECT_EQ(NewSetFor(index), seen[index]) << index;
  for (const auto& set : m_Zoning->m_AllZoningSets) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const auto& entry) { return entry.second == set; }));
  }
}

// Its draws continue its own stream: the engine's generator is where it was.
TEST_F(ZoningManagerTest, ItsDrawsLeaveTheEnginesGeneratorAlone) {
  platform::Random::InitState(1234);
  const platform::Random::State before = platform::Random::GetState();
  NewSetFor(150);
  EXPECT_EQ(platform::Random::GetState(), before);
}

// A level-specific set wins over the drawn one; one of several is drawn by the level index.
TEST_F(ZoningManagerTest, TheLevelsOwnSetWins) {
  auto own = std::make_shared<ZoningSet>();
  auto setup = Setup({});
  setup->m_LevelSettings->m_LevelZoningSet = {own};
  m_Level->SetLevelSetup(setup, setup->m_StartingLevelHeight);
  for (const int index : {0, 1, 2, 3}) EXPECT_EQ(NewSetFor(index), own) << index;
  m_Zoning->CycleSet();
  EXPECT_EQ(m_Zoning->m_CurrentSet, own) << "even when cycled";
}

TEST_F(ZoningManagerTest, OneSetServesEveryLevelAndNoneServesNone) {
  m_Zoning->m_AllZoningSets.resize(1);
  EXPECT_EQ(NewSetFor(0), m_Zoning->m_AllZoningSets[0]);
  EXPECT_EQ(NewSetFor(1), m_Zoning->m_AllZoningSets[0]);
  m_Zoning->m_AllZoningSets.clear();
  EXPECT_EQ(NewSetFor(2), nullptr);
}

}  // namespace
}  // namespace leveltest
