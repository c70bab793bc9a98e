/// @file The building input driven by synthetic pointer events: the modes' placement rules, the
/// spam delay, offset acceleration, slow motion, switching input off, UI blocking, the
/// magnified view, level info, the debug buttons and the authored templates.
#include "InputFixture.h"

#include "core/abtests/ABTestSet.h"
#include "core/config/CoreAssetTypes.h"
#include "core/phases/FSMManager.h"
#include "core/startup/GameScenes.h"
#include "platform/debug/panel/DebugPanel.h"
#include "platform/persist/Prefs.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Destroy.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"
#include "structure/accessories/AccessoryDispenser.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/input/InputLevelInfo.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace structuretest {
namespace {

using Mode = InputManager::InputModes;
using Phase = InputManager::InputPhase;

// In world units. The smallest movement along one axis that these tests make is 0.05, so a node
// that failed to move or moved the wrong way is far outside this tolerance.
constexpr float c_Tolerance = 1e-4f;

// Compares x and y only: a wrong depth passes here, so a test that cares about z checks it
// separately, as the magnified view's camera test does. `what` goes into the failure message to
// tell apart several checks made in one loop.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_LT(glm::distance(glm::vec2(actual), glm::vec2(expected)), c_Tolerance)
      << what << ": (" << actual.x << ", " << actual.y << ") instead of (" << expected.x << ", "
      << expected.y << ")";
}

// The tests share a small vocabulary: `Input` takes a lambda that sets the manager's fields,
// `Press`, `MoveTo`, `Release` and `Touch` drive the finger in world positions, `Frames` lets time
// pass, and `Made` returns the records of the nodes created, in order, with how each one ended.
class InputManagerTest : public InputFixture {
 protected:
  /// A new canvas (with a group, when `group` is set) holding one element of `size` pixels
  /// centred over a world point, which the caller gives something to draw.
  platform::SceneObject& ScreenElementOver(glm::vec3 world, glm::vec2 size,
                                           std::optional<bool> groupBlocks = std::nullopt) {
    platform::SceneObject* canvas = platform::SceneManager::CreateObject("Canvas");
    canvas->AddComponent<platform::ui::RectTransform>();
    canvas->AddComponent<platform::ui::Canvas>();
    // Leaving `groupBlocks` out gives a canvas with no group at all, which is a different setup
    // from a group that blocks. Passing false builds the hidden-screen case, where the group lets
    // touches through whatever the element draws.
    if (groupBlocks) {
      canvas->AddComponent<platform::ui::CanvasGroup>()->m_BlocksRaycasts = *groupBlocks;
    }
    platform::SceneObject* element = canvas->CreateChild("Element");
    // Screen points count down from the top; the layout counts up from the bottom.
    const platform::ScreenPoint at = ScreenOf(world);
    const float height = static_cast<float>(platform::ui::UIScreen::PixelSize().y);
    // Anchored to the canvas's bottom left corner with the pivot in the element's middle, so the
    // position is the centre in pixels from the bottom. On a screen 1000 pixels high, a point 200
    // from the top is placed at 800.
    element->AddComponent<platform::ui::RectTransform>()->Place({0.0f, 0.0f}, {0.5f, 0.5f},
                                                                {at.x, height - at.y}, size);
    // The element draws nothing yet. The caller decides with an Image or a Label whether it can
    // catch touches. Its canvas is reached through the parent transform, and destroying that
    // removes both.
    return *element;
  }
};

// --- Spam delay ----------------------------------------------------------------------------------

// Frames are 1/64 s. A touch is a press frame, `hold` still frames and a release frame, after
// `wait` frames without a touch; the timer counts every one of them since the last placement.
struct SpamCase {
  // Shown through SCOPED_TRACE, so a failure inside the loop names its case.
  const char* name;
  int wait;
  int hold;
  // True when wait + 1 + hold + 1 frames reach the 0.3 s delay, which takes 20 frames (0.3125 s);
  // 19 frames are 0.297 s and fall short.
  bool validates;
};

// Each case makes two touches: a first one that surely places a node and so restarts the timer,
// then the one under test. The second node is created in either case; the delay decides at the
// release whether it is validated or cancelled.
TEST_F(InputManagerTest, SimpleOffsetReleaseBeforeTheSpamDelayCancelsAndWaitingCounts) {
  const SpamCase cases[] = {
      {"released 0.2 s after the last placement: cancelled", 0, 11, false},  // 13 frames
      {"waiting in WAITING counts towards the delay", 12, 6, true},          // 20 frames
      {"holding alone reaches the delay", 0, 18, true},                      // 20 frames
      {"just short of 0.3 s", 10, 7, false},                                 // 19 frames
  };
  for (const SpamCase& c : cases) {
    SCOPED_TRACE(c.name);
    InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.3f; });
    // 20 frames are 0.3125 s, already past the 0.3 s delay, so the short touch that follows places
    // its node. Without this wait the first touch could itself be cancelled, and there would be no
    // placement to measure from.
    Frames(20);
    Touch(2);
    ASSERT_EQ(ValidatedCount(), 1) << "the first placement, long after the start";
    EXPECT_EQ(input.InputCount(), 1);

    Frames(c.wait);
    Touch(c.hold);
    // Index 0 is the node of the first touch and index 1 the one under test. The size is asserted
    // before indexing because a missing record would otherwise be read out of bounds.
    const std::vector<NodeRecord> made = Made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].validated, c.validates);
    EXPECT_EQ(made[1].CancelledWithFeedback(), !c.validates);
    EXPECT_TRUE(made[1].createdWithFeedback);
    EXPECT_EQ(input.InputCount(), c.validates ? 2 : 1) << "only placements count";
    EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
    // The next case needs a fresh timer, input count and node list, since its checks expect
    // exactly two nodes and a count that starts from zero.
    DropInputAndNodes();
  }
}

// --- Fixed spawn ---------------------------------------------------------------------------------

