/// @file The main camera: narrow screens, following the top without moving under a finger,
/// only going up, the horizontal rule, visibility, the 3D distance, placing, the shop glide and
/// the success pull-back.
#include "ui/UiFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/abtests/ABTestSet.h"
#include "core/singletons/InterfaceRef.h"
#include "ui/cameras/ViewBackdrop.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace uitest {
namespace {

// Checks the main camera by running frames without rendering and reading its position, target and
// view size. Most tests begin with StartFollowing, which builds the camera, the node manager and
// the phase manager and then names a node as the top of the tower. While following, the camera
// takes its target from the node manager and covers part of the remaining way each frame; phase
// changes start the shop glide and the success pull-back. Tests that go through several setups
// start each with FreshRun or destroy the previous camera, so no state carries over.
class MainCameraTest : public UiFixture {
 protected:
  /// A camera of size 10 at the origin's height, phases in `phase`, a node manager whose
  /// highest node stands at `top`.
  void StartFollowing(GamePhase phase, float top) {
    m_Camera = MakeCamera(10.0f);
    m_Balls = MakeNodeManager();
    m_Fsm = MakePhases();
    // Lets the camera have its first frame before the phase changes and while there is no node to
    // follow yet.
    RunFrames(1);
    m_Fsm->ChangePhase(phase);
    m_Top = MakeNode({0.0f, top, 0.0f});
    // Set by hand after the only frame, so the camera has not moved when the helper returns and
    // tests can count their frames from height 0.
    m_Balls->m_HighestBall = m_Top;
  }

