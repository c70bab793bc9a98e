/// @file Choosing the A/B set by cohort, and its values' truth.
#include "core/support/CoreFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/startup/GameScenes.h"
#include "platform/assets/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

using ABTestManagerTest = CoreFixture;

// Checks how an A/B set is picked for a player cohort, put in force and read back, first with sets
// built in memory and then with the authored assets. SelectSet is tested as a plain function of
// the entry list, the cohort and the fallback. A live manager puts its choice into the static
// m_CurrentTest, and the static accessors then answer from that set. Each set made here is a
// separate object, so the tests compare pointers: two sets with equal contents still count as
// different choices.
std::shared_ptr<ABTestSet> Set() { return std::make_shared<ABTestSet>(); }

TEST_F(ABTestManagerTest, FirstMatchingCohortWins) {
  const auto a = Set(), b = Set(), c = Set(), d = Set(), fallback = Set();
  // "tall" is listed twice, with b ahead of d. A search that kept the last match would return d
  // and fail the first case.
  const std::vector<ABTestManager::ABTestRef> sets = {{"control", a}, {"tall", b}, {"wide", c}, {"tall", d}};
  struct Case {
    const char* cohort;
    std::shared_ptr<ABTestSet> chosen;
  };
  // The fallback is not one of the listed sets, so getting it back proves that nothing matched.
  // The empty cohort is treated like an unknown one.
  for (const Case& k : {Case{"tall", b}, Case{"control", a}, Case{"nobody", fallback}, Case{"", fallback}}) {
    EXPECT_EQ(ABTestManager::SelectSet(sets, k.cohort, fallback), k.chosen) << "cohort '" << k.cohort << "'";
  }
  EXPECT_EQ(ABTestManager::SelectSet({}, "tall", fallback), fallback) << "no entries: the default set";
}

TEST_F(ABTestManagerTest, ManagerPutsItsChoiceInForceAtCreation) {
  const auto tall = Set();
  tall->m_StarsPerLevel = {true, 4};
  platform::SceneObject& object = *platform::SceneManager::CreateObject("ABTestManager");
  // The manager makes its choice when its object comes alive, so the object stays inactive until
  // the sets and the cohort are filled in. SetActive(true) below then triggers the choice.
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
  // The current set is static and outlives any one manager, so it is cleared here rather than
  // assumed to be empty.
  ABTestManager::m_CurrentTest.reset();
  EXPECT_FALSE(ABTestManager::s_BallPrefab());
  EXPECT_FALSE(ABTestManager::s_StructureParams());
  EXPECT_FALSE(ABTestManager::s_InputManager());
  EXPECT_FALSE(ABTestManager::s_LevelManager());
  EXPECT_FALSE(ABTestManager::s_NodePickupsValue());
  // Value() may be read even when no set is in force; it then gives 0.
  EXPECT_EQ(ABTestManager::s_DarknessEveryLevel().Value(), 0);
  EXPECT_FALSE(ABTestManager::s_3DMode());
}

TEST_F(ABTestManagerTest, ObjectValuesNeedTheObjectToo) {
  ABTestBallPrefabValue ball;
  // The active flag alone does not put an object value in force. The same value is checked again
  // once it names a template, so only the template accounts for the change.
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
  // Opened before the parse, so a warning raised while the fields are read is counted.
  platform::LogCapture log;
  platform::FieldList::FromJson(set, {{"m_DarknessEveryLevel", {{"m_Active", true}, {"m_Value", 3}}},
                                      {"m_3DMode", {{"m_Active", true}, {"m_FOV", 40}}}});
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0);
  EXPECT_TRUE(set.m_DarknessEveryLevel);
  EXPECT_EQ(set.m_DarknessEveryLevel.Value(), 3);
  EXPECT_FLOAT_EQ(set.m_3DMode.m_FOV, 40.0f);
}

// --- Authored sets ------------------------------------------------------------------------