TEST_F(InputManagerTest, FixedSpawnQuickTapCancelsAndALongHoldValidatesAtSpawnPlusMovement) {
  // In this mode the node starts at a fixed point and takes over only the finger's movement, never
  // its position. The delay is also measured differently from SimpleOffset: from the start of the
  // hold, not from the last placement.
  const glm::vec2 spawn{0.0f, 1.5f};
  auto marker =
      platform::Ref<platform::SceneObject>(platform::SceneManager::CreateObject("Marker"));
  InputManager& input = Input([&](InputManager& i) {
    i.m_InputType = Mode::FixedSpawnPosition;
    i.m_SpamDelay = 0.25f;
    i.m_BallSpawnPos = spawn;
    i.m_SpawnPosFeedback = &marker->transform();
  });
  EXPECT_TRUE(marker->activeSelf()) << "the mode shows its spawn point";
  ExpectNear(marker->transform().position(), glm::vec3(spawn, 0.0f), "marker");

  const glm::vec3 finger{2.0f, -3.0f, 0.0f};  // anywhere: the node starts at the spawn point
  Touch(4, finger);
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].CancelledWithFeedback()) << "held 6/64 s, less than the delay";
  EXPECT_EQ(input.InputCount(), 0);

  Press(finger);
  ExpectNear(DraggedPosition(), glm::vec3(spawn, 0.0f), "created at the spawn point");
  const glm::vec3 moved{0.3f, 0.2f, 0.0f};
  MoveTo(finger + moved);
  // 16 frames are exactly the 0.25 s delay, so the hold is long enough even before the press and
  // release frames are counted.
  Frames(16);
  Release(finger + moved);
  ASSERT_EQ(Made().size(), 2u);
  ASSERT_TRUE(Made()[1].validated);
  // The finger is at (2, -3) and moves by (0.3, 0.2), so the node goes from (0, 1.5) to (0.3,
  // 1.7). A result near the finger would mean that its position had been used in place of its
  // movement.
  ExpectNear(Made()[1].validatedAt, glm::vec3(spawn, 0.0f) + moved,
             "spawn point + finger movement");
  EXPECT_EQ(input.InputCount(), 1);

  // The validated hold before this one lasted longer than the delay. If that time carried over,
  // this touch of 6 frames would place a node instead of being cancelled.
  Touch(4, finger);
  EXPECT_TRUE(Made()[2].CancelledWithFeedback()) << "the hold is measured again from the touch";

  input.HideBallOrigin();
  EXPECT_FALSE(marker->activeSelf());
}

// --- Tap -----------------------------------------------------------------------------------------

TEST_F(InputManagerTest, TapValidatesOnTheTouchItselfWithoutCountingInputs) {
  InputManager& input = Input([](InputManager& i) {
    i.m_InputType = Mode::Tap;
    i.m_SpamDelay = 0.25f;
  });
  const glm::vec3 at{0.0f, 1.5f, 0.0f};
  // 16 frames are 0.25 s, just enough for the delay to have passed when the finger goes down. In
  // Tap mode the press itself decides, so there is no hold in which the missing time could be made
  // up.
  Frames(16);
  Press(at);
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].validated) << "validated in the frame of the touch";
  EXPECT_TRUE(Made()[0].playerPlaced);
  ExpectNear(Made()[0].validatedAt, at, "at the finger, no offset");
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING) << "a tap holds nothing";
  Release(at);

  Touch(1, at);
  ASSERT_EQ(Made().size(), 2u);
  EXPECT_TRUE(Made()[1].CancelledWithFeedback()) << "3/64 s after the last tap";
  // Neither the validated tap nor the cancelled one is counted, although in SimpleOffset a
  // validated node raises the count.
  EXPECT_EQ(input.InputCount(), 0);
}

// --- Auto-tap ------------------------------------------------------------------------------------

TEST_F(InputManagerTest, AutoTapPlacesEverySpamDelayWhileHeldAndTheReleaseCancelsQuietly) {
  // With a delay of 0.25 s an automatic placement is due every 16 held frames: 64 frames give 4,
  // 70 give 4 with 6 frames left over, and 15 give none.
  struct Case {
    int heldFrames;
    int automatic;
  };
  // The timer restarts at each automatic placement, in the frame before the release is read: a
  // release always comes less than one delay after the last automatic node.
  for (const Case c : {Case{64, 4}, Case{70, 4}, Case{15, 0}}) {
    SCOPED_TRACE(c.heldFrames);
    InputManager& input = Input([](InputManager& i) {
      i.m_InputType = Mode::AutoTap;
      i.m_SpamDelay = 0.25f;
    });
    Press();
    // One frame less than the case asks for, because the press frame already counts as held.
    Frames(c.heldFrames - 1);
    Release();
    const std::vector<NodeRecord> made = Made();
    // One record more than the automatic placements: the dragged node is created first, at the
    // press, and stays with the finger while the others are placed from its position. That is why
    // index 0 is checked apart and the loop below starts at 1.
    ASSERT_EQ(made.size(), static_cast<std::size_t>(c.automatic + 1));
    EXPECT_FALSE(made[0].createdWithFeedback) << "the dragged node appears without feedback";
    EXPECT_TRUE(made[0].CancelledQuietly());
    for (std::size_t i = 1; i < made.size(); ++i) {
      EXPECT_TRUE(made[i].validated && made[i].playerPlaced && made[i].createdWithFeedback) << i;
      ExpectNear(made[i].validatedAt, c_Finger + glm::vec3(c_Offset, 0.0f), "at the dragged node");
    }
    EXPECT_EQ(input.InputCount(), 0) << "automatic placements are not counted";
    DropInputAndNodes();
  }
}

// --- Offset acceleration -------------------------------------------------------------------------

TEST_F(InputManagerTest, OffsetAccelerationScalesTheFingersMovement) {
  // `atRest` and `atFullSpeed` are the factors at the two ends of the acceleration. Only the
  // second shows in the results, as every step is longer than the distance at which full speed is
  // reached.
  struct Case {
    const char* name;
    glm::vec2 atRest;
    glm::vec2 atFullSpeed;
    glm::vec2 factor;  // of the finger's movement, every move here being at full speed
  };
  const Case cases[] = {
      {"(1, 1) follows the finger exactly", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}},
      {"twice as fast at full speed", {1.0f, 1.0f}, {2.0f, 2.0f}, {2.0f, 2.0f}},
      {"per axis", {1.0f, 1.0f}, {3.0f, 1.0f}, {3.0f, 1.0f}},
  };
  // The steps are (0.3, 0.2), (-0.05, 0.5) and (-0.55, -0.2), so both axes are tried in both
  // directions. Even the shortest, 0.05 along x, is five times the 0.01 that counts as full speed.
  const glm::vec3 path[] = {
      {0.1f, 0.5f, 0.0f}, {0.4f, 0.7f, 0.0f}, {0.35f, 1.2f, 0.0f}, {-0.2f, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputManager& input = Input([&](InputManager& i) {
      i.m_UseOffsetAcceleration = true;
      i.m_MinOffsetAcceleration = c.atRest;
      i.m_OffsetAccelerationValue = c.atFullSpeed;
      i.m_AccelMaxDistance = 0.01f;
    });
    Press(path[0]);
    // The press puts the node at finger plus offset, unscaled; the factors apply to later movement
    // alone. In the per-axis case the finger's net movement of (-0.3, 0.5) therefore carries the
    // node by (-0.9, 0.5).
    glm::vec3 expected = path[0] + glm::vec3(c_Offset, 0.0f);
    for (std::size_t i = 1; i < std::size(path); ++i) {
      MoveTo(path[i]);
      const glm::vec3 step = path[i] - path[i - 1];
      expected += glm::vec3(step.x * c.factor.x, step.y * c.factor.y, 0.0f);
      ExpectNear(DraggedPosition(), expected, "after move " + std::to_string(i));
    }
    Frames(2);
    ExpectNear(DraggedPosition(), expected, "a still finger moves nothing");
    // Switching off first ends the hold, so the release that follows finds nothing to place and
    // merely lifts the finger before the next case presses again.
    input.EnableInputs(false);
    Release(path[std::size(path) - 1]);
    platform::Destroy(input.gameObject());
    Frames(1);
  }
}