  // Plain pointers to objects that live in the scene. StartFollowing fills them again for each
  // case; tests that build their own camera leave them null.
  MainCamera* m_Camera = nullptr;
  BallManager* m_Balls = nullptr;
  FSMManager* m_Fsm = nullptr;
  Ball* m_Top = nullptr;
};

struct AspectCase {
  const char* name;
  glm::ivec2 screen;
  float expectedSize;
};

// Sizes are half heights, so the half width is size × width / height. At the reference shape that
// is 10 × 0.5625 = 5.625; the 900×1950 screen needs 12.19 to show the same width, and a wider
// screen keeps the authored 10.
TEST_F(MainCameraTest, NarrowScreensKeepTheReferenceWidth) {
  const AspectCase cases[] = {
      {"9:19.5 phone", {900, 1950}, 10.0f * 0.5625f / (900.0f / 1950.0f)},  // about 12.19
      {"reference 1242x2208", {1242, 2208}, 10.0f},
      {"9:16 window", {540, 960}, 10.0f},
      {"wider than the reference", {1000, 1000}, 10.0f},
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the camera is made: the widened size is checked without running a frame, so
    // it is worked out at creation.
    platform::Camera::SetScreenSize(c.screen);
    MainCamera* camera = MakeCamera(10.0f);
    EXPECT_NEAR(camera->m_YSize(), c.expectedSize, 1e-4f);
    EXPECT_FLOAT_EQ(camera->m_InitialSize, camera->m_YSize()) << "the level starts with the widened size";
    EXPECT_NEAR(camera->m_XSize(), camera->m_YSize() * c.screen.x / c.screen.y, 1e-4f);
    platform::Destroy(camera->gameObject());
    RunFrames(1);
  }
  // The loop ends on the square screen, so the phone's size has to be set again.
  platform::Camera::SetScreenSize({900, 1950});
  EXPECT_NEAR(MakeCamera(10.0f)->m_YSize(), 12.19f, 0.01f) << "the 9:19.5 figure";
}

struct HoldCase {
  const char* name;
  InputManager::InputModes mode;
  GamePhase phase;
  bool movesWhileHeld;
};

// A node being placed must not slide away under the finger; the auto-tap mode keeps building
// while held, and the minigame builds on its own, so there the camera keeps up.
TEST_F(MainCameraTest, HoldsStillUnderAFingerAndCatchesUpAfterTheRelease) {
  const HoldCase cases[] = {
      {"drag in play", InputManager::InputModes::SimpleOffset, GamePhase::GAME, false},
      {"drag in the menu", InputManager::InputModes::SimpleOffset, GamePhase::MAIN_MENU, false},
      {"auto-tap", InputManager::InputModes::AutoTap, GamePhase::GAME, true},
      {"minigame", InputManager::InputModes::SimpleOffset, GamePhase::MINIGAME, true},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    MakeInput(c.mode);
    StartFollowing(c.phase, 20.0f);
    Press();
    // One second of holding, long enough for a following camera to cover most of the 20 units.
    RunFrames(60);
    const float held = Y(*m_Camera);
    if (c.movesWhileHeld) {
      EXPECT_GT(held, 15.0f) << "it kept up with the top while the finger was down";
    } else {
      // Compared with exactly 0 because holding has to stop the movement altogether; merely
      // slowing it would still let the node slide away from the finger.
      EXPECT_FLOAT_EQ(held, 0.0f) << "not a hair while the finger is down, however high the top";
    }
    Release();
    RunFrames(180);
    // The tolerance is needed because each frame covers a share of what is left, so the camera
    // closes in on the target without landing on it exactly.
    EXPECT_NEAR(Y(*m_Camera), 20.0f + m_Camera->m_MovingOffset, 0.05f) << "caught up after the release";
  }
}

TEST_F(MainCameraTest, FollowsOnlyInThePhasesWhereTheTowerIsBuiltOrShown) {
  const std::pair<GamePhase, bool> cases[] = {{GamePhase::MAIN_MENU, true}, {GamePhase::GAME, true},
                                              {GamePhase::MINIGAME, true},  {GamePhase::FAILURE, false},
                                              {GamePhase::SUCCESS, false}};
  for (const auto& [phase, follows] : cases) {
    SCOPED_TRACE(ToString(phase));
    FreshRun();
    StartFollowing(phase, 20.0f);
    // Success pulls back on its own; only the follow rule is looked at here.
    m_Camera->m_ZoomOutSequence.Kill();
    RunFrames(30);
    // One comparison serves both kinds of row: after half a second a following camera is well past
    // 1 on its way to 20, while one that does not follow is still at 0.
    EXPECT_EQ(Y(*m_Camera) > 1.0f, follows);
  }
}

TEST_F(MainCameraTest, MovesAFractionOfTheWayEachFrame) {
  StartFollowing(GamePhase::GAME, 10.0f);
  m_Camera->m_Speed = 3.0f;
  RunFrames(1);
  // The fraction is speed × frame time of what is left, on every axis.
  EXPECT_NEAR(Y(*m_Camera), 10.0f * 3.0f / 60.0f, 1e-4f);
  // The fraction would now be 10. Without a limit of 1 the camera would jump from 0.5 by ten times
  // the remaining 9.5, to 95.5.
  m_Camera->m_Speed = 600.0f;
  RunFrames(1);
  EXPECT_FLOAT_EQ(Y(*m_Camera), 10.0f) << "a fraction above 1 stops at the target";
}

struct OnlyUpCase {
  const char* name;
  bool onlyGoUp;
  float expectedY;
};

// The top climbs to 10 and then drops to -20. The two rows differ only in m_OnlyGoUp, so the
// resting height shows that flag alone.
TEST_F(MainCameraTest, OnlyGoingUpIgnoresACollapseBelowTheTarget) {
  const OnlyUpCase cases[] = {{"only up", true, 10.0f}, {"both ways", false, -20.0f}};
  for (const OnlyUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    StartFollowing(GamePhase::GAME, 10.0f);
    m_Camera->m_OnlyGoUp = c.onlyGoUp;
    // Fast enough to arrive in a single frame, which allows exact comparisons instead of waiting
    // for a slow approach.
    m_Camera->m_Speed = 600.0f;
    RunFrames(2);
    ASSERT_FLOAT_EQ(Y(*m_Camera), 10.0f) << "it climbed with the top";
    m_Top->transform().SetPosition({0.0f, -20.0f, 0.0f});  // the tower falls
    RunFrames(5);
    EXPECT_FLOAT_EQ(Y(*m_Camera), c.expectedY);
    // The target is -20 in both rows: the flag holds back the movement, not the reading of the
    // target.
    EXPECT_FLOAT_EQ(m_Camera->m_Target.y, -20.0f) << "the target still follows the top";
  }
}

TEST_F(MainCameraTest, TheHorizontalRuleNeverMovesLeft) {
  StartFollowing(GamePhase::GAME, 0.0f);
  m_Camera->m_MovingOffset = 2.0f;
  m_Camera->ChangeMovementType(MainCamera::EMovementType::HORIZONTAL);
  // Placed at height 50 so that any trace of the vertical rule would show as a climb.
  Ball* right = MakeNode({10.0f, 50.0f, 0.0f});
  // The horizontal rule reads this node and not m_HighestBall, which still points at the one
  // StartFollowing made.
  m_Balls->m_FurtherBall = right;
  RunFrames(240);
  EXPECT_NEAR(X(*m_Camera), 12.0f, 0.01f) << "it moved right to the node plus the offset";
  EXPECT_NEAR(Y(*m_Camera), 0.0f, 1e-4f) << "the horizontal rule does not look at heights";

  float previous = X(*m_Camera);
  // With the offset of 2 the targets are -8, 7, 13 and -28. Only 13 lies to the right of the
  // camera, which stands near 12, so it moves once and holds for the others.
  for (float x : {-10.0f, 5.0f, 11.0f, -30.0f}) {
    right->transform().SetPosition({x, 0.0f, 0.0f});
    RunFrames(30);
    EXPECT_GE(X(*m_Camera), previous) << "the right-most node went to " << x;
    previous = X(*m_Camera);
  }
  // After the refused moves to the left the camera must still be free to go right, here to 30 + 2.
  right->transform().SetPosition({30.0f, 0.0f, 0.0f});
  RunFrames(240);
  EXPECT_NEAR(X(*m_Camera), 32.0f, 0.01f);
}

TEST_F(MainCameraTest, AnUnknownMovementTypeIsAnErrorAndKeepsTheRule) {
  StartFollowing(GamePhase::GAME, 10.0f);
  // Switched away from the upward rule first, so that keeping the current rule can be told apart
  // from falling back to the vertical one.
  m_Camera->ChangeMovementType(MainCamera::EMovementType::HORIZONTAL);
  platform::LogCapture log;
  m_Camera->ChangeMovementType(static_cast<MainCamera::EMovementType>(2));
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "2 is not a movement type"));
  EXPECT_EQ(m_Camera->CurrentMovementType(), MainCamera::EMovementType::HORIZONTAL);
  RunFrames(60);
  EXPECT_FLOAT_EQ(Y(*m_Camera), 0.0f) << "still the horizontal rule: the top is not followed";

  m_Camera->ChangeMovementType(MainCamera::EMovementType::VERTICAL);
  RunFrames(60);
  EXPECT_GT(Y(*m_Camera), 5.0f);
}

