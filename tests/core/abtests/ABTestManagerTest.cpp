/// @file Choosing the A/B set by cohort, and its values' truth.
#include "core/support/CoreFixture.h"

#include "core/abtests/ABTestManager.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

using ABTestManagerTest = CoreFixture;

std::shared_ptr<ABTestSet> Set() { return std::make_shared<ABTestSet>(); }

TEST_F(ABTestManagerTest, FirstMatchingCohortWins) {
  const auto a = Set(), b = Set(), c = Set(), d = Set(), fallback = Set();
  const std::vector<ABTestManager::ABTestRef> sets = {{"control", a}, {"tall", b}, {"wide", c}, {"tall", d}};
  struct Case {
    const char* cohort;
    std::shared_ptr<ABTestSet> chosen;
  };
  for (const Case& k : {Case{"tall", b}, Case{"control", a}, Case{"nobody", fallback}, Case{"", fallback}}) {
    EXPECT_EQ(ABTestManager::SelectSet(sets, k.cohort, fallback), k.chosen) << "cohort '" << k.cohort << "'";
  }
  EXPECT_EQ(ABTestManager::SelectSet({}, "tall", fallback), fallback) << "no entries: the default set";
}

TEST_F(ABTestManagerTest, ManagerPutsItsChoiceInForceAtCreation) {
  const auto tall = Set();
  tall->m_StarsPerLevel = {true, 4};
  platform::SceneObject& object = *platform::SceneManager::CreateObject("ABTestManager");
  object.SetActive(false);
  ABTestManager* manager = object.AddComponent<ABTestManager>();
  manager->m_Sets = {{"tall", tall}};
  manager->m_PlayerCohort = "tall";
  object.SetActive(true);

  EXPECT_EQ(ABTestManager::m_CurrentTest, tall);
  EXPECT_TRUE(ABTestManager::s_StarsPerLevel());
  EXPECT_EQ(ABTestManager::s_StarsPerLevel().Value(), 4);
  EXPECT_FALSE(ABTestManager::s_DarknessEveryLevel()) << "inactive: each level keeps its own flag";
}

TEST_F(ABTestManagerTest, WithNoSetEveryValueReadsInactive) {
  ABTestManager::m_CurrentTest.reset();
  EXPECT_FALSE(ABTestManager::s_BallPrefab());
  EXPECT_FALSE(ABTestManager::s_StructureParams());
  EXPECT_FALSE(ABTestManager::s_InputManager());
  EXPECT_FALSE(ABTestManager::s_LevelManager());
  EXPECT_FALSE(ABTestManager::s_NodePickupsValue());
  EXPECT_EQ(ABTestManager::s_DarknessEveryLevel().Value(), 0);
  EXPECT_FALSE(ABTestManager::s_3DMode());
}

TEST_F(ABTestManagerTest, ObjectValuesNeedTheObjectToo) {
  ABTestBallPrefabValue ball;
  ball.m_Active = true;
  EXPECT_FALSE(ball) << "active but naming no template";
  ball.m_Value = TemplateAsset(platform::SceneObject::CreateTemplate("Ball"));
  EXPECT_TRUE(ball);
  ABTestIntValue count;
  count.m_Active = true;
  EXPECT_TRUE(count) << "a number is in force when active, even 0";
}

TEST_F(ABTestManagerTest, SetReadsItsOverridesFromJson) {
  ABTestSet set;
  platform::LogCapture log;
  platform::FieldList::FromJson(set, {{"m_DarknessEveryLevel", {{"m_Active", true}, {"m_Value", 3}}},
                                      {"m_3DMode", {{"m_Active", true}, {"m_FOV", 40}}}});
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0);
  EXPECT_TRUE(set.m_DarknessEveryLevel);
  EXPECT_EQ(set.m_DarknessEveryLevel.Value(), 3);
  EXPECT_FLOAT_EQ(set.m_3DMode.m_FOV, 40.0f);
}

}  // namespace
}  // namespace coretest