// --- Slow motion ---------------------------------------------------------------------------------

void SlowMotion(InputManager& input) {
  // Eases from full speed to 0.2 over 1 s of holding. After t seconds the scale is 1 - 0.8 * t, so
  // 20 frames (0.3125 s) bring it to 0.75.
  input.m_UseTimeFreeze = true;
  input.m_TimeFreezeValue = 0.2f;
  input.m_TimeFreezeDelai = 1.0f;
}

TEST_F(InputManagerTest, SlowMotionEasesTheTimeScaleDownWhileHeldAndBackOnRelease) {
  Input(SlowMotion);
  Frames(20);
  Press();
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f) << "the touch's own frame runs at full speed";
  Frames(32);
  // 32 frames are 0.5 s, and 1 - 0.8 * 0.5 = 0.6. This holds only if the easing runs on unscaled
  // time: counted in the time it slows down itself, less than half of the curve would have passed.
  EXPECT_NEAR(platform::Time::timeScale, 0.6f, 1e-5f) << "halfway along the linear curve";
  // Together with the 32 frames before, the hold now lasts 72 frames, or 1.125 s, which is past
  // the end of the curve. The scale must stop at 0.2 and not run on below it.
  Frames(40);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.2f) << "and it stays there";
  Release();
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
  // A few more frames show that the release ended the easing for good and that no later frame
  // writes a slowed scale again.
  Frames(5);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
}

// The time scale is global and other systems write it too. The manager may restore full speed only
// while the scale is still its own; once someone else has set a value, neither the easing nor the
// release may replace it.
TEST_F(InputManagerTest, SlowMotionNeverOverridesATimeScaleSetByAnother) {
  struct Case {
    const char* name;
    bool switchOff;  // the input is switched off during the hold
    float setScale;  // then (or, still holding, instead) someone sets this scale; < 0: nobody
    float expected;  // the scale after the release
  };
  const Case cases[] = {
      {"a failure stops the game: it stays stopped", true, 0.0f, 0.0f},
      {"switched off with nobody else: full speed again", true, -1.0f, 1.0f},
      {"fever slows time while the node is held", false, 0.4f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves the game stopped at scale 0. Without this reset the next case would
    // begin from that value rather than from full speed.
    platform::Time::timeScale = 1.0f;
    InputManager& input = Input(SlowMotion);
    Frames(20);
    Press();
    Frames(20);
    // Makes sure the easing is under way, at about 0.75, before anyone interferes. Otherwise the
    // cases would pass without the manager ever having written a scale.
    ASSERT_LT(platform::Time::timeScale, 0.9f);
    if (c.switchOff) input.EnableInputs(false);
    if (c.setScale >= 0.0f) platform::Time::timeScale = c.setScale;
    // In the last case the node is still held during these frames, so easing that went on writing
    // would pull the 0.4 along its own curve and be caught at the end.
    Frames(10);
    Release();
    Frames(3);
    EXPECT_FLOAT_EQ(platform::Time::timeScale, c.expected);
    EXPECT_FALSE(input.IsFreezingTime());
    platform::Destroy(input.gameObject());
    Frames(1);
  }
}

// The press frame starts the slow motion but leaves the scale at 1, so at the release there is
// nothing of the manager's to undo. Restoring full speed regardless would wipe out the 0.4 set in
// between.
TEST_F(InputManagerTest, SlowMotionReleasedBeforeItWroteAnyScaleLeavesAnothersScale) {
  Input(SlowMotion);
  Frames(20);
  Press();
  platform::Time::timeScale = 0.4f;  // fever starts in the frame of the touch
  Release();
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.4f);
  Frames(3);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.4f);
}

// --- Switching input off and on ------------------------------------------------------------------

TEST_F(InputManagerTest, SwitchingInputOffWhileHoldingCancelsTheNode) {
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  Frames(3);
  // Opened after the press, so that the count of one INFO message further down covers just the two
  // calls that switch input off.
  platform::LogCapture log;
  input.EnableInputs(false);
  EXPECT_TRUE(log.Contains(platform::LogLevel::INFO, "Cancelling because we disabled inputs"));
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].CancelledWithFeedback());
  EXPECT_EQ(input.m_InputPhase, Phase::OFF);
  EXPECT_EQ(input.m_BallIndex, InputManager::c_NoBall) << "the touch holds no slot any more";
  EXPECT_FALSE(input.InputsEnabled());
  // Lifts the finger still down from the press above, so that the next touch begins with a real
  // press while the input is off.
  Release();
  Touch(10);
  EXPECT_EQ(Made().size(), 1u) << "touches do nothing while the input is off";

  // Switching off twice must be harmless: the touch was let go the first time, so this call
  // neither cancels a node nor logs again.
  input.EnableInputs(false);
  EXPECT_EQ(log.Count(platform::LogLevel::INFO), 1) << "nothing held, nothing to cancel";
  input.EnableInputs(true);
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
  Touch(10);
  EXPECT_EQ(ValidatedCount(), 1);
}

TEST_F(InputManagerTest, SwitchingInputOnDuringATouchKeepsItsNode) {
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  Frames(3);
  // The call arrives in the middle of a hold. If it reset the phase to WAITING, the manager would
  // forget its node, and the release would neither place nor cancel it.
  input.EnableInputs(true);  // e.g. nodes available again
  EXPECT_EQ(input.m_InputPhase, Phase::GRABED);
  Frames(6);
  Release();
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].validated) << "no node is left behind, neither placed nor cancelled";
}