struct VisibleCase {
  const char* name;
  glm::vec3 offset;  // from the bottom-left... of the view's bottom edge centre
  bool visible;
};

// The bottom edge lies at 40 - 10 = 30 and the margin is one unit, so a node at 29 still counts as
// seen and one at 28.99 does not. The sides and the top are not looked at, which is why nodes far
// above or beside the view pass.
TEST_F(MainCameraTest, OnlyTheBottomEdgeWithItsMarginDecidesVisibility) {
  MainCamera* camera = MakeCamera(10.0f, {3.0f, 40.0f, -25.0f});
  const float bottom = 40.0f - 10.0f;
  const VisibleCase cases[] = {
      {"in view", {0.0f, 5.0f, 0.0f}, true},
      {"on the edge", {0.0f, 0.0f, 0.0f}, true},
      {"exactly the margin below", {0.0f, -1.0f, 0.0f}, true},
      {"just past the margin", {0.0f, -1.01f, 0.0f}, false},
      {"far below", {0.0f, -50.0f, 0.0f}, false},
      {"far above the view", {0.0f, 100.0f, 0.0f}, true},
      {"beside the view", {200.0f, 0.0f, 0.0f}, true},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ball* node = MakeNode(glm::vec3{3.0f, bottom, 0.0f} + c.offset);
    EXPECT_EQ(camera->IsVisble(node->transform()), c.visible);
    // Calls through the interface the node manager holds, so both ways of asking have to give the
    // same answer.
    const StructureCamera& asStructure = *camera;
    EXPECT_EQ(asStructure.IsVisble(node->transform()), c.visible) << "the node manager's view of it";
  }
}

TEST_F(MainCameraTest, TheNodeManagerAsksThisCameraWhatIsSeen) {
  MainCamera* camera = MakeCamera(10.0f);
  BallManager* balls = MakeNodeManager();
  RunFrames(1);
  EXPECT_EQ(balls->m_Cam.Get(), static_cast<StructureCamera*>(camera));
}

