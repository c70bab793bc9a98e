/// @file Missions: values and goals, the board's stored missions by id, collecting, tracking.
#include "packages/support/MetaContent.h"
#include "packages/support/PackagesFixture.h"

#include "packages/meta/missions/Mission.h"
#include "packages/meta/missions/MissionTracker.h"
#include "packages/meta/missions/MissionView.h"
#include "packages/meta/missions/MissionViewModel.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace packagestest {
namespace {

using Korvan::Meta::Missions::Mission;
using Korvan::Meta::Missions::MissionTracker;
using Korvan::Meta::Missions::MissionView;
using Korvan::Meta::Missions::MissionViewModel;

// The third argument is only text; the goal is 10 and the base, where the value starts and where
// Reset returns it, is 8.
TEST(MissionRecordTest, ValuesClimbToTheGoalAndReportIt) {
  Mission mission("Builder", 10.0f, "Place 10 nodes", 8.0f);
  int reached = 0;
  platform::SignalToken token = mission.onGoaldReached.Subscribe([&](Mission&) { ++reached; });
  // 8 + 5 would make 13, so the value is held at 10 and the goal signal fires.
  mission.AddValue(5.0f);
  EXPECT_EQ(mission.Value(), 10.0f);
  EXPECT_EQ(reached, 1);
  // An add made while the value already sits at the goal still fires the signal, so a subscriber
  // has to cope with hearing the same goal more than once.
  mission.AddValue(3.0f);
  EXPECT_EQ(mission.Value(), 10.0f) << "held at the goal";
  EXPECT_EQ(reached, 2) << "reported again";
  mission.Reset();
  EXPECT_EQ(mission.Value(), 8.0f);
  // The value is back at 8, below the goal, so a refused NaN or negative amount shows as no change
  // at all; taking -4 would give 4.
  mission.AddValue(std::nanf(""));
  mission.AddValue(-4.0f);
  EXPECT_EQ(mission.Value(), 8.0f) << "refused";
}

TEST(MissionRecordTest, ProgressAndValueTextRead) {
  struct Case {
    float base;
    float goal;
    float progress;
    bool reached;
    const char* text;
  };
  // 2.5 of 10 gives 0.25. A goal of 0 or below counts as reached with full progress, so nothing is
  // divided by zero. A base of 12 over a goal of 10 caps the progress at 1 but keeps 12 in the
  // text, because the base is not held at the goal the way AddValue holds its result.
  for (const Case& c : {Case{3, 3, 1.0f, true, "3 / 3"}, Case{2.5f, 10, 0.25f, false, "2.5 / 10"},
                        Case{0, 0, 1.0f, true, "0 / 0"}, Case{0, -2, 1.0f, true, "0 / -2"},
                        Case{12, 10, 1.0f, true, "12 / 10"}}) {
    const Mission mission("m", c.goal, "", c.base);
    EXPECT_EQ(mission.GetProgressValue(), c.progress) << c.text;
    EXPECT_EQ(mission.IsGoalReached(), c.reached) << c.text;
    EXPECT_EQ(mission.ValueText(), c.text);
  }
}

class MissionTest : public PackagesFixture {
 protected:
  /// Four missions, three active; coins of 50 (2) and 100 (3) drawn 1 : 1 (20), gems (7) as
  /// the fallback.
  void UseBoard(int rewardId = 20, std::vector<nlohmann::json> missions = {}) {
    // An empty list stands for the default board, so a test cannot ask for a board without
    // missions.
    if (missions.empty()) {
      missions = {MissionEntry(1, "NodesPlaced", 10), MissionEntry(2, "LevelsWon", 2),
                  MissionEntry(3, "BestHeight", 50, true), MissionEntry(4, "NodesPlaced", 100)};
    }
    // The draw is stored under 20 whatever rewardId says, so UseBoard(99) makes a board whose
    // reward names nothing and leaves only the fallback to pay.
    UseAssets(WithDatabase({Currency("Meta/C50", 2, 50), Currency("Meta/C100", 3, 100),
                            Currency("Meta/Gems", 7, 5, "Gem"), Weighted("Meta/Reward", 20, {2, 3}, {1, 1}),
                            Board("Meta/Board", rewardId, 7, std::move(missions))}));
  }
  MissionViewModel* Board_() { return Find<MissionViewModel>(); }
  // The ids come in the board's own order, and the tests compare that order as well as the
  // contents.
  std::vector<int> Active() {
    std::vector<int> ids;
    for (const auto& mission : Board_()->Progress()->missions) ids.push_back(mission->id);
    return ids;
  }
  MissionView* MakeView(const std::string& name) {
    MissionView* view = platform::SceneManager::CreateObject(name)->AddComponent<MissionView>();
    return view;
  }
};

TEST_F(MissionTest, ACreatedMissionIsOneObjectStoredAndShown) {
  UseBoard();
  Launch();
  MissionView* view = MakeView("Custom");
  auto mission = std::make_shared<Mission>("Climber", 3.0f, "Reach 3 m", 3.0f);
  view->CreateMission(mission);
  RunFrames(1);
  ASSERT_NE(view->MissionId(), 0);
  // Both sides are shared pointers, so this compares identity: a copy with equal values would
  // fail.
  EXPECT_EQ(Board_()->FindMission(view->MissionId()), mission) << "the board stores the very mission";
  EXPECT_EQ(view->GetMission(), mission);
  EXPECT_TRUE(view->IsInCollectState()) << "base 3, goal 3: complete at once";
  EXPECT_NE(view->MissionId(), 1) << "a fresh id, not one of the catalogue's";
}

TEST_F(MissionTest, TwoViewsGoInEitherOrderAndEachTakesItsOwnMission) {
  for (const bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst ? "first, then second" : "second, then first");
    // The first pass leaves a board holding only mission 3, so the second needs a new run over an
    // emptied store to begin with all three active again.
    Quit();
    platform::Prefs::DeleteAll();
    UseBoard();
    Launch();
    MissionView* first = MakeView("First");
    MissionView* second = MakeView("Second");
    first->AssignMission(1);
    second->AssignMission(2);
    RunFrames(1);
    ASSERT_EQ(first->GetMission()->id, 1);
    ASSERT_EQ(second->GetMission()->id, 2);
    (firstGoesFirst ? first : second)->Destroy();
    (firstGoesFirst ? second : first)->Destroy();
    // Destroying a view takes its assigned mission off the board even though it was not collected.
    // Unlike a collect, it has not brought mission 4 into a free place at this point.
    EXPECT_EQ(Active(), (std::vector<int>{3})) << "missions 1 and 2 are gone, 3 stays";
  }
}