TEST_F(InputManagerTest, ANodeReachingTheGoalSwitchesInputOffWithoutCancellingItself) {
  for (const Mode mode : {Mode::SimpleOffset, Mode::FixedSpawnPosition, Mode::ZoomIn}) {
    SCOPED_TRACE(static_cast<int>(mode));
    InputManager& input = Input([&](InputManager& i) {
      i.m_InputType = mode;
      i.m_SpamDelay = 0.1f;
      // Puts the fixed spawn point where the offset modes create their node, so that all three
      // modes place at the same spot and the loop needs no separate expectations.
      i.m_BallSpawnPos = glm::vec2(c_Finger) + c_Offset;
    });
    // The level manager switches input off from inside the validation of a goal link.
    m_OnValidated = [&input](Ball&) { input.EnableInputs(false); };
    platform::LogCapture log;
    Frames(10);
    Touch(10);
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_TRUE(Made()[0].validated);
    EXPECT_TRUE(Made()[0].ball) << "the placed node stays";
    EXPECT_FALSE(log.Contains(platform::LogLevel::INFO, "Cancelling because we disabled inputs"));
    EXPECT_EQ(input.m_InputPhase, Phase::OFF);

    // The callback holds a reference to this case's manager, which is about to be dropped, so it
    // is cleared first; a later validation would otherwise call through a dangling reference.
    m_OnValidated = {};
    DropInputAndNodes();
  }
}

TEST_F(InputManagerTest, ADraggedNodeTakenAwayEndsTheTouch) {
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  Frames(2);
  // Read before the node is cancelled, because the manager gives up its index once it notices that
  // the node is gone.
  const int slot = input.m_BallIndex;
  m_Balls->CancelBall(slot, false);  // burnt or blown up under the finger
  // Slots are reused, so the index the touch remembers now names a stranger's node. Checking that
  // the slot is filled is not enough: the manager has to tell that it is no longer the same node.
  const int other = m_Balls->CreateBall({4.0f, 4.0f, 0.0f}, false);
  ASSERT_EQ(other, slot) << "another node takes the slot";
  // Moving and then holding past the delay gives a manager with a stale index every chance to drag
  // the new node or to validate it at the release.
  MoveTo({0.5f, 0.5f, 0.0f});
  Frames(10);
  Release({0.5f, 0.5f, 0.0f});
  ExpectNear(m_Balls->GetBall(other)->transform().position(), {4.0f, 4.0f, 0.0f}, "left alone");
  EXPECT_EQ(ValidatedCount(), 0);
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
  EXPECT_EQ(input.InputCount(), 0);
}

TEST_F(InputManagerTest, SwitchingInputOffCancelsOnlyTheNodeTheTouchHolds) {
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  Frames(2);
  const int slot = input.m_BallIndex;
  m_Balls->CancelBall(slot, false);  // burnt under the finger, and in the same frame
  // Unlike the test above, no frame passes between this and switching input off. The manager has
  // had no update in which to drop its stale index, so the check has to happen inside
  // `EnableInputs` itself.
  const int other = m_Balls->CreateBall({4.0f, 4.0f, 0.0f}, false);
  ASSERT_EQ(other, slot) << "another node takes the slot";
  input.EnableInputs(false);  // the level fails before the input sees the node gone
  EXPECT_NE(m_Balls->GetBall(other), nullptr) << "the node in the slot is not the touch's";
  EXPECT_EQ(input.m_InputPhase, Phase::OFF);
}

TEST_F(InputManagerTest, AFingerTakenAwayByTheSystemPlacesNothing) {
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  // 10 frames are 0.156 s, more than the 0.1 s delay. An ordinary release would place the node
  // now, so the cancellation can only come from the pointer having been cancelled.
  Frames(10);
  platform::Input::System().CancelAll();  // a call comes in, the app goes to the background
  Frames(1);
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].CancelledWithFeedback());
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
  EXPECT_EQ(input.InputCount(), 0);
  Touch(10);
  EXPECT_EQ(ValidatedCount(), 1) << "the next touch places as usual";
}

// --- Accessory dispensers -----------------------------------------------------------------------

TEST_F(InputManagerTest, ATouchOnADispenserGivesTheNewNodeItsAccessories) {
  constexpr int c_FixingLayer = 10;
  // Detection is limited to one layer, and the dispenser is put on that same layer below. If the
  // two differed, the touch would not find the dispenser and the node would get no accessories.
  m_Balls->m_FixedPointDetectionFilter = platform::LayerMask::Of(c_FixingLayer);
  const glm::vec3 at{3.0f, 3.0f, 0.0f};
  platform::SceneObject* object = platform::SceneManager::CreateObject("Dispenser");
  object->SetLayer(c_FixingLayer);
  object->transform().SetPosition(at);
  object->AddComponent<platform::CircleCollider2D>()->SetRadius(0.3f);
  auto* dispenser = object->AddComponent<AccessoryDispenser>();
  const auto accessory = platform::SceneObject::CreateTemplate("Balloon");
  accessory->AddComponent<NodeAccessory>();
  dispenser->m_AccessoryPrefab = TemplateAsset(accessory);
  // The dispenser offers two accessories, and a single touch is expected to hand both of them to
  // the new node.
  dispenser->m_MaxQuantity = 2;
  // Far enough above the finger that only the finger is over the dispenser.
  InputManager& input = Input([](InputManager& i) { i.m_PosOffset = {0.0f, 2.5f}; });
  Frames(2);

  // 0.2 from the dispenser's centre, inside its radius of 0.3. With the offset of 2.5 the node
  // itself appears at about (3.2, 5.5), well clear of it, so it is the finger that is tested and
  // not the node.
  Press(at + glm::vec3(0.2f, 0.0f, 0.0f));
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(Made()[0].ball->m_Accessories.size(), 2u);
  EXPECT_EQ(input.m_HitDispenser.Get(), dispenser);
  EXPECT_EQ(input.m_HitCollider.Get(), object->GetComponent<platform::CircleCollider2D>());
  Release(at);

  Touch(3, {-3.0f, 3.0f, 0.0f});
  EXPECT_FALSE(input.m_HitDispenser) << "forgotten at a touch elsewhere";
}

// --- Swipe ---------------------------------------------------------------------------------------