// Adds the 3D mode, which the camera reads from the current A/B test set. That set is static, so
// it outlives a test unless it is cleared.
class PerspectiveTest : public MainCameraTest {
 protected:
  void TearDown() override {
    // Cleared before the base fixture is torn down; otherwise later tests in the same process
    // would get a perspective camera.
    ABTestManager::m_CurrentTest.reset();
    MainCameraTest::TearDown();
  }

  // Call it before the camera's first frame, because that is when the switch to perspective
  // happens. Each call replaces the whole set, so the loop below can try several angles.
  static void Use3DMode(float fov) {
    auto set = std::make_shared<ABTestSet>();
    set->m_3DMode.m_Active = true;
    set->m_3DMode.m_FOV = fov;
    ABTestManager::m_CurrentTest = set;
  }
};

TEST_F(PerspectiveTest, StandsWhereTheViewAtDepthZeroMatchesTheOrthographicFraming) {
  Use3DMode(60.0f);
  MainCamera* camera = MakeCamera(10.0f, {1.0f, 2.0f, -25.0f});
  EXPECT_FLOAT_EQ(camera->m_ZPos(), MainCamera::c_ZPos) << "orthographic until its first frame";
  RunFrames(1);
  ASSERT_FALSE(camera->Cam()->m_Orthographic);
  EXPECT_FLOAT_EQ(camera->Cam()->m_FieldOfView, 60.0f);
  // Half the view height over the tangent of half the angle: 10 / tan 30° = 17.32. At that
  // distance the perspective view is as tall at depth 0 as the orthographic one.
  EXPECT_NEAR(camera->m_ZPos(), 17.3205f, 1e-3f);
  const glm::vec3 position = camera->transform().position();
  // The distance is kept as a positive number while the camera stands on the negative side of
  // depth 0. Only z changes; x and y stay as placed.
  EXPECT_NEAR(position.z, -17.3205f, 1e-3f);
  EXPECT_FLOAT_EQ(position.x, 1.0f);
  EXPECT_FLOAT_EQ(position.y, 2.0f);

  // The top edge of the view at depth 0 is where the orthographic one was.
  const glm::vec3 top = camera->Cam()->ViewportToWorldPoint({0.5f, 1.0f, -position.z});
  EXPECT_NEAR(top.y, 2.0f + 10.0f, 1e-3f);
}

TEST_F(PerspectiveTest, AFieldOfViewOutsideZeroTo180StaysOrthographic) {
  // Both limits are excluded because the distance formula breaks down there: the tangent is 0 at
  // 0° and unbounded at half of 180°. A negative angle would put the camera behind the plane.
  for (float fov : {0.0f, -5.0f, 180.0f}) {
    SCOPED_TRACE(fov);
    Use3DMode(fov);
    platform::LogCapture log;
    MainCamera* camera = MakeCamera(10.0f);
    RunFrames(1);
    EXPECT_TRUE(camera->Cam()->m_Orthographic);
    EXPECT_FLOAT_EQ(camera->m_ZPos(), MainCamera::c_ZPos);
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, "stays orthographic"));
    platform::Destroy(camera->gameObject());
    RunFrames(1);
  }
}

TEST_F(MainCameraTest, MoveToPlacesTheLevelStartAndStopsThePullBack) {
  StartFollowing(GamePhase::GAME, 40.0f);
  m_Camera->m_StartingHeight = 4.0f;
  m_Fsm->ChangePhase(GamePhase::SUCCESS);
  // Lets the pull-back get under way, so that there is something to stop. The two assertions after
  // it confirm that it is running and has already enlarged the view.
  RunFrames(10);
  ASSERT_TRUE(m_Camera->m_ZoomOutSequence.IsActive());
  ASSERT_GT(m_Camera->m_YSize(), 10.0f);

  m_Camera->MoveTo({2.0f, -15.0f, 0.0f});
  // The height is the given -15 plus the starting height of 4. The depth passed in is ignored in
  // favour of the camera's own.
  const glm::vec3 placed{2.0f, -11.0f, -MainCamera::c_ZPos};
  EXPECT_EQ(m_Camera->transform().position(), placed);
  // The target moves along with the camera; left at its old value it would draw the camera away
  // from the level start as soon as following resumes.
  EXPECT_EQ(m_Camera->m_Target, placed);
  EXPECT_FLOAT_EQ(m_Camera->m_YSize(), 10.0f) << "the level's initial size again";
  EXPECT_FALSE(m_Camera->m_ZoomOutSequence.IsActive());
  // The phase is still SUCCESS, where the camera does not follow the top, so any movement in these
  // two seconds could come only from the pull-back.
  RunFrames(120);
  EXPECT_EQ(m_Camera->transform().position(), placed) << "nothing of the pull-back is left";
}