TEST_F(MissionTest, CollectingPaysOnceTakesTheMissionOffAndBringsTheNextOne) {
  UseBoard();
  Launch();
  MissionView* view = MakeView("Builder");
  view->AssignMission(1);
  RunFrames(1);
  MissionTracker::Report("NodesPlaced", 10);
  ASSERT_TRUE(view->IsInCollectState());
  nlohmann::json onDisk;
  // The handler reads the stored prefs from inside the signal, which proves that the progress was
  // saved before listeners heard of the collect.
  platform::SignalToken token = view->MissionCollected.Subscribe([&](MissionView&) { onDisk = PrefsOnDisk(); });
  view->Collect();
  ASSERT_EQ(m_Payments.size(), 1u);
  // The draw weighs both coin bundles 1 : 1, so either amount is right; the test fixes only that
  // one payment was made.
  EXPECT_TRUE(m_Payments[0].second == 50 || m_Payments[0].second == 100);
  // Mission 4 waits outside the three active places until the collect frees one, then joins at the
  // end.
  EXPECT_EQ(Active(), (std::vector<int>{2, 3, 4}));
  // The progress is a JSON text held as a string inside the prefs JSON, hence the second parse.
  const auto stored = nlohmann::json::parse(onDisk["strings"]["Meta_MissionProgress_200"].get<std::string>());
  EXPECT_EQ(stored["completedIds"], nlohmann::json::array({1})) << "off the board on disk before the effects";
  EXPECT_TRUE(view->IsDisposed());

  EXPECT_FALSE(Board_()->Collect(1)) << "a second collect gives nothing";
  EXPECT_EQ(m_Payments.size(), 1u);
  // The new run would find mission 1 in the catalogue again; its id among the completed ones is
  // what keeps it off.
  RelaunchAt(m_Clock->UtcNow() + 60);
  EXPECT_EQ(Active(), (std::vector<int>{2, 3, 4})) << "a collected mission never comes back";
}