TEST_F(InputManagerTest, SwipeTouchesPlaceNothing) {
  InputManager& input = Input([](InputManager& i) { i.m_InputType = Mode::Swipe; });
  Press();
  // The touch takes the phase to GRABED as in the holding modes, but no node exists. Code that
  // sees GRABED must not assume that there is a ball behind it.
  EXPECT_EQ(input.m_InputPhase, Phase::GRABED);
  MoveTo({1.0f, 2.0f, 0.0f});
  Frames(30);
  Release({1.0f, 2.0f, 0.0f});
  EXPECT_TRUE(Made().empty());
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
  EXPECT_EQ(input.InputCount(), 0);
}

// --- Blocking by screen elements -----------------------------------------------------------------

TEST_F(InputManagerTest, AScreenElementThatCatchesTouchesBlocksTheInput) {
  // A touch is blocked when both conditions hold: the element itself is a raycast target and its
  // group lets it block. Each of the two false cases breaks just one of them.
  struct Case {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;
    bool blocks;
  };
  const Case cases[] = {
      {"a button blocks", true, true, true},
      {"a label does not", false, true, false},
      {"a hidden screen does not", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The element is centred over the default finger position, so the press below lands on it in
    // every case, and what differs is whether it catches the touch.
    platform::SceneObject& element = ScreenElementOver(c_Finger, {200.0f, 120.0f}, c.groupBlocks);
    if (c.raycastTarget) {
      element.AddComponent<platform::ui::Image>();
    } else {
      element.AddComponent<platform::ui::Label>()->m_Text = "Nodes: 12";
    }
    InputManager& input = Input();
    Frames(2);
    Press();
    EXPECT_EQ(input.IsObstructedByUI(), c.blocks);
    Frames(5);
    Release();
    EXPECT_EQ(Made().size(), c.blocks ? 0u : 1u);
    // The lifted finger's last position still lies over the element. The answer must depend on a
    // finger being down, or the input would stay blocked after the touch had ended.
    Frames(1);
    EXPECT_FALSE(input.IsObstructedByUI()) << "a lifted finger is over nothing";

    // Destroys the whole canvas by way of the element's parent. Left in place, it would still
    // cover the finger in the next case and could block a touch that should get through. `element`
    // must not be used after this.
    platform::Destroy(element.transform().parent()->gameObject());
    DropInputAndNodes();
  }
}

TEST_F(InputManagerTest, AReleaseOverAScreenElementKeepsTheNodeHeld) {
  const glm::vec3 button{-2.0f, -3.0f, 0.0f};
  ScreenElementOver(button, {160.0f, 100.0f}).AddComponent<platform::ui::Image>();
  InputManager& input = Input([](InputManager& i) { i.m_SpamDelay = 0.1f; });
  Frames(10);
  Press();
  // Long enough for the 0.1 s delay, so the missing placement below is due to the button and not
  // to a release that came too early.
  Frames(8);
  MoveTo(button);
  const glm::vec3 before = DraggedPosition();
  Release(button);
  EXPECT_EQ(input.m_InputPhase, Phase::GRABED) << "the release was the screen element's";
  EXPECT_EQ(ValidatedCount(), 0);
  ExpectNear(DraggedPosition(), before, "the finger over the element moved nothing");

  Press();  // a new touch elsewhere carries the node on, and its release places it
  Frames(2);
  Release();
  // Still a single record: the second press took up the held node instead of creating another.
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].validated);
  EXPECT_EQ(input.InputCount(), 1);
}

