/// @file Transform shortcuts: moves, scales, rotations, punches, shakes, and their targets' death.
#include "platform/tween/shortcuts/TransformTweens.h"

#include "SceneTweenFixture.h"
#include "platform/scene/Destroy.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/sequence/TweenSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Tweens are made on a box with a parent, stepped with SceneFrame, and the transform is read back
// at chosen moments. Tests of plain values use linear easing, so the halfway value is the mean of
// start and end. Punches and shakes are sampled frame by frame instead: they must move the target
// and then leave it at rest. The last tests kill tweens or destroy their targets; since SceneFrame
// frees destroyed objects at its end, the order of Destroy, frames and reads matters there.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The parent stands at x = 10 without rotation or scale, so the box at local (1, 2, 3) is at world
// (11, 2, 3). The different positions tell world-space shortcuts from local ones.
class TransformTweensTest : public SceneTweenFixture {
 protected:
  void SetUp() override {
    SceneTweenFixture::SetUp();
    m_Parent = CreateObject("Parent");
    m_Parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    m_Object = CreateObject("Box", &m_Parent->transform());
    m_Object->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  }
  Transform& Box() { return m_Object->transform(); }

  // The scene owns both objects. After a Destroy and the next SceneFrame these pointers dangle, so
  // Box() must not be used from then on.
  SceneObject* m_Parent = nullptr;
  SceneObject* m_Object = nullptr;
};

// Rotations are a single angle, copied into all three components so that they fit the same
// comparison as positions and scales.
struct ValueCase {
  const char* name;
  std::function<Tween(Transform&)> make;
  std::function<glm::vec3(const Transform&)> read;
  glm::vec3 half;
  glm::vec3 end;
};

// DOMove goes from world (11, 2, 3) to (21, 0, 3), so it is at (16, 1, 3) halfway. The short way
// from 350 to 30 degrees is +40, which passes 370, read as 10. FAST_BEYOND_360 runs from 0 to the
// full 540, so it reads 270 halfway and 180 at the end.
TEST_F(TransformTweensTest, ShortcutsMoveScaleAndRotateTheirTarget) {
  const std::vector<ValueCase> cases = {
      {"DOMove is in world space",
       [](Transform& t) {
         return Tweens::DOMove(t, {21, 0, 3}, 1);
       },
       [](const Transform& t) { return t.position(); },
       {16, 1, 3},
       {21, 0, 3}},
      {"DOMoveX keeps y and z",
       [](Transform& t) { return Tweens::DOMoveX(t, 13, 1); },
       [](const Transform& t) { return t.position(); },
       {12, 2, 3},
       {13, 2, 3}},
      {"DOMoveY keeps x and z",
       [](Transform& t) { return Tweens::DOMoveY(t, 0, 1); },
       [](const Transform& t) { return t.position(); },
       {11, 1, 3},
       {11, 0, 3}},
      {"DOLocalMove",
       [](Transform& t) {
         return Tweens::DOLocalMove(t, {3, 2, 1}, 1);
       },
       [](const Transform& t) { return t.localPosition(); },
       {2, 2, 2},
       {3, 2, 1}},
      {"DOLocalMoveX",
       [](Transform& t) { return Tweens::DOLocalMoveX(t, -1, 1); },
       [](const Transform& t) { return t.localPosition(); },
       {0, 2, 3},
       {-1, 2, 3}},
      {"DOLocalMoveY",
       [](Transform& t) { return Tweens::DOLocalMoveY(t, 4, 1); },
       [](const Transform& t) { return t.localPosition(); },
       {1, 3, 3},
       {1, 4, 3}},
      {"DOScale uniform",
       [](Transform& t) { return Tweens::DOScale(t, 3.0f, 1); },
       [](const Transform& t) { return t.localScale(); },
       {2, 2, 2},
       {3, 3, 3}},
      {"DOScale per axis",
       [](Transform& t) { return Tweens::DOScale(t, glm::vec3(2, 1, 0), 1); },
       [](const Transform& t) { return t.localScale(); },
       {1.5f, 1, 0.5f},
       {2, 1, 0}},
      {"DORotate takes the short way",
       [](Transform& t) {
         // Replaces the loop's reset to 0, so that the way to 30 crosses the wrap at 360.
         t.SetRotationZ(350.0f);
         return Tweens::DORotate(t, 30.0f, 1);
       },
       [](const Transform& t) { return glm::vec3(t.rotationZ()); }, glm::vec3(10), glm::vec3(30)},
      {"DORotate beyond 360 spins",
       [](Transform& t) { return Tweens::DORotate(t, 540.0f, 1, RotateMode::FAST_BEYOND_360); },
       [](const Transform& t) { return glm::vec3(t.rotationZ()); }, glm::vec3(270), glm::vec3(180)},
      {"DOLocalRotate", [](Transform& t) { return Tweens::DOLocalRotate(t, 90.0f, 1); },
       [](const Transform& t) { return glm::vec3(t.localRotationZ()); }, glm::vec3(45),
       glm::vec3(90)},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case leaves the box at its end value, so every case starts again from the same
    // pose. Its tween has finished by then and cannot write over the reset.
    Box().SetLocalPosition({1.0f, 2.0f, 3.0f});
    Box().SetLocalScale(glm::vec3(1.0f));
    Box().SetLocalRotationZ(0.0f);
    c.make(Box()).SetEase(Ease::LINEAR);
    SceneFrame(0.5f);
    ExpectNear(c.read(Box()), c.half, "halfway");
    SceneFrame(0.5f);
    ExpectNear(c.read(Box()), c.end, "at the end");
  }
}

