/*
 * Exercises a Ball by way of the BallManager that makes it: how it is created, records its
 * positions, freezes, fades its range circle, plays feedback and takes on a skin. A test gets its
 * manager first, sometimes with a changed NodeTemplate, makes nodes through CreateBall or Placed,
 * lets time pass with Steps or RunSeconds, and then reads the node's fields directly. The
 * table-driven tests reset the engine's global state at the start of each case, so manager and
 * nodes are built anew and no reference may be carried from one case to the next.
 */
#include "StructureFixture.h"

#include "core/level/HapticOption.h"
#include "platform/persist/Prefs.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/tween/Tweens.h"
#include "structure/input/InputManager.h"

#include <cmath>

namespace structuretest {
namespace {

using platform::RigidbodyConstraints2D;

class BallTest : public StructureFixture {};

// --- Position history ----------------------------------------------------------------------------

struct HistoryCase {
  std::string name;
  int stillSteps;  // physics steps in all, the last one after the move
  float move;      // then moved this far along x
  int expected;    // entries after one more step
};

TEST_F(BallTest, PositionHistoryKeepsNineNewestAndClearsAtTwoUnits) {
  // One entry is added per physics step, up to nine. In the 1.9 case three still steps and one
  // after the move give 3 + 1 = 4 entries. At exactly 2.0 the older entries go, so the limit is
  // inclusive, and only the entry for the new position remains.
  const std::vector<HistoryCase> cases = {
      {"held still for 10 steps keeps 9", 10, 0.0f, 9},
      {"a 1.9-unit move keeps the older entries", 4, 1.9f, 4},
      {"a 2-unit move clears every older entry at once", 8, 2.0f, 1},
      {"a 3-unit move clears every older entry", 3, 3.0f, 1},
  };
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    BallManager& manager = Manager();
    Ball& ball = *manager.GetBall(manager.CreateBall({0.0f, 5.0f, 0.0f}, true));
    Steps(c.stillSteps - 1);
    // A node fresh from CreateBall is kinematic, so gravity adds nothing to this move and the
    // exact comparison of the front entry below holds.
    ball.transform().SetPosition({c.move, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(static_cast<int>(ball.m_PositionHistory.size()), c.expected);
    EXPECT_EQ(ball.m_PositionHistory.front(), glm::vec3(c.move, 5.0f, 0.0f)) << "newest first";
  }
}

TEST_F(BallTest, LinkedOrFrozenNodesKeepNoHistory) {
  BallManager& manager = Manager();
  Ball& linked = *manager.GetBall(manager.CreateBall({0.0f, 5.0f, 0.0f}, false));
  Ball& frozen = *manager.GetBall(manager.CreateBall({3.0f, 5.0f, 0.0f}, false));
  // Setting the flag directly keeps the case to the flag alone; no link object is made. An
  // ordinary node would have five entries after the five steps below.
  linked.m_IsLinked = true;
  frozen.Freeze(true, false);
  Steps(5);
  EXPECT_TRUE(linked.m_PositionHistory.empty());
  EXPECT_TRUE(frozen.m_PositionHistory.empty());
}

// --- Creation ------------------------------------------------------------------------------------

TEST_F(BallTest, CreatedNodeIsKinematicWithItsColliderOffAndTheManagersGravity) {
  BallManager& manager = Manager(NodeTemplate({.gravityScale = 0.5f}));
  // The value is a factor on the template's scale: 0.5 * 2 = 1. Using it as a replacement would
  // give 2, and ignoring it would give 0.5.
  manager.SetGravity(2.0f);
  std::vector<std::pair<Ball*, bool>> heard;
  // Subscribed before CreateBall because the signal is raised during creation. The list is
  // declared ahead of the token, so it outlives it; the callback holds the list by reference.
  platform::SignalToken token = BallManager::OnBallCreated().Subscribe(
      [&](Ball& ball, bool feedback) { heard.emplace_back(&ball, feedback); });
  const int index = manager.CreateBall({1.0f, 2.0f, 0.0f}, true, true, true);
  Ball& ball = *manager.GetBall(index);
  EXPECT_EQ(ball.RB()->bodyType(), platform::RigidbodyType2D::KINEMATIC);
  EXPECT_FALSE(ball.Collider()->enabled());
  EXPECT_FLOAT_EQ(ball.RB()->gravityScale(), 1.0f) << "the template's 0.5 times the factor 2";
  EXPECT_TRUE(ball.IsGoal()) << "an objective node shows the goal picture";
  EXPECT_TRUE(ball.m_IsConnected);
  EXPECT_EQ(ball.m_Index, index);
  EXPECT_TRUE(ball.m_RangeFeedback->activeSelf()) << "feedback shows the range circle";
  // The circle's object is already active here, so only its alpha hides it until ShowRange fades
  // it in.
  EXPECT_FLOAT_EQ(ball.m_FeedbackRenderer->m_Color.a, 0.0f) << "fully transparent at first";
  EXPECT_TRUE(ball.m_AppearFeedback->activeSelf());
  // Stops the test on a wrong count, so that heard[0] is never read from an empty list.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, &ball);
  EXPECT_TRUE(heard[0].second);
  EXPECT_NE(ball.m_PathfindingData.Get(), nullptr) << "every node is a vertex of the path graph";
}

TEST_F(BallTest, PicturePopsInAfterTheSpamDelayOrFasterInAutoTap) {
  struct PopCase {
    std::string name;
    InputManager::InputModes mode;
    // A negative value means that the case runs without an input manager.
    float spamDelay;
    float stillZeroAt;  // seconds after creation
    // A moment just past the expected end of the pop, also counted from creation.
    float doneAt;
  };
  // In the second case the wait is 0.3 - 0.05 = 0.25 s and the pop takes another 0.25 s, ending at
  // 0.5 s; the picture is checked at 0.2 s and 0.52 s. The auto-tap case has a spam delay of 5 s,
  // yet must be done by 0.36 s, which shows that the delay plays no part in that mode.
  const std::vector<PopCase> cases = {
      {"no input manager: 0.25 s at once", InputManager::InputModes::SimpleOffset, -1.0f, 0.0f,
       0.26f},
      {"after the spam delay less 0.05 s", InputManager::InputModes::SimpleOffset, 0.3f, 0.2f,
       0.52f},
      {"auto-tap: 0.35 s at once", InputManager::InputModes::AutoTap, 5.0f, 0.0f, 0.36f},
  };
  for (const PopCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    if (c.spamDelay >= 0.0f) {
      auto* input = platform::SceneManager::CreateObject("Input")->AddComponent<InputManager>();
      input->m_InputType = c.mode;
      input->m_SpamDelay = c.spamDelay;
    }
    BallManager& manager = Manager();
    Ball& ball = *manager.GetBall(manager.CreateBall({0.0f, 0.0f, 0.0f}, false));
    platform::Transform& picture = ball.m_Renderer->transform();
    EXPECT_EQ(picture.localScale(), glm::vec3(0.0f));
    if (c.stillZeroAt > 0.0f) {
      RunSeconds(c.stillZeroAt);
      EXPECT_EQ(picture.localScale(), glm::vec3(0.0f)) << "still waiting for the delay";
    }
    // Runs only the time still left, so the total since creation is doneAt: 0.2 + 0.32 = 0.52 s in
    // the delayed case.
    RunSeconds(c.doneAt - c.stillZeroAt);
    EXPECT_NEAR(picture.localScale().x, 1.0f, 1e-5f);
  }
}

TEST_F(BallTest, DarkLevelsGiveNewNodesTheLightLook) {
  // Switched on before the node exists, since the look is chosen at creation.
  Darkness::SetEnabled(true);
  BallManager& manager = Manager();
  Ball& ball = *manager.GetBall(manager.CreateBall({0.0f, 0.0f, 0.0f}, false));
  EXPECT_EQ(ball.CurrentSprite(), c_LightSprite);
  EXPECT_EQ(ball.m_InitialSprite, c_LightSprite) << "and it stays its normal look";
  // A round trip through the frozen picture: thawing goes back to m_InitialSprite, so a node that
  // had stored the ordinary look would lose its light one here.
  ball.Freeze(true, true);
  ball.Freeze(false, true);
  EXPECT_EQ(ball.CurrentSprite(), c_LightSprite);
}

// --- Freezing ------------------------------------------------------------------------------------

TEST_F(BallTest, FreezeAndUnfreezeRestoreTheConstraintsTheBodyWasMadeWith) {
  struct FreezeCase {
    std::string name;
    bool goal;
    bool changeSprite;
    std::string frozenLook;
    std::string thawedLook;
  };
  const std::vector<FreezeCase> cases = {
      {"frozen look", false, true, c_FrozenSprite, c_NodeSprite},
      {"freeze without a new picture", false, false, c_NodeSprite, c_NodeSprite},
      {"a goal node keeps its look both ways", true, true, c_GoalSprite, c_GoalSprite},
  };
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    BallManager& manager =
        Manager(NodeTemplate({.constraints = RigidbodyConstraints2D::FREEZE_ROTATION}));
    Ball& ball = Placed(manager, 0.0f, 0.0f);
    // Made a goal before the freeze, because it is the goal state that stops Freeze from changing
    // the picture.
    if (c.goal) ball.MakeGoalNode();
    ball.Freeze(true, c.changeSprite);
    EXPECT_TRUE(ball.IsFrozen());
    EXPECT_EQ(ball.RB()->constraints(), RigidbodyConstraints2D::FREEZE_ALL);
    EXPECT_EQ(ball.CurrentSprite(), c.frozenLook);
    // Thaws with a picture change in every case, even where the freeze made none; the node must
    // still end on its normal look.
    ball.Freeze(false, true);
    EXPECT_FALSE(ball.IsFrozen());
    EXPECT_EQ(ball.RB()->constraints(), RigidbodyConstraints2D::FREEZE_ROTATION)
        << "back to the template's own constraints, not to none";
    EXPECT_EQ(ball.CurrentSprite(), c.thawedLook);
    EXPECT_EQ(ball.IsGoal(), c.goal);
  }
}

TEST_F(BallTest, StickyNodeFreezesOnAnythingSolidButAGoalNode) {
  struct StickyCase {
    std::string name;
    bool sticking;
    std::string landsOn;  // "ground", "node", "goal"
    bool frozen;
  };
  const std::vector<StickyCase> cases = {
      {"sticky on the ground", true, "ground", true},
      {"sticky on an ordinary node", true, "node", true},
      {"sticky on a goal node", true, "goal", false},
      {"not sticky on the ground", false, "ground", false},
  };
  for (const StickyCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine::ResetGlobals();
    BallManager& manager = Manager(NodeTemplate({.sticking = c.sticking}));
    if (c.landsOn == "ground") {
      Ground(0.0f);
    } else {
      Ball& below = Placed(manager, 0.0f, 0.25f);
      if (c.landsOn == "goal") below.MakeGoalNode();
      // Frozen so that the lower node stays in place as a support, with its picture left alone.
      below.Freeze(true, false);
    }
    Ball& falling = Placed(manager, 0.0f, 1.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(falling.IsFrozen(), c.frozen);
    if (c.frozen) {
      EXPECT_EQ(falling.CurrentSprite(), c_FrozenSprite);
    }
  }
}

// --- Range circle --------------------------------------------------------------------------------

TEST_F(BallTest, ShowRangeTwiceStartsOneFadeAndRequestsDuringAFadeAreDropped) {
  BallManager& manager = Manager();
  Ball& ball = *manager.GetBall(manager.CreateBall({0.0f, 0.0f, 0.0f}, true));
  // Creation with feedback left the circle active at alpha 0, so this first request has something
  // to fade.
  ball.ShowRange();
  ball.ShowRange();
  ball.HideRange();  // dropped: a fade is running
  EXPECT_TRUE(ball.m_Fading);
  // Long enough for the fade to finish. Had the HideRange above been queued and not dropped, the
  // alpha would not rest at 1 with no fade running.
  RunSeconds(0.32f);
  EXPECT_FALSE(ball.m_Fading);
  EXPECT_FLOAT_EQ(ball.m_FeedbackRenderer->m_Color.a, 1.0f) << "the one fade ran to the end";
  ball.ShowRange();
  EXPECT_FALSE(ball.m_Fading) << "already shown: nothing to fade";
  ball.HideRange();
  // Kill returns how many tweens it stopped for this node. The show fade has ended by now, so the
  // one counted is the hide fade just started.
  EXPECT_EQ(platform::Tweens::Kill(ball), 1) << "one fade, not two";
}

// --- Feedback ------------------------------------------------------------------------------------

TEST_F(BallTest, PlacementPlaysAMediumPulseOnlyWithHapticsOn) {
  BallManager& manager = Manager();
  Ball& ball = Placed(manager, 0.0f, 0.0f);
  // With no stored setting, the first placement has to fall back on the default, which is on, and
  // write it to the preferences.
  EXPECT_FALSE(platform::Prefs::HasKey(HapticOption::c_Key));
  ball.OnPlacement();
  EXPECT_EQ(m_Haptics->m_Pulses, std::vector<platform::HapticPulse>{platform::HapticPulse::MEDIUM})
      << "haptics are on until the player turns them off";
  EXPECT_EQ(platform::Prefs::GetInt(HapticOption::c_Key), 1) << "and saved as on";
  EXPECT_FALSE(ball.m_RangeFeedback->activeSelf());
  EXPECT_TRUE(ball.m_PlacementFeedback->activeSelf());
  EXPECT_EQ(ball.m_Renderer->m_SortingLayerName, Ball::c_PlacedSortingLayer);

  // Flips the value saved by the first placement from 1 to 0.
  HapticOption::Toggle();
  EXPECT_EQ(platform::Prefs::GetInt(HapticOption::c_Key), 0);
  ball.OnPlacement();
  EXPECT_EQ(m_Haptics->m_Pulses.size(), 1u) << "no pulse with haptics off";
}

TEST_F(BallTest, CancelFeedbackOutlivesTheNodeAndThenGoes) {
  BallManager& manager = Manager();
  const int index = manager.CreateBall({2.0f, 3.0f, 0.0f}, true);
  // Taken before the cancel, as the node can no longer be reached afterwards. The Ref turns false
  // once its object is destroyed, which the last check relies on.
  const platform::Ref<platform::SceneObject> disappear =
      manager.GetBall(index)->m_DisappearFeedback;
  manager.CancelBall(index, true);
  EXPECT_EQ(manager.GetBall(index), nullptr);
  ASSERT_TRUE(disappear);
  EXPECT_TRUE(disappear->activeSelf());
  // The effect has to leave the node's hierarchy, or it would be destroyed along with the node;
  // its world position must survive the detaching.
  EXPECT_EQ(disappear->transform().parent(), nullptr);
  EXPECT_EQ(disappear->transform().position(), glm::vec3(2.0f, 3.0f, 0.0f));
  RunSeconds(1.1f);
  EXPECT_FALSE(disappear) << "an effect without particles goes after 1 s";
}

TEST_F(BallTest, GoalConnectionOnlyChangesGoalNodes) {
  BallManager& manager = Manager();
  Ball& goal = Placed(manager, 0.0f, 0.0f);
  Ball& plain = Placed(manager, 2.0f, 0.0f);
  goal.MakeGoalNode();
  goal.OnGoalConnection();
  plain.OnGoalConnection();
  // The connected goal takes the frozen picture although Freeze was never called on it.
  EXPECT_EQ(goal.CurrentSprite(), c_FrozenSprite);
  EXPECT_TRUE(goal.m_PlacementFeedback->activeSelf());
  EXPECT_EQ(plain.CurrentSprite(), c_NodeSprite);
  EXPECT_FALSE(plain.m_PlacementFeedback->activeSelf());
}

TEST_F(BallTest, SwitchNodeVisualsTogglesTheLightLookExceptOnGoalNodes) {
  BallManager& manager = Manager();
  Ball& ball = Placed(manager, 0.0f, 0.0f);
  Ball& goal = Placed(manager, 2.0f, 0.0f);
  goal.MakeGoalNode();
  ball.SwitchNodeVisuals();
  goal.SwitchNodeVisuals();
  EXPECT_EQ(ball.CurrentSprite(), c_LightSprite);
  EXPECT_EQ(goal.CurrentSprite(), c_GoalSprite);
  ball.SwitchNodeVisuals();
  EXPECT_EQ(ball.CurrentSprite(), c_NodeSprite);
}

// --- Skins ---------------------------------------------------------------------------------------

TEST_F(BallTest, SkinChangeIsIgnoredWhenFrozenOrNotAStructureSkin) {
  BallManager& manager = Manager();
  Ball& ball = Placed(manager, 0.0f, 0.0f);
  Ball& frozen = Placed(manager, 2.0f, 0.0f);
  Ball& goal = Placed(manager, 4.0f, 0.0f);
  // Frozen without a picture change, so it still shows the node sprite and any later difference
  // could come only from the skin.
  frozen.Freeze(true, false);
  goal.MakeGoalNode();

  const Korvan::Shop::Item worker = SkinItem("worker", {1.0f, 1.0f}, {Korvan::Shop::Label::Worker});
  ShopManager::EventOnItemSelected().Invoke(&worker);
  ShopManager::EventOnItemSelected().Invoke(nullptr);
  EXPECT_EQ(ball.CurrentSprite(), c_NodeSprite) << "a worker skin and no item change nothing";

  const Korvan::Shop::Item skin =
      SkinItem("star", {0.6f, 0.6f}, {Korvan::Shop::Label::Structure, Korvan::Shop::Label::Page1});
  ShopManager::EventOnItemSelected().Invoke(&skin);
  EXPECT_EQ(ball.CurrentSprite(), "star");
  // The normal look changes along with the current one, so a later thaw returns to the skin and
  // not to the old sprite.
  EXPECT_EQ(ball.m_InitialSprite, "star");
  EXPECT_EQ(ball.m_Renderer->m_Size, glm::vec2(0.6f, 0.6f));
  EXPECT_EQ(frozen.CurrentSprite(), c_NodeSprite) << "frozen nodes keep their skin";
  EXPECT_EQ(goal.CurrentSprite(), c_GoalSprite) << "a goal node stays a goal node";
  EXPECT_TRUE(goal.IsGoal());

  platform::Destroy(ball.gameObject());
  ShopManager::EventOnItemSelected().Invoke(&skin);  // a destroyed node no longer listens
  // Three nodes less the destroyed one leaves two. The frozen and goal nodes are still subscribed,
  // so they turn skins down when the event arrives and not by leaving the signal.
  EXPECT_EQ(ShopManager::EventOnItemSelected().SubscriberCount(), 2u);
}

}  // namespace
}  // namespace structuretest