// A release over a button leaves the node held where it was last moved. The lifted finger's last
// position is the button's: no later frame may carry the node there, nor place anything from
// there, in any mode. The next touch takes the node up again and its release ends it.
TEST_F(InputManagerTest, ANodeHeldAfterAReleaseOverAScreenElementStaysWhereItWas) {
  // What the next touch is expected to do with a node left behind over a button. This depends on
  // how each mode positions its node: from the finger's place, from its movement, or not at all.
  enum class Next {
    FINGER_PLUS_OFFSET,   // the node goes to the new finger + offset, as the mode always puts it
    WHERE_IT_WAS_PLUS_MOVEMENT,  // it moves from where it was by the new finger's movement
    CANCELLED_QUIETLY,    // auto-tap: its release cancels the dragged node
    NOTHING,              // swipe: no node at all
    TAPPED,               // tap: each press places a node at once, nothing is held
  };
  struct Case {
    const char* name;
    Mode mode;
    bool acceleration;
    Next next;
  };
  const Case cases[] = {
      {"SimpleOffset", Mode::SimpleOffset, false, Next::FINGER_PLUS_OFFSET},
      {"SimpleOffset with offset acceleration", Mode::SimpleOffset, true,
       Next::WHERE_IT_WAS_PLUS_MOVEMENT},
      {"FixedSpawnPosition", Mode::FixedSpawnPosition, false, Next::WHERE_IT_WAS_PLUS_MOVEMENT},
      {"ZoomIn", Mode::ZoomIn, false, Next::FINGER_PLUS_OFFSET},
      {"AutoTap", Mode::AutoTap, false, Next::CANCELLED_QUIETLY},
      {"Swipe", Mode::Swipe, false, Next::NOTHING},
      {"Tap", Mode::Tap, false, Next::TAPPED},
  };
  const glm::vec3 button{-2.0f, -3.0f, 0.0f};
  const glm::vec3 between{-1.0f, -1.5f, 0.0f};  // free space on the way to the button
  const glm::vec3 again{1.5f, 1.0f, 0.0f};      // where the next touch goes down
  const glm::vec3 moved{0.3f, 0.2f, 0.0f};      // and how far it moves
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SceneObject& element = ScreenElementOver(button, {160.0f, 100.0f});
    element.AddComponent<platform::ui::Image>();
    InputManager& input = Input([&](InputManager& i) {
      i.m_InputType = c.mode;
      // Auto-tap needs the longer delay, as the closing touch holds for 12 frames. At 0.1 s,
      // reached after 7 frames, it would place a node automatically and upset the expected count
      // of one.
      i.m_SpamDelay = c.mode == Mode::AutoTap ? 0.25f : 0.1f;
      // Matters to the fixed spawn case only. From (0, 1.5) the finger's movement of (-1, -2)
      // takes the node to (-1, -0.5), and the next touch then carries it on by (0.3, 0.2) to
      // (-0.7, -0.3).
      i.m_BallSpawnPos = {0.0f, 1.5f};
      i.m_UseOffsetAcceleration = c.acceleration;
    });
    Frames(10);
    Press();          // on free space
    MoveTo(between);  // the node follows
    // Swipe makes no node, and a tap's node is placed at the press, so in these two modes there is
    // no dragged position to compare and the checks on it are skipped.
    const bool holds = c.mode != Mode::Swipe && c.mode != Mode::Tap;
    // Taken before the finger reaches the button, as this is the place where the node has to stay.
    const glm::vec3 before = DraggedPosition();
    if (holds) {
      // A NaN position means that no node is held. It has to be ruled out here, because every
      // later distance would then be NaN as well, no comparison would be true, and the idle frames
      // would seem to pass.
      ASSERT_FALSE(std::isnan(before.x)) << "a node is held";
    }
    MoveTo(button);  // over the button the frames are the UI's
    Release(button);
    // One for the holding modes and for Tap, none for Swipe. Comparing against this number lets
    // one loop serve them all.
    const std::size_t madeBefore = Made().size();
    EXPECT_EQ(input.m_InputPhase, c.mode == Mode::Tap ? Phase::WAITING : Phase::GRABED);

    int firstMoved = 0;  // the first idle frame that moved the node, if any
    glm::vec3 movedTo{0.0f};
    // 40 frames are 0.625 s, more than two auto-tap delays of 16 frames, so a timer that kept
    // running without a finger would be seen to place nodes.
    for (int frame = 1; frame <= 40; ++frame) {
      Frames(1);
      // Skips the comparison but not the frame: all 40 still run, and the first deviation is kept
      // so that the message reports where the trouble began and not where it ended.
      if (!holds || firstMoved != 0) continue;
      if (glm::distance(glm::vec2(DraggedPosition()), glm::vec2(before)) >= c_Tolerance) {
        firstMoved = frame;
        movedTo = DraggedPosition();
      }
    }
    EXPECT_EQ(firstMoved, 0) << "moved to (" << movedTo.x << ", " << movedTo.y << ") from ("
                             << before.x << ", " << before.y << ") with no finger down";
    EXPECT_EQ(Made().size(), madeBefore) << "nothing is placed while no finger is down";
    EXPECT_EQ(ValidatedCount(), c.mode == Mode::Tap ? 1 : 0);
    EXPECT_EQ(input.m_InputPhase, c.mode == Mode::Tap ? Phase::WAITING : Phase::GRABED)
        << "the node stays held until the next touch ends it";

    Press(again);
    MoveTo(again + moved);
    Frames(10);
    Release(again + moved);
    EXPECT_EQ(input.m_InputPhase, Phase::WAITING) << "the next touch's release ends the hold";
    // Read only after the last release, when the held node has met its end. In the holding modes
    // there must still be a single record, the one made by the first press.
    const std::vector<NodeRecord> made = Made();
    switch (c.next) {
      case Next::FINGER_PLUS_OFFSET:
      case Next::WHERE_IT_WAS_PLUS_MOVEMENT:
        ASSERT_EQ(made.size(), 1u);
        ASSERT_TRUE(made[0].validated);
        ExpectNear(made[0].validatedAt,
                   c.next == Next::FINGER_PLUS_OFFSET ? again + moved + glm::vec3(c_Offset, 0.0f)
                                                      : before + moved,
                   "placed by the next touch");
        break;
      case Next::CANCELLED_QUIETLY:
        ASSERT_EQ(made.size(), 1u) << "no automatic placement: 12 frames held since";
        EXPECT_TRUE(made[0].CancelledQuietly());
        break;
      case Next::NOTHING:
        EXPECT_TRUE(made.empty());
        break;
      case Next::TAPPED:
        ASSERT_EQ(made.size(), 2u);
        EXPECT_TRUE(made[0].validated && made[1].validated);
        ExpectNear(made[1].validatedAt, again, "tapped at the next press");
        break;
    }

    platform::Destroy(element.transform().parent()->gameObject());
    DropInputAndNodes();
  }
}

// The first touch lasts well past the 0.25 s delay, and idle time follows it. If either were
// credited to the next touch, that quick tap would place the node. The hold has to be measured
// from the press that takes the node up.
TEST_F(InputManagerTest, TheTouchThatTakesUpAHeldNodeStartsANewHold) {
  const glm::vec3 button{-2.0f, -3.0f, 0.0f};
  ScreenElementOver(button, {160.0f, 100.0f}).AddComponent<platform::ui::Image>();
  InputManager& input = Input([](InputManager& i) {
    i.m_InputType = Mode::FixedSpawnPosition;
    i.m_SpamDelay = 0.25f;
  });
  Press();
  Frames(20);  // longer than the delay
  MoveTo(button);
  Release(button);
  Frames(20);
  ASSERT_EQ(input.m_InputPhase, Phase::GRABED);
  Touch(2);  // 4/64 s: a quick tap, whatever the first touch held
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_TRUE(Made()[0].CancelledWithFeedback());
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
  EXPECT_EQ(input.InputCount(), 0);
}

TEST_F(InputManagerTest, SlowMotionComesBackWithTheTouchThatTakesUpAHeldNode) {
  const glm::vec3 button{-2.0f, -3.0f, 0.0f};
  ScreenElementOver(button, {160.0f, 100.0f}).AddComponent<platform::ui::Image>();
  InputManager& input = Input(SlowMotion);
  Frames(20);
  Press();
  Frames(20);
  MoveTo(button);
  Release(button);
  // Slow motion follows the finger, while the node stays held: the phase remains GRABED here
  // although the time scale is back to normal.
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f) << "the finger is up: full speed";
  Frames(5);
  EXPECT_FALSE(input.IsFreezingTime());
  Press();
  // The easing starts over from full speed with the new press; 20 frames bring it to about 0.75
  // again, below the limit checked here.
  Frames(20);
  EXPECT_LT(platform::Time::timeScale, 0.9f) << "held again, slowed again";
  Release();
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
  // Two presses and two releases, but one node: the release over the button did not count as a
  // placement.
  EXPECT_EQ(ValidatedCount(), 1);
}

// --- Magnified view ------------------------------------------------------------------------------