TEST_F(TransformTweensTest, StartValueIsReadWhenTheTweenStarts) {
  // Made while the box is at (1, 2, 3), but the delay puts off the start.
  Tweens::DOLocalMove(Box(), {0, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::LINEAR);
  Box().SetLocalPosition({4, 4, 4});
  // The first frame uses up the delay, the second plays half the tween: from (4, 4, 4) to 0 gives
  // (2, 2, 2). A start value read at creation would give (0.5, 1, 1.5).
  SceneFrames(2, 0.5f);
  ExpectNear(Box().localPosition(), {2, 2, 2}, "halfway from where it was after the delay");
}

TEST_F(TransformTweensTest, ScaleFromZeroPopsInToTheCurrentScale) {
  Box().SetLocalScale(glm::vec3(2.0f));
  // From turns the tween round: the given 0 becomes the start and the current scale 2 the end.
  Tweens::DOScale(Box(), 0.0f, 1.0f).SetEase(Ease::LINEAR).From();
  // No frame has run yet, so From itself must apply the start value; otherwise the object would
  // show at full size until the first update.
  EXPECT_EQ(Box().localScale(), glm::vec3(0.0f));
  SceneFrame(0.5f);
  EXPECT_EQ(Box().localScale(), glm::vec3(1.0f));
  SceneFrame(0.5f);
  EXPECT_EQ(Box().localScale(), glm::vec3(2.0f));
}

TEST_F(TransformTweensTest, PunchesSwingAndReturnExactlyToRest) {
  struct PunchCase {
    const char* name;
    std::function<Tween(Transform&)> make;
    std::function<glm::vec3(const Transform&)> read;
    /// Rotations are renormalised by the transform, so they come back within rounding.
    float tolerance;
  };
  const std::vector<PunchCase> cases = {
      {"position",
       [](Transform& t) {
         return Tweens::DOPunchPosition(t, {0, 1, 0}, 1.0f, 8);
       },
       [](const Transform& t) { return t.localPosition(); }, 0.0f},
      {"scale",
       [](Transform& t) {
         return Tweens::DOPunchScale(t, {0.5f, 0.5f, 0}, 1.0f);
       },
       [](const Transform& t) { return t.localScale(); }, 0.0f},
      {"rotation",
       [](Transform& t) {
         return Tweens::DOPunchRotation(t, {0, 0, 30}, 1.0f, 6);
       },
       [](const Transform& t) { return glm::vec3(t.localRotationZ()); }, 1e-4f},
  };
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A rest angle other than 0, so that returning to rest differs from being reset to zero.
    Box().SetLocalRotationZ(20.0f);
    const glm::vec3 rest = c.read(Box());
    c.make(Box());
    float farthest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
      SceneFrame(1.0f / 60.0f);
      farthest = std::max(farthest, glm::length(c.read(Box()) - rest));
    }
    // Sixty float steps of 1/60 may add up to slightly less than a second; one more frame makes
    // sure that the punch has finished.
    SceneFrame(1.0f / 60.0f);
    // Without this, a punch that did nothing would pass the check for rest.
    EXPECT_GT(farthest, 0.1f) << "the punch must move the target";
    // A tolerance of 0 demands the exact rest value, so the punch must not leave rounding drift
    // behind.
    EXPECT_LE(glm::length(c.read(Box()) - rest), c.tolerance)
        << "a finished punch leaves the target at rest";
  }
}