struct AuthoredSetCase {
  const char* path;
  bool darkness;  // m_DarknessEveryLevel in force
  // Compared only when darkness is true; the 0 in the other rows is never checked.
  int darknessEvery;
  bool structure;  // m_StructureParams in force
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AuthoredSetCase. A failing case is then printed by its asset path.
void PrintTo(const AuthoredSetCase& c, std::ostream* out) { *out << c.path; }

class AuthoredSetTest : public CoreFixture, public ::testing::WithParamInterface<AuthoredSetCase> {};

TEST_P(AuthoredSetTest, LoadsCleanWithItsOverrides) {
  const AuthoredSetCase& c = GetParam();
  platform::LogCapture log;
  const auto set = platform::Resources::Load<ABTestSet>(c.path);
  // An ASSERT, because the set is dereferenced from here on.
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
  EXPECT_EQ(static_cast<bool>(set->m_DarknessEveryLevel), c.darkness);
  if (c.darkness) {
    EXPECT_EQ(set->m_DarknessEveryLevel.Value(), c.darknessEvery);
  }
  EXPECT_EQ(static_cast<bool>(set->m_StructureParams), c.structure);
  EXPECT_FALSE(set->m_StarsPerLevel) << "the stars-per-level mode is unfinished: no set switches it on";
  EXPECT_FALSE(set->m_InputManager);
  EXPECT_FALSE(set->m_BallPrefab);
  EXPECT_FALSE(set->m_3DMode);
}

// Control switches none of the checked values on, and each of the other two switches on one. A set
// that gains a second override fails here until its row, or the fixed checks in the test body, are
// changed too.
INSTANTIATE_TEST_SUITE_P(Sets, AuthoredSetTest,
                         ::testing::Values(AuthoredSetCase{"ABTests/Control", false, 0, false},
                                           AuthoredSetCase{"ABTests/DarkEveryFifth", true, 5, false},
                                           AuthoredSetCase{"ABTests/LongReach", false, 0, true}));

TEST_F(ABTestManagerTest, LongerReachSetTunesTheStructure) {
  const auto set = platform::Resources::Load<ABTestSet>("ABTests/LongReach");
  ASSERT_NE(set, nullptr);
  // Guards the lines below, which dereference the parameters that Value() returns.
  ASSERT_TRUE(set->m_StructureParams);
  EXPECT_FLOAT_EQ(set->m_StructureParams.Value()->m_MaxDistance, 5.0f);
  EXPECT_FLOAT_EQ(set->m_StructureParams.Value()->m_FixPointDetectionRange, 0.9f);
}

TEST_F(ABTestManagerTest, AuthoredManagerChoosesByCohort) {
  // The manager is read from its template, so its authored fields can be passed to SelectSet for
  // several cohorts without building a scene for each.
  const auto authored = platform::Resources::LoadTemplate(GameScenes::c_ABTestManagerTemplate);
  ASSERT_NE(authored, nullptr);
  const ABTestManager* manager = authored->GetComponent<ABTestManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->m_DefaultSet, nullptr);
  EXPECT_EQ(manager->m_DefaultSet->GetPath(), "ABTests/Control");
  struct Case {
    const char* cohort;
    const char* set;
  };
  // The first three cohorts match their own entries. "SomeOldCohort" has no entry and so gets the
  // default set, Control.
  for (const Case c : {Case{"Control", "ABTests/Control"}, Case{"DarkEveryFifth", "ABTests/DarkEveryFifth"},
                       Case{"LongReach", "ABTests/LongReach"}, Case{"SomeOldCohort", "ABTests/Control"}}) {
    const auto chosen = ABTestManager::SelectSet(manager->m_Sets, c.cohort, manager->m_DefaultSet);
    ASSERT_NE(chosen, nullptr) << c.cohort;
    EXPECT_EQ(chosen->GetPath(), c.set) << "cohort " << c.cohort;
  }
}

TEST_F(ABTestManagerTest, GameSceneBringsThisBuildsSetIntoForce) {
  // Opened before the scene is built, because the message checked at the end is logged during the
  // build.
  platform::LogCapture log;
  GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
  ASSERT_NE(ABTestManager::Instance(), nullptr);
  // The cohort comes from the authored manager. Authoring another cohort there means changing the
  // path, the value 5 and the inactive override expected below.
  EXPECT_EQ(ABTestManager::Instance()->m_PlayerCohort, "DarkEveryFifth");
  ASSERT_NE(ABTestManager::m_CurrentTest, nullptr);
  EXPECT_EQ(ABTestManager::m_CurrentTest->GetPath(), "ABTests/DarkEveryFifth");
  EXPECT_TRUE(ABTestManager::s_DarknessEveryLevel());
  EXPECT_EQ(ABTestManager::s_DarknessEveryLevel().Value(), 5);
  EXPECT_FALSE(ABTestManager::s_StructureParams()) << "another cohort's override";
  EXPECT_TRUE(log.Contains(platform::LogLevel::INFO, "has ad frequencies; they change nothing"));
}

TEST_F(ABTestManagerTest, MissingAuthoredManagerLeavesEveryValueInactive) {
  platform::Resources::SetRoot(m_DataDir.Path());  // holds no A/B sets
  platform::LogCapture log;
  GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "'ABTests/ABTestManager' did not load"));
  EXPECT_NE(ABTestManager::Instance(), nullptr) << "a manager is still there";
  EXPECT_EQ(ABTestManager::m_CurrentTest, nullptr);
  EXPECT_FALSE(ABTestManager::s_DarknessEveryLevel());
  // Later tests load authored assets, so the root is put back. The checks above are EXPECTs, which
  // do not leave the test early, so a failed one still reaches this line. getenv gives null when
  // the variable is unset, hence the choice of "assets".
  platform::Resources::SetRoot(std::getenv("LINKSPIRE_ASSETS") ? std::getenv("LINKSPIRE_ASSETS") : "assets");
}

}  // namespace
}  // namespace coretest