TEST_F(InputManagerTest, ZoomInShowsTheMagnifiedViewOverWhatIsUnderTheFinger) {
  platform::SceneObject* cameraObject = platform::SceneManager::CreateObject("ZoomCamera");
  cameraObject->AddComponent<platform::Camera>()->m_TargetTextureSize = {64.0f, 64.0f};
  platform::SceneObject* view = platform::SceneManager::CreateObject("ZoomedInView");
  view->AddComponent<platform::SpriteRenderer>();
  const glm::vec2 viewOffset{0.0f, 2.0f};
  InputManager& input = Input([&](InputManager& i) {
    i.m_InputType = Mode::ZoomIn;
    i.m_SpamDelay = 0.1f;
    // The camera and the view have separate conditions: the camera object is active while a node
    // is held, whereas the view also needs something of the detection mask within the finger's
    // radius.
    i.m_ZoomCamera = &cameraObject->transform();
    i.m_ZoomedInView = &view->transform();
    i.m_ZoomViewOffset = viewOffset;
    i.m_FingerRadius = 0.3f;
    i.m_FingerDetectionMask = platform::LayerMask::Of(0);
  });
  EXPECT_FALSE(cameraObject->activeSelf()) << "nothing is magnified until a node is held";
  EXPECT_FALSE(view->activeSelf());

  const glm::vec3 empty{3.0f, 3.0f, 0.0f};
  Press(empty);
  Frames(3);
  EXPECT_TRUE(cameraObject->activeSelf());
  EXPECT_FALSE(view->activeSelf()) << "nothing of the mask under the finger";
  // The node sits at finger plus offset, so half the offset gives the midpoint between the two.
  const glm::vec3 middle = empty + glm::vec3(c_Offset * 0.5f, 0.0f);
  // Checked by itself because `ExpectNear` ignores z. The camera has to stay off the plane of the
  // nodes, at -1, while it follows the finger in x and y.
  EXPECT_NEAR(cameraObject->transform().position().z, -1.0f, c_Tolerance);
  ExpectNear(cameraObject->transform().position(), middle, "between the finger and the node");

  const glm::vec3 onAnchor = m_Anchors[0]->transform().position();
  MoveTo(onAnchor);
  Frames(3);
  EXPECT_TRUE(view->activeSelf()) << "a node under the finger";
  // The view takes the same midpoint as the camera and adds its own offset of (0, 2), so the
  // picture appears above the spot it magnifies.
  ExpectNear(view->transform().position(), onAnchor + glm::vec3(c_Offset * 0.5f + viewOffset, 0.0f),
             "beside the node");

  Release(onAnchor);
  EXPECT_FALSE(cameraObject->activeSelf());
  EXPECT_FALSE(view->activeSelf());
  EXPECT_EQ(input.m_InputPhase, Phase::WAITING);
}