TEST_F(TransformTweensTest, PunchWithoutElasticityNeverPassesRest) {
  const glm::vec3 rest = Box().localPosition();
  // The last argument is the elasticity. At 0 the box swings out along +y and back, without the
  // opposite swing that would take y below rest.
  Tweens::DOPunchPosition(Box(), {0, 2, 0}, 1.0f, 10, 0.0f);
  for (int frame = 0; frame < 60; ++frame) {
    SceneFrame(1.0f / 60.0f);
    EXPECT_GE(Box().localPosition().y, rest.y - 1e-5f) << "frame " << frame;
  }
}

TEST_F(TransformTweensTest, ShakesAreTheSameInEveryRunAndEndAtRest) {
  auto run = [this] {
    // Besides removing old tweens, this has to restart the sequence that gives shakes their
    // directions: shakes made one after the other differ, yet both runs must match.
    TweenManager::Main().Clear();
    Box().SetLocalPosition({1, 2, 3});
    Tweens::DOShakePosition(Box(), 0.5f, 2.0f, 20, 90.0f);
    std::vector<glm::vec3> path;
    // 30 frames of 1/60 s are the shake's whole 0.5 s, so the last sample is the finished
    // position.
    for (int frame = 0; frame < 30; ++frame) {
      SceneFrame(1.0f / 60.0f);
      path.push_back(Box().localPosition());
    }
    return path;
  };
  const std::vector<glm::vec3> first = run();
  const std::vector<glm::vec3> second = run();
  // An assert, because the loop below indexes both paths by the first one's length.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], second[i]) << "frame " << i << " differs between two identical runs";
  }
  EXPECT_EQ(first.back(), glm::vec3(1, 2, 3)) << "a finished shake is back at rest";
  // Read at the sixth frame, well before the shake settles.
  EXPECT_GT(glm::length(first[5] - glm::vec3(1, 2, 3)), 0.1f) << "the shake must move it";
  for (const glm::vec3& p : first) EXPECT_EQ(p.z, 3.0f) << "a float strength shakes x and y only";
}

TEST_F(TransformTweensTest, EachShakeOfARunHasItsOwnDirections) {
  SceneObject* other = CreateObject("Other");
  Tweens::DOShakePosition(Box(), 0.5f, 1.0f);
  Tweens::DOShakePosition(other->transform(), 0.5f, 1.0f);
  SceneFrames(3, 1.0f / 60.0f);
  // The box's offset from (1, 2, 3) is compared with the other object's position itself, since
  // that object started at the origin.
  EXPECT_NE(Box().localPosition() - glm::vec3(1, 2, 3), other->transform().localPosition())
      << "two shakes made one after the other must not move alike";
}