TEST_F(MissionTest, ARewardIdThatNamesNothingIsLoggedAndTheFallbackPays) {
  // The capture has to exist before Launch, because the bad reward id is reported while the board
  // is being set up, not when a mission is collected.
  platform::LogCapture log;
  UseBoard(99);
  Launch();
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "names reward 99"));
  ASSERT_TRUE(Board_()->IsReady());
  MissionTracker::Report("LevelsWon", 2);
  EXPECT_TRUE(Board_()->Collect(2));
  EXPECT_EQ(m_Payments, (std::vector<std::pair<std::string, int>>{{"Gem", 5}}));
}

TEST_F(MissionTest, AReorderedCatalogueKeepsEachMissionsProgress) {
  UseBoard();
  Launch();
  MissionTracker::Report("LevelsWon", 1);
  // Mission 3 keeps the highest report: 30, then 20, stays at 30. Adding them would give 50, which
  // is exactly its goal.
  MissionTracker::Report("BestHeight", 30);
  MissionTracker::Report("BestHeight", 20);
  Quit();
  // The same four missions in reverse. Progress matched by position instead of id would hand the
  // values to the wrong missions.
  UseBoard(20, {MissionEntry(4, "NodesPlaced", 100), MissionEntry(3, "BestHeight", 50, true),
                MissionEntry(2, "LevelsWon", 2), MissionEntry(1, "NodesPlaced", 10)});
  Launch();
  // The active missions and their order come from the stored progress; the new catalogue would
  // have begun with 4, 3, 2.
  EXPECT_EQ(Active(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Board_()->FindMission(2)->Value(), 1.0f);
  EXPECT_EQ(Board_()->FindMission(3)->Value(), 30.0f) << "the best height, not the sum";
}

TEST_F(MissionTest, ReportsMadeBeforeTheBoardIsReadyWaitAndCount) {
  // Only three missions are active at first, so this order puts both NodesPlaced missions among
  // them.
  UseBoard(20, {MissionEntry(1, "NodesPlaced", 10), MissionEntry(4, "NodesPlaced", 100), MissionEntry(2, "LevelsWon", 2)});
  MissionTracker::Report("NodesPlaced", 4);
  MissionTracker::Report("NodesPlaced", 3);
  // The two reports wait separately rather than merged, and Launch replays them: 4 + 3 gives 7 for
  // both missions that listen to the event.
  EXPECT_EQ(MissionTracker::WaitingCount(), 2);
  Launch();
  EXPECT_EQ(MissionTracker::WaitingCount(), 0);
  ASSERT_EQ(Active(), (std::vector<int>{1, 4, 2}));
  EXPECT_EQ(Board_()->FindMission(1)->Value(), 7.0f);
  EXPECT_EQ(Board_()->FindMission(4)->Value(), 7.0f) << "every mission fed by the event";
  EXPECT_EQ(Board_()->FindMission(2)->Value(), 0.0f);
}

TEST_F(MissionTest, AStoredMissionWithoutAnIdOfItsOwnIsLeftOut) {
  UseBoard();
  // Only the first entry is usable. The second repeats id 2, the third has no id, the last is not
  // an object, and completedIds is a string where a list belongs.
  platform::Prefs::SetString("Meta_MissionProgress_200",
                             R"({"missions": [{"id": 2, "value": 1}, {"id": 2, "value": 5}, {"value": 3}, 7],
                                 "completedIds": "none"})");
  platform::LogCapture log;
  Launch();
  // The stored mission 2 comes first, then the catalogue fills the remaining two places with 1 and
  // 3.
  EXPECT_EQ(Active(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Board_()->FindMission(2)->Value(), 1.0f);
  // Three entries are dropped; the lower bound leaves room for a further warning about
  // completedIds.
  EXPECT_GE(log.Count(platform::LogLevel::WARNING), 3);
}

}  // namespace
}  // namespace packagestest