// A sideways level asks the camera through the level folder's interface; the next level placed
// goes back to the authored upward rule, even when no ending minigame turned it back.
TEST_F(MainCameraTest, ASidewaysLevelsRuleEndsWhenTheNextLevelIsPlaced) {
  StartFollowing(GamePhase::MAIN_MENU, 0.0f);
  // Remembered now because FollowSideways overwrites the offset; placing the next level has to
  // restore the offset as well as the rule.
  const float authored = m_Camera->m_MovingOffset;
  // Looked up by interface instead of using m_Camera, which also proves that the camera can be
  // found this way.
  LevelCamera* asked = FindInterface<LevelCamera>().Get();
  ASSERT_EQ(asked, static_cast<LevelCamera*>(m_Camera)) << "the level setup finds this camera";
  asked->FollowSideways(6.5f);
  EXPECT_EQ(m_Camera->CurrentMovementType(), MainCamera::EMovementType::HORIZONTAL);
  EXPECT_FLOAT_EQ(m_Camera->m_MovingOffset, 6.5f);
  m_Camera->MoveTo({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(m_Camera->CurrentMovementType(), MainCamera::EMovementType::VERTICAL);
  EXPECT_FLOAT_EQ(m_Camera->m_MovingOffset, authored);
}

TEST_F(MainCameraTest, InPositionRefreshesTheTargetFirst) {
  // FAILURE is a phase without following, and no frame runs in this test, so only InPosition
  // itself can bring the target up to date.
  StartFollowing(GamePhase::FAILURE, 0.4f);
  m_Camera->m_MovingOffset = 0.0f;
  EXPECT_TRUE(m_Camera->InPosition()) << "0.4 from the top: within half a unit";
  // Moved from 0.4 to 0.6, across the half-unit limit. An answer based on the old target would
  // still be true.
  m_Top->transform().SetPosition({0.0f, 0.6f, 0.0f});
  EXPECT_FALSE(m_Camera->InPosition()) << "the target was read again: 0.6 away";
  EXPECT_FLOAT_EQ(m_Camera->m_Target.y, 0.6f);
}

TEST_F(MainCameraTest, TheShopGlidesBelowTheTopOfTheTower) {
  StartFollowing(GamePhase::MAIN_MENU, 30.0f);
  // Starts off centre so that the glide's sideways part is tested as well as its climb.
  m_Camera->transform().SetPosition({4.0f, 0.0f, -25.0f});
  m_Fsm->ChangePhase(GamePhase::SHOP);
  RunFrames(30);
  EXPECT_GT(Y(*m_Camera), 0.0f);
  EXPECT_LT(Y(*m_Camera), 20.0f) << "still gliding after half a second";
  // 70 frames in all, about 1.17 seconds, by which time the glide is over. The tight tolerance
  // fits a timed movement that ends on its goal, unlike the gradual approach used for following.
  RunFrames(40);
  EXPECT_NEAR(X(*m_Camera), 0.0f, 1e-4f);
  EXPECT_NEAR(Y(*m_Camera), 30.0f + m_Camera->m_ShopHeightOffset, 1e-4f);
  EXPECT_FLOAT_EQ(m_Camera->transform().position().z, -25.0f);
}

struct ZoomCase {
  const char* name;
  float top;        // highest node's y
  int levelHeight;  // the level manager's current level height
  float h;          // 0.6 × the larger + 5
};

// The larger of tower and level height decides: 0.6 × 40 + 5 = 29 in the first row and 0.6 × 30 +
// 5 = 23 in the second. The view size then ends at 34 and 28.
TEST_F(MainCameraTest, SuccessPullsBackToShowTheWholeTower) {
  const ZoomCase cases[] = {
      {"the tower is higher", 40.0f, 30, 29.0f},
      {"the level is higher", 10.0f, 30, 23.0f},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    LevelManager* level = platform::SceneManager::CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->m_CurrentLevelHeight = c.levelHeight;
    StartFollowing(GamePhase::GAME, c.top);
    m_Camera->m_TransitionDuration = 0.5f;
    m_Camera->m_ZoomOutSizeMargin = 5.0f;
    m_Fsm->ChangePhase(GamePhase::SUCCESS);
    // 45 frames are 0.75 seconds, past the half-second transition set above, so the end values are
    // read and not a point on the way.
    RunFrames(45);
    // The height is measured from where the level starts, so that start is added to the position
    // but not to the view size.
    EXPECT_NEAR(Y(*m_Camera), c.h + static_cast<float>(level->StartingLevelHeight()), 1e-3f);
    EXPECT_NEAR(m_Camera->m_YSize(), c.h + 5.0f, 1e-3f);
  }
}

TEST_F(MainCameraTest, WithoutANodeTheCameraKeepsHeadingForTheLastTarget) {
  StartFollowing(GamePhase::GAME, 10.0f);
  RunFrames(5);
  // Both the manager's reference and the node itself go, leaving nothing to read a new target
  // from.
  m_Balls->m_HighestBall.Reset();
  platform::Destroy(m_Top->gameObject());
  // After five frames the camera is still short of its target, so there is some way left to cover
  // without a node.
  const float targetY = m_Camera->m_Target.y;
  RunFrames(240);
  EXPECT_FLOAT_EQ(m_Camera->m_Target.y, targetY);
  EXPECT_NEAR(Y(*m_Camera), targetY, 0.01f);
}

TEST_F(MainCameraTest, TheSkyBehindTheViewGrowsWithThePullBack) {
  platform::SceneObject* object = MainCamera::CreateForGameScene();
  ASSERT_NE(object, nullptr);
  MainCamera* camera = object->GetComponent<MainCamera>();
  platform::SpriteRenderer* sky = nullptr;
  for (platform::SpriteRenderer* renderer : object->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    // The camera may carry other sprites, so the sky is recognised by its ViewBackdrop component.
    if (renderer->gameObject().GetComponent<ViewBackdrop>() != nullptr) sky = renderer;
  }
  ASSERT_NE(sky, nullptr) << "the authored camera carries its sky";
  for (float size : {8.0f, 25.0f}) {
    // Set directly on the platform camera, with no phase change, so the sky has to follow the size
    // itself and not the pull-back that normally changes it.
    camera->Cam()->m_OrthographicSize = size;
    RunFrames(1);
    // Twice the half height plus a tenth: 17.6 for size 8 and 55 for size 25. The extra tenth
    // keeps the sky's edges outside the view.
    EXPECT_NEAR(sky->m_Size.y, 2.0f * size * 1.1f, 1e-3f);
    EXPECT_NEAR(sky->m_Size.x, 2.0f * camera->m_XSize() * 1.1f, 1e-3f);
  }
}

TEST_F(MainCameraTest, TheGameSceneCameraIsTheAuthoredOne) {
  platform::SceneObject* object = MainCamera::CreateForGameScene();
  ASSERT_NE(object, nullptr);
  MainCamera* camera = object->GetComponent<MainCamera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->Cam(), nullptr);
  EXPECT_EQ(object->GetTag(), "MainCamera");
  EXPECT_GT(camera->m_StartingHeight, 0.0f) << "authored scene data, not the class defaults";
  EXPECT_GT(camera->m_InitialSize, 0.0f);

  const std::filesystem::path assets = platform::Resources::Root();
  // The test's data folder is empty, so the template cannot be found. Creation must then still
  // yield a usable camera and log an error that names the template.
  platform::Resources::SetRoot(m_DataDir.Path());  // nothing authored here
  platform::LogCapture log;
  platform::SceneObject* fallback = MainCamera::CreateForGameScene();
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback->GetComponent<MainCamera>(), nullptr);
  EXPECT_NE(fallback->GetComponent<platform::Camera>(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR, MainCamera::c_Template));
  // The resource root is shared by the whole process, so the real one is put back for the tests
  // that follow.
  platform::Resources::SetRoot(assets);
}

}  // namespace
}  // namespace uitest