TEST_F(TransformTweensTest, ShakeRotationTurnsAboutZAndSettles) {
  Box().SetLocalRotationZ(45.0f);
  Tweens::DOShakeRotation(Box(), 0.5f, 20.0f);
  float farthest = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    SceneFrame(1.0f / 60.0f);
    // Starting from 45 degrees keeps the expected angles away from the wrap at 0 and 360, so a
    // plain difference is enough.
    farthest = std::max(farthest, std::abs(Box().localRotationZ() - 45.0f));
    const glm::vec3 euler = Box().localEulerAngles();
    // A tiny negative tilt reads as just under 360, so the distance to the nearer of 0 and 360 is
    // checked.
    EXPECT_NEAR(std::min(euler.x, 360.0f - euler.x), 0.0f, 1e-3f) << "no tilt about x";
  }
  EXPECT_GT(farthest, 1.0f);
  EXPECT_NEAR(Box().localRotationZ(), 45.0f, 1e-4f);
}

TEST_F(TransformTweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
  SceneObject* other = CreateObject("Other");
  Tweens::DOLocalMove(Box(), {0, 0, 0}, 1);
  Tweens::DOScale(Box(), 2.0f, 1);
  Tween elsewhere = Tweens::DOScale(other->transform(), 2.0f, 1);
  SceneFrame(0.25f);
  // Kill returns how many tweens it stopped: the move and the scale, but not the other object's.
  EXPECT_EQ(Tweens::Kill(Box()), 2);
  const glm::vec3 stopped = Box().localPosition();
  SceneFrame(0.25f);
  EXPECT_EQ(Box().localPosition(), stopped);
  EXPECT_TRUE(elsewhere.IsPlaying());
  // Kills by id through the manager, with true asking for completion. The scale is then 2 at once,
  // without another frame.
  EXPECT_EQ(TweenManager::Main().Kill(other->transform().Id(), true), 1);
  EXPECT_EQ(other->transform().localScale(), glm::vec3(2.0f)) << "kill with complete ends first";
}

TEST_F(TransformTweensTest, ADestroyedTargetsTweensStopSilently) {
  // One counter serves all three callbacks. After the first frame only OnUpdate has run, so it
  // stands at 1, and any later call would raise it.
  int callbacks = 0;
  Tweens::DOLocalMove(Box(), {0, 0, 0}, 1)
      .OnKill([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; })
      .OnUpdate([&] { ++callbacks; });
  SceneFrame(0.25f);
  // Shows that the callbacks are connected; otherwise their later silence would prove nothing.
  ASSERT_EQ(callbacks, 1);
  Destroy(*m_Parent);  // the box goes with its parent
  SceneFrame(0.25f);   // the object's memory is freed at the end of this frame
  // With the frame before, this runs past the tween's one second, so a surviving tween would have
  // reported its completion.
  SceneFrames(4, 0.25f);
  EXPECT_EQ(callbacks, 1) << "no callback runs for a tween whose target died";
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TransformTweensTest, ATweenMadeForAnAlreadyDestroyedTargetNeverRuns) {
  // Taken before the Destroy. The object's memory lasts until the end of the next SceneFrame, so
  // the reference can still be given to DOScale.
  Transform& box = Box();
  Destroy(*m_Object);
  int starts = 0;
  Tween tween = Tweens::DOScale(box, 2.0f, 1).OnStart([&] { ++starts; });
  SceneFrame(0.25f);
  // The tween is dropped by its first update, before OnStart could run.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(starts, 0);
}

TEST_F(TransformTweensTest, InASequenceADeadTargetsTweenIsSkippedAndTheRestPlays) {
  SceneObject* other = CreateObject("Other");
  bool completed = false;
  // Join places the second move beside the first, so both fill the sequence's only second. Losing
  // the appended one must neither end the sequence early nor hold it up.
  Tweens::Sequence()
      .Append(Tweens::DOLocalMoveX(Box(), 5.0f, 1.0f).SetEase(Ease::LINEAR))
      .Join(Tweens::DOLocalMoveX(other->transform(), 5.0f, 1.0f).SetEase(Ease::LINEAR))
      .OnComplete([&] { completed = true; });
  SceneFrame(0.5f);
  // Half a second in, so the dead target's tween is already playing when it has to be skipped.
  Destroy(*m_Object);
  // The first of these frames reaches the sequence's end at 1 s; the others run with the box
  // already freed.
  SceneFrames(3, 0.5f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(other->transform().localPosition().x, 5.0f);
}

}  // namespace
}  // namespace platform