TEST_F(InputManagerTest, EachModeShowsOnlyItsHelpers) {
  struct Case {
    Mode mode;
    bool marker;
  };
  for (const Case c : {Case{Mode::SimpleOffset, false}, Case{Mode::Tap, false},
                       Case{Mode::FixedSpawnPosition, true}, Case{Mode::ZoomIn, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    platform::SceneObject* camera = platform::SceneManager::CreateObject("ZoomCamera");
    platform::SceneObject* view = platform::SceneManager::CreateObject("ZoomedInView");
    platform::SceneObject* marker = platform::SceneManager::CreateObject("Marker");
    // Starts the marker in the opposite of the expected state. The manager then has to set it in
    // both directions, and a mode that left it alone would fail.
    marker->SetActive(!c.marker);
    InputManager& input = Input([&](InputManager& i) {
      i.m_InputType = c.mode;
      i.m_ZoomCamera = &camera->transform();
      i.m_ZoomedInView = &view->transform();
      i.m_SpawnPosFeedback = &marker->transform();
    });
    // This holds for ZoomIn too, since its helpers stay hidden until a node is held.
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(marker->activeSelf(), c.marker);
    // The manager goes along with its helpers. It holds pointers to their transforms, and the next
    // case creates a new set under the same names.
    for (platform::SceneObject* object : {camera, view, marker, &input.gameObject()}) {
      platform::Destroy(*object);
    }
    Frames(1);
  }
}

// --- Level info ----------------------------------------------------------------------------------

class TestLevelInfo : public InputLevelInfo {
 public:
  // An empty optional means that the level has no spawn point of its own, and the manager then
  // keeps the one it has. A null camera below works the same way.
  std::optional<glm::vec2> BallSpawnPosition() const override { return m_Spawn; }
  platform::Camera* LevelCamera() const override { return m_Camera; }
  std::optional<glm::vec2> m_Spawn;
  platform::Camera* m_Camera = nullptr;
};

TEST_F(InputManagerTest, ALoadedLevelBringsItsSpawnPointAndCamera) {
  platform::SceneObject* marker = platform::SceneManager::CreateObject("Marker");
  InputManager& input = Input([&](InputManager& i) {
    i.m_InputType = Mode::FixedSpawnPosition;
    // A value that no level here supplies, so it is plain whether a level's spawn point was taken
    // over or the manager's own was kept.
    i.m_BallSpawnPos = {5.0f, 5.0f};
    i.m_SpawnPosFeedback = &marker->transform();
  });
  EXPECT_EQ(input.m_MainCamera.Get(), m_Camera);

  TestLevelInfo plain;
  input.GetLevelInfo(plain);
  EXPECT_EQ(input.m_BallSpawnPos, glm::vec2(5.0f, 5.0f)) << "a level without a spawn point";
  EXPECT_EQ(input.m_MainCamera.Get(), m_Camera);

  platform::SceneObject* levelCamera = platform::SceneManager::CreateObject("LevelCamera");
  // Shifted by 10 along x, so a finger position converted through the old camera would differ from
  // the right one by 10 units.
  levelCamera->transform().SetPosition({10.0f, 0.0f, -10.0f});
  TestLevelInfo own;
  own.m_Spawn = glm::vec2(0.0f, 1.5f);
  own.m_Camera = levelCamera->AddComponent<platform::Camera>();
  input.GetLevelInfo(own);
  EXPECT_EQ(input.m_BallSpawnPos, glm::vec2(0.0f, 1.5f));
  ExpectNear(marker->transform().position(), {0.0f, 1.5f, 0.0f}, "the marker moves with it");
  EXPECT_EQ(input.m_MainCamera.Get(), own.m_Camera);

  Press();  // the screen point of (0, 0.5) on the test camera is (10, 0.5) on the level's
  ExpectNear(input.m_FingerPos, {10.0f, 0.5f, 0.0f}, "the finger through the level's camera");
}

// --- Debug buttons -------------------------------------------------------------------------------

TEST_F(InputManagerTest, DebugButtonsSwitchTheModeAndRestartTheGame) {
  // The panel's entries are static and outlive a test, so leftovers are cleared before this one
  // looks buttons up by label.
  platform::DebugPanel::Reset();
  platform::SceneManager::RegisterScene("Startup", [](platform::Scene&) {});
  platform::SceneManager::RegisterScene("Game", [](platform::Scene&) {});
  InputManager& input = Input([](InputManager& i) { i.m_ShowDebugMenu = true; });
  Frames(1);
  const char* category = InputManager::c_DebugCategory;
  for (const char* label :
       {"Change Input", "Change Node\nVisuals", "Reset\nCurrent Game", "Delete save"}) {
    EXPECT_NE(platform::DebugPanel::Find(category, label), nullptr) << label;
  }

  // The button toggles between two modes rather than stepping through all of them: from
  // SimpleOffset it goes to Tap, and from either other mode tried here it returns to SimpleOffset.
  struct Case {
    Mode from;
    Mode to;
  };
  for (const Case c : {Case{Mode::SimpleOffset, Mode::Tap}, Case{Mode::Tap, Mode::SimpleOffset},
                       Case{Mode::AutoTap, Mode::SimpleOffset}}) {
    input.m_InputType = c.from;
    ASSERT_TRUE(platform::DebugPanel::RunAction(category, "Change Input"));
    EXPECT_EQ(input.m_InputType, c.to);
  }

  const std::string light = c_LightSprite;
  ASSERT_TRUE(platform::DebugPanel::RunAction(category, "Change Node\nVisuals"));
  EXPECT_EQ(m_Anchors[0]->CurrentSprite(), light) << "the node manager switched every node's look";

  // Stores a value first, so that the key's absence afterwards proves that the button deleted it.
  platform::Prefs::SetInt("HAPTIC", 0);
  ASSERT_TRUE(platform::DebugPanel::RunAction(category, "Delete save"));
  EXPECT_FALSE(platform::Prefs::HasKey("HAPTIC"));
  EXPECT_TRUE(platform::SceneManager::IsLoadPending()) << "the game scene reloads";

  platform::Destroy(input.gameObject());
  Frames(1);
  // The entries act on the manager, so they must not outlive it: a button left in the panel would
  // run against a destroyed object.
  EXPECT_EQ(platform::DebugPanel::Find(category, "Change Input"), nullptr)
      << "gone with the manager";
}

TEST_F(InputManagerTest, NoDebugButtonsUnlessAsked) {
  // Without clearing the panel first, a button left by an earlier test would be found here and
  // fail the check for the wrong reason.
  platform::DebugPanel::Reset();
  Input();
  Frames(1);
  EXPECT_EQ(platform::DebugPanel::Find(InputManager::c_DebugCategory, "Change Input"), nullptr);
}

// --- Authored templates --------------------------------------------------------------------------

TEST_F(InputManagerTest, AuthoredTemplatesLoadCleanAndSuitAPhone) {
  // Registration comes before any loading here, so that the asset types the templates and the A/B
  // set refer to are known by then.
  RegisterCoreAssetTypes();
  ASSERT_TRUE(m_World->ApplyProjectSettings());  // the layers the templates name
  struct Case {
    const char* path;
    Mode mode;
  };
  for (const Case c : {Case{GameScenes::c_DefaultInputManagerTemplate, Mode::SimpleOffset},
                       Case{"Input/ZoomInputManager", Mode::ZoomIn}}) {
    SCOPED_TRACE(c.path);
    // Opened before the load, so that whatever loading reports is counted. A template can come
    // back non-null and still have logged a problem on the way.
    platform::LogCapture log;
    const std::shared_ptr<platform::SceneObject> authored =
        platform::Resources::LoadTemplate(c.path);
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
    const InputManager* input = authored->GetComponent<InputManager>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->m_InputType, c.mode);
    // Short enough not to reject a deliberate placement, long enough to stop rapid tapping. The
    // templates may be tuned within 0.2 to 0.3 s without touching this test.
    EXPECT_GE(input->m_SpamDelay, 0.2f);
    EXPECT_LE(input->m_SpamDelay, 0.3f);
    EXPECT_GE(input->m_PosOffset.y, 1.0f) << "the node shows above the finger";
    EXPECT_TRUE(input->m_SpawnPosFeedback);
    if (c.mode == Mode::ZoomIn) {
      ASSERT_TRUE(input->m_ZoomCamera && input->m_ZoomedInView);
      const platform::Camera* zoom =
          input->m_ZoomCamera->gameObject().GetComponent<platform::Camera>();
      ASSERT_NE(zoom, nullptr);
      EXPECT_GT(zoom->m_TargetTextureSize.x, 0.0f) << "it draws into the magnified view's picture";
      const int viewLayer = input->m_ZoomedInView->gameObject().GetLayer();
      // The mask has one bit per layer: for a view on layer 5 the tested bit is 1 << 5 = 32, and
      // it has to be clear. If it were set, the camera would draw the picture it is itself
      // producing.
      EXPECT_EQ(zoom->m_CullingMask & (1 << viewLayer), 0) << "it does not film its own view";
    }
  }

  platform::LogCapture log;
  const auto set = platform::Resources::Load<ABTestSet>("ABTests/ZoomInput");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING) + log.Count(platform::LogLevel::ERROR), 0);
  ASSERT_TRUE(set->m_InputManager) << "the A/B set supplies the zoom input";
  // Compares the path and not an object, so the set is tied to the same template that was checked
  // in the loop above.
  EXPECT_EQ(set->m_InputManager.Value().m_Path, "Input/ZoomInputManager");
}

TEST_F(InputManagerTest, TheGameSceneMakesTheAuthoredInputManager) {
  RegisterCoreAssetTypes();
  GameScenes::BuildGameScene(platform::SceneManager::GetActiveScene());
  Frames(1);
  const FSMManager* fsm = FSMManager::Instance();
  ASSERT_NE(fsm, nullptr);
  const InputManager* input = dynamic_cast<InputManager*>(fsm->GetInput());
  ASSERT_NE(input, nullptr) << "the building input, not the idle stand-in";
  EXPECT_EQ(InputManager::Instance(), input);
  // No touch has happened yet, so OFF here comes from the game's own start-up, which runs within
  // the single frame above.
  EXPECT_EQ(input->m_InputPhase, Phase::OFF) << "the main menu switches input off";
  EXPECT_NE(input->m_MainCamera.Get(), nullptr);
}

}  // namespace
}  // namespace structuretest
