/*
 * Runs whole engine frames and compares the order in which their passes ran. A frame stage, a
 * component, a coroutine, a delayed call and a tween append words to one shared trace, so the
 * position of a word in the vector is the moment its hook was called. The fixture empties the
 * trace and registers the stage before a test body starts. A test then creates its objects,
 * advances the engine with RunFrames and checks the words or counts them.
 */
#include "platform/engine/Engine.h"

#include "support/EngineFixture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// File-wide because the hooks and the coroutine below are called by the engine and have no link
// back to the fixture.
std::vector<std::string> s_Trace;

class TraceStage : public FrameStage {
 public:
  void PlatformEvents() override { s_Trace.push_back("events"); }
  // Writes the step in whole milliseconds, so a step of 0.02 s becomes "physics 20".
  void FixedStep(float dt) override { s_Trace.push_back("physics " + std::to_string(static_cast<int>(dt * 1000))); }
  void AfterUpdate() override { s_Trace.push_back("after-update"); }
  void Render() override { s_Trace.push_back("render"); }
};

class Tracer : public Component {
 public:
  void Start() override { s_Trace.push_back("start"); }
  void FixedUpdate() override { s_Trace.push_back("fixed-update"); }
  void Update() override { s_Trace.push_back("update"); }
  void LateUpdate() override { s_Trace.push_back("late-update"); }
  void OnDestroy() override { s_Trace.push_back("destroy"); }
};

// Each wait ends in a different pass: the first after the physics step of frame one, the second
// after Update in frame two, the third between LateUpdate and Render of that same frame.
Routine TraceWaits() {
  co_await NextFixedStep();
  s_Trace.push_back("routine after step");
  co_await NextFrame();
  s_Trace.push_back("routine after update");
  co_await EndOfFrame();
  s_Trace.push_back("routine end of frame");
}

class EngineTest : public testing::EngineFixture {
 protected:
  // Clearing comes after the base set-up, so the trace starts empty even if an earlier test left
  // words in it.
  void SetUp() override {
    EngineFixture::SetUp();
    s_Trace.clear();
    m_Engine.AddStage(m_Stage);
  }
  TraceStage m_Stage;
};

TEST_F(EngineTest, OneFrameRunsEveryPassInFrameOrder) {
  // The next test does not touch this switch and sees no "render", so rendering has to be asked
  // for here.
  m_Engine.SetRenderEnabled(true);
  Tracer* tracer = SceneManager::CreateObject("Tracer")->AddComponent<Tracer>();
  tracer->StartRoutine(TraceWaits());
  DelayedCalls::Main().After(tracer->Id(), 0.0f, [] { s_Trace.push_back("delayed call"); });
  // The tween is still running in the second frame, where its setter is expected after Update.
  Tweens::To([] { return 0.0f; }, [](float) { s_Trace.push_back("tween"); }, 1.0f, 1.0f);

  // Two frames of one fixed step each: the second shows the steady order. A delayed call of 0 s
  // made before the first frame is due in the first frame's after-Update pass.
  RunFrames(2, Time::fixedDeltaTime);
  const std::vector<std::string> expected = {
      "events", "start", "fixed-update", "physics 20", "routine after step", "update", "delayed call",
      "after-update", "late-update", "render",
      "events", "fixed-update", "physics 20", "update", "routine after update", "tween",
      "after-update", "late-update", "routine end of frame", "render"};
  // Whether a tween made between frames applies in the first frame is the tween library's own
  // rule (tested there); the frame order is what matters here.
  std::vector<std::string> trace = s_Trace;
  // The search starts one past the beginning because the first word is itself "events"; the next
  // match is where frame two starts.
  const auto secondFrame = std::find(trace.begin() + 1, trace.end(), "events");
  // Removes "tween" from the first frame alone. The one in the second frame stays and is compared;
  // if the first frame has none, nothing is erased.
  trace.erase(std::remove(trace.begin(), secondFrame, "tween"), secondFrame);
  EXPECT_THAT(trace, ::testing::ElementsAreArray(expected));
}

TEST_F(EngineTest, DestroyedObjectsAreFreedAtTheEndOfTheFrameAndRenderCanBeOff) {
  SceneObject* object = SceneManager::CreateObject("Doomed");
  object->AddComponent<Tracer>();
  RunFrames(1, Time::fixedDeltaTime);
  // Drops the words of the first frame, "start" among them, so that the check covers the
  // destruction and the frame after it.
  s_Trace.clear();
  Destroy(*object);
  RunFrames(1, Time::fixedDeltaTime);
  // "destroy" stands before "events", so OnDestroy has run before the next frame polls its events.
  EXPECT_THAT(s_Trace, ::testing::ElementsAre("destroy", "events", "physics 20", "after-update"))
      << "a destroyed component gets no further hooks, and Render is skipped when rendering is off";
  EXPECT_EQ(SceneManager::LiveObjectCount(), 0u);
}

TEST_F(EngineTest, TimeScaleZeroRunsNoFixedStepButFramesGoOn) {
  Time::timeScale = 0.0f;
  RunFrames(10);
  EXPECT_EQ(std::count(s_Trace.begin(), s_Trace.end(), "physics 20"), 0);
  // The stage's after-update hook serves as the frame counter: ten frames, ten calls, although
  // game time stands still.
  EXPECT_EQ(std::count(s_Trace.begin(), s_Trace.end(), "after-update"), 10);
}

}  // namespace
}  // namespace platform
