/*
 * Pins down the order of component lifecycle hooks, how a running pass copes with components
 * added, disabled or destroyed by its own hooks, how routines and delayed calls end with their
 * owner, and when destroyed objects are freed. Most tests attach probes that write "label.hook"
 * lines to one shared trace, run frames by hand, then compare the lines taken with an exact list.
 * Because the trace is shared and TakeTrace empties it, set-up lines must be taken out before the
 * step under test, or else appear in the expected list.
 */
#include "SceneFixture.h"
#include "platform/scene/Instantiate.h"
#include "platform/time/Routine.h"

#include <stdexcept>

namespace platform::testing {
namespace {

class SceneRuntimeTest : public SceneFixture {};

// One row of the lifecycle table. The returned lines are compared as a whole, so a missing, extra
// or reordered hook fails the row.
struct LifecycleCase {
  const char* name;
  /// Sets up and acts; returns the trace of the part under test.
  std::function<Lines()> run;
  Lines expected;
};

TEST_F(SceneRuntimeTest, HooksRunInLifecycleOrder) {
  const std::vector<LifecycleCase> cases = {
      {"added to an active object: Awake and OnEnable inside AddComponent, Start first frame",
       [] {
         AddProbe(*CreateObject("o"), "a");
         RunFrame();
         return TakeTrace();
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
      {"added to an inactive object: nothing until its first activation",
       [] {
         SceneObject* object = CreateObject("o");
         object->SetActive(false);
         AddProbe(*object, "a");
         // This frame must leave no line: had the sleeping probe been started or updated, those
         // lines would stand before a.Awake.
         RunFrame();
         object->SetActive(true);
         return TakeTrace();
       },
       {"a.Awake", "a.OnEnable"}},
      {"activating a tree: every Awake of the batch before any OnEnable, parents first",
       [] {
         SceneObject* parent = CreateObject("p");
         // Deactivated before the probes are added, so that SetActive(true) wakes all three as one
         // batch. On an active object each AddProbe would trace its own Awake and OnEnable at
         // once.
         parent->SetActive(false);
         AddProbe(*parent, "p1");
         AddProbe(*parent, "p2");
         AddProbe(*parent->CreateChild("c"), "c");
         parent->SetActive(true);
         return TakeTrace();
       },
       {"p1.Awake", "p2.Awake", "c.Awake", "p1.OnEnable", "p2.OnEnable", "c.OnEnable"}},
      {"a disabled component awakes but neither enables nor starts until enabled",
       [] {
         SceneObject* object = CreateObject("o");
         object->SetActive(false);
         Probe* probe = AddProbe(*object, "a");
         // Disabled while still asleep, so activation gives a.Awake alone and the first frame adds
         // nothing. The other five lines come from SetEnabled(true) and the second frame.
         probe->SetEnabled(false);
         object->SetActive(true);
         RunFrame();
         probe->SetEnabled(true);
         RunFrame();
         return TakeTrace();
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
      {"deactivate and reactivate: OnDisable, OnEnable, no second Awake or Start",
       [] {
         SceneObject* object = CreateObject("o");
         AddProbe(*object, "a");
         RunFrame();
         // Drops the first Awake, OnEnable and Start, so that a repeat of Awake or Start after
         // reactivation would show up as an extra line.
         TakeTrace();
         object->SetActive(false);
         RunFrame();
         object->SetActive(true);
         RunFrame();
         return TakeTrace();
       },
       {"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
      {"deactivating a parent disables its children; an inactive child stays quiet",
       [] {
         SceneObject* parent = CreateObject("p");
         AddProbe(*parent->CreateChild("c"), "c");
         SceneObject* sleeper = parent->CreateChild("s");
         AddProbe(*sleeper, "s");
         // The child's own inactive flag outlasts the toggling of its parent, which is why no line
         // for s follows. The OnDisable it causes here is dropped by the next TakeTrace.
         sleeper->SetActive(false);
         TakeTrace();
         parent->SetActive(false);
         parent->SetActive(true);
         return TakeTrace();
       },
       {"c.OnDisable", "c.OnEnable"}},
      {"disabled before its first frame: Start waits for the next enable, and runs once",
       [] {
         Probe* probe = AddProbe(*CreateObject("o"), "a");
         probe->SetEnabled(false);
         RunFrame();
         probe->SetEnabled(true);
         // The extra toggle gives another OnDisable and OnEnable pair at once but no second Start,
         // since Start is left to the frame.
         probe->SetEnabled(false);
         probe->SetEnabled(true);
         RunFrame();
         return TakeTrace();
       },
       {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable",
        "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
      {"destroying a tree: children first, OnDisable then OnDestroy per component",
       [] {
         SceneObject* parent = CreateObject("p");
         AddProbe(*parent, "p");
         SceneObject* child = parent->CreateChild("c");
         AddProbe(*child, "c1");
         AddProbe(*child, "c2");
         TakeTrace();
         // Teardown finishes one component before the next, so c1 gets both hooks before c2 gets
         // either. Activation differs: it batches all Awake calls ahead of the OnEnable calls.
         Destroy(*parent);
         return TakeTrace();
       },
       {"c1.OnDisable", "c1.OnDestroy", "c2.OnDisable", "c2.OnDestroy", "p.OnDisable",
        "p.OnDestroy"}},
      {"destroying a disabled component: OnDestroy only; never-awake components: nothing",
       [] {
         // d is awake but already disabled, so it has no OnDisable left to get.
         Probe* disabled = AddProbe(*CreateObject("o"), "d");
         disabled->SetEnabled(false);
         SceneObject* sleeper = CreateObject("s");
         sleeper->SetActive(false);
         AddProbe(*sleeper, "s");
         TakeTrace();
         Destroy(*disabled);
         Destroy(*sleeper);
         return TakeTrace();
       },
       {"d.OnDestroy"}},
      {"a component added during Update joins the passes the next frame, after its Start",
       [] {
         SceneObject* object = CreateObject("o");
         Probe* spawner = AddProbe(*object, "a");
         RunFrame();
         // m_Then runs after the probe has traced the hook, which is why b.Awake comes right after
         // a.Update.
         spawner->m_Then = [](Probe& self, const std::string& hook) {
           if (hook != "Update") return;
           // Makes the spawner act once; otherwise the second frame's Update would add another b.
           self.m_Then = nullptr;
           AddProbe(self.gameObject(), "b");
         };
         TakeTrace();
         // This frame adds b in the middle of its Update pass, so b gets neither Update nor
         // LateUpdate in it. The next frame gives b.Start ahead of every FixedUpdate.
         RunFrame();
         RunFrame();
         return TakeTrace();
       },
       {"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate",  //
        "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
        "b.LateUpdate"}},
  };
  for (const LifecycleCase& c : cases) {
    // All rows run within one test, so what one row leaves in the scene or the trace must be gone
    // before the next.
    ResetAll();
    EXPECT_EQ(c.run(), c.expected) << c.name;
  }
}

TEST_F(SceneRuntimeTest, InstantiateAwakesTheWholeTreeBeforeAnyOnEnable) {
  std::shared_ptr<SceneObject> tree = SceneObject::CreateTemplate("tree");
  AddProbe(*tree, "root");
  SceneObject* asleep = tree->CreateChild("asleep");
  asleep->SetActive(false);
  AddProbe(*asleep, "asleep");
  AddProbe(*tree->CreateChild("leaf"), "leaf");
  EXPECT_EQ(TakeTrace(), Lines{}) << "templates get no lifecycle calls";

  // Both active probes wake as one batch inside this call. The copy of "asleep" keeps its own
  // inactive flag, so its probe is missing here and from the frame below.
  Instantiate(*tree);
  EXPECT_EQ(TakeTrace(), (Lines{"root.Awake", "leaf.Awake", "root.OnEnable", "leaf.OnEnable"}));
  RunFrame();
  EXPECT_EQ(TakeTrace(),
            (Lines{"root.Start", "leaf.Start", "root.FixedUpdate", "leaf.FixedUpdate",
                   "root.Update", "leaf.Update", "root.LateUpdate", "leaf.LateUpdate"}));
}

TEST_F(SceneRuntimeTest, PassesTolerateChangesMadeDuringThem) {
  SceneObject* object = CreateObject("o");
  Probe* actor = AddProbe(*object, "actor");
  Probe* victim = AddProbe(*object, "victim");
  Probe* sleeper = AddProbe(*object, "sleeper");
  RunFrame();
  TakeTrace();
  // The actor was added first and so is updated first: victim and sleeper are still waiting for
  // their Update when it destroys one and disables the other. Neither may trace an Update
  // afterwards.
  actor->m_Then = [&](Probe&, const std::string& hook) {
    if (hook != "Update") return;
    Destroy(*victim);
    sleeper->SetEnabled(false);
    AddProbe(*object, "newcomer");
  };
  // Runs the Update pass alone, so no Start or LateUpdate line mixes in. One pass is enough, and
  // m_Then stays set with a reference to the destroyed victim, so do not add another.
  SceneManager::RunUpdate();
  EXPECT_EQ(TakeTrace(), (Lines{"actor.Update", "victim.OnDisable", "victim.OnDestroy",
                                "sleeper.OnDisable", "newcomer.Awake", "newcomer.OnEnable"}))
      << "destroyed and disabled components stop at once; newcomers wait for the next pass";
}

TEST_F(SceneRuntimeTest, DestroyFromInsideItsOwnHookIsSafe) {
  SceneObject* object = CreateObject("o");
  SceneObject* child = object->CreateChild("child");
  // Added before self, and the passes follow that order here, so the child has had its Update by
  // the time self destroys the tree.
  AddProbe(*child, "child");
  Probe* self = AddProbe(*object, "self");
  // A Ref reads as empty once its object is destroyed, while the raw pointers must not be used
  // after the frame that frees the object.
  const Ref<SceneObject> ref = object;
  RunFrame();
  TakeTrace();
  self->m_Then = [](Probe& probe, const std::string& hook) {
    if (hook == "Update") Destroy(probe.gameObject());
  };
  RunFrame();
  EXPECT_EQ(TakeTrace(),
            (Lines{"child.FixedUpdate", "self.FixedUpdate", "child.Update", "self.Update",
                   "child.OnDisable", "child.OnDestroy", "self.OnDisable", "self.OnDestroy"}))
      << "no LateUpdate after the object was destroyed in Update";
  EXPECT_FALSE(ref);
  // RunFrame frees at its end, so both the object and its child are gone without a call to
  // FlushDestroyed.
  EXPECT_EQ(SceneManager::LiveObjectCount(), 0u);
}

// Never ends by itself, so it runs until something stops it. The line is traced before the wait,
// so a started routine leaves its first tick before any frame runs.
Routine TickEveryFrame(Probe& probe) {
  for (;;) {
    Trace().push_back(probe.m_Label + ".tick");
    co_await NextFrame();
  }
}

// Waits first, so that the destroy happens while the routine is being resumed by a frame and not
// inside StartRoutine. Reading m_Label after Destroy relies on the memory lasting until the end of
// the frame. The last line must never be traced.
Routine DestroyOwnObjectAfterAFrame(Probe& probe) {
  co_await NextFrame();
  Destroy(probe.gameObject());
  Trace().push_back(probe.m_Label + ".after-destroy");
  co_await NextFrame();
  Trace().push_back(probe.m_Label + ".resumed-after-destroy");
}

TEST_F(SceneRuntimeTest, DisablingStopsTheComponentsRoutines) {
  SceneObject* object = CreateObject("o");
  Probe* probe = object->AddComponent<Probe>("p");
  probe->StartRoutine(TickEveryFrame(*probe));
  EXPECT_EQ(RoutineScheduler::Main().RunningCount(probe->Id()), 1u);
  object->SetActive(false);
  EXPECT_EQ(RoutineScheduler::Main().RunningCount(probe->Id()), 0u)
      << "deactivating the object stops its components' routines";
  object->SetActive(true);
  // The first routine was removed by the deactivation, so a new one is needed to test the second
  // way of stopping.
  probe->StartRoutine(TickEveryFrame(*probe));
  probe->SetEnabled(false);
  EXPECT_EQ(RoutineScheduler::Main().RunningCount(probe->Id()), 0u)
      << "disabling the component stops its routines";
  // A routine that had survived either stop would trace another p.tick here.
  RunFrame();
  // The probe's lifecycle hooks write to the same trace, so only the tick lines are kept for the
  // comparison.
  std::erase_if(Trace(),
                [](const std::string& line) { return line.find(".tick") == std::string::npos; });
  EXPECT_EQ(TakeTrace(), (Lines{"p.tick", "p.tick"})) << "only the synchronous first steps ran";
}

TEST_F(SceneRuntimeTest, StartingARoutineOnADisabledComponentIsRefused) {
  SceneObject* object = CreateObject("o");
  Probe* probe = AddProbe(*object, "p");
  probe->SetEnabled(false);
  LogCapture log;
  // A refusal does not throw: the caller gets a handle that is not running, and the reason goes to
  // the log.
  EXPECT_FALSE(probe->StartRoutine(TickEveryFrame(*probe)).IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "not started"));
}

TEST_F(SceneRuntimeTest, DestroyFromInsideItsOwnRoutineIsSafe) {
  SceneObject* object = CreateObject("o");
  Probe* probe = AddProbe(*object, "p");
  // Three frames leave room for the wait, the destroy and any wrong resumption after it.
  probe->StartRoutine(DestroyOwnObjectAfterAFrame(*probe));
  RunFrame();
  RunFrame();
  RunFrame();
  const Lines trace = TakeTrace();
  // The earlier lines are ordinary frame hooks and are not checked. With p.after-destroy as the
  // very last line, neither a later hook nor the routine's final line can have run. The trace must
  // hold at least three lines for this range to be valid.
  const Lines tail(trace.end() - 3, trace.end());
  EXPECT_EQ(tail, (Lines{"p.OnDisable", "p.OnDestroy", "p.after-destroy"}))
      << "the routine runs on to its next wait, then stays stopped";
  EXPECT_EQ(SceneManager::LiveObjectCount(), 0u);
}

TEST_F(SceneRuntimeTest, DestroyFromADelayedCallCancelsTheOwnersOtherCalls) {
  SceneObject* object = CreateObject("o");
  Probe* probe = AddProbe(*object, "p");
  const Ref<SceneObject> ref = object;
  // Both calls have the same owner and no delay, so the second is already pending when the first
  // destroys the owner.
  DelayedCalls::Main().After(probe->Id(), 0.0f, [object] { Destroy(*object); });
  DelayedCalls::Main().After(probe->Id(), 0.0f, [] { Trace().push_back("second-call"); });
  RunFrame();
  EXPECT_FALSE(ref);
  const Lines trace = TakeTrace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "second-call"), 0)
      << "a destroyed owner's pending calls are cancelled";
}

TEST_F(SceneRuntimeTest, DelayedDestroyWaitsForGameTime) {
  SceneObject* object = CreateObject("o");
  const Ref<SceneObject> ref = object;
  Destroy(*object, 0.1f);
  int frames = 0;
  // The Ref turning empty shows that the object is gone; the limit of 100 ends the loop if that
  // never happens.
  while (ref && frames < 100) {
    RunFrame();
    ++frames;
  }
  // 5 x 0.02 = 0.1, so the destroy lands in the frame that reaches the delay; rounding that pushed
  // it into a sixth frame would fail here.
  EXPECT_EQ(frames, 5) << "0.1 s of 0.02 s frames";
  SceneObject* gone = CreateObject("gone");
  Destroy(*gone, 0.0f);
  Destroy(*gone);  // already destroyed (and freed) when the delayed call runs: a no-op
  SceneManager::FlushDestroyed();
  RunFrame();
  EXPECT_EQ(SceneManager::LiveObjectCount(), 0u);
}

/// Counts its destructions, to see when memory is freed.
class Tracked : public Component {
 public:
  ~Tracked() override { ++s_Freed; }
  // Static, so it carries over between tests and must be set to zero before counting.
  static inline int s_Freed = 0;
};

TEST_F(SceneRuntimeTest, DestroyedObjectsAreFreedAtTheEndOfTheFrame) {
  Tracked::s_Freed = 0;
  SceneObject* object = CreateObject("o");
  object->AddComponent<Tracked>();
  Tracked* loose = CreateObject("p")->AddComponent<Tracked>();
  // A component can go together with its object or alone. Each way must run one destructor, hence
  // the count of 2 below, and the repeated Destroy must not add a third.
  Destroy(*object);
  Destroy(*loose);
  Destroy(*object);  // twice: nothing more happens
  EXPECT_EQ(Tracked::s_Freed, 0) << "memory outlives Destroy until the end of the frame";
  SceneManager::FlushDestroyed();
  EXPECT_EQ(Tracked::s_Freed, 2);
  EXPECT_EQ(SceneManager::LiveObjectCount(), 1u) << "only the object whose component went";
}

TEST_F(SceneRuntimeTest, DestroyingATransformOrATemplateRootIsRefused) {
  SceneObject* object = CreateObject("o");
  std::shared_ptr<SceneObject> stencil = SceneObject::CreateTemplate("stencil");
  LogCapture log;
  // An object keeps its transform for life, and a template root is held by its shared_ptr. Each
  // refusal logs one error and leaves its target as it was.
  Destroy(object->transform());
  Destroy(*stencil);
  EXPECT_FALSE(object->IsDestroyed());
  EXPECT_FALSE(stencil->IsDestroyed());
  EXPECT_EQ(log.Count(LogLevel::ERROR), 2);
}

// Throws on every Update. It is added ahead of the probe, so the exception comes before
// after.Update in the pass.
class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("broken gear"); }
};

TEST_F(SceneRuntimeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  SceneObject* object = CreateObject("o");
  object->AddComponent<Thrower>();
  AddProbe(*object, "after");
  // The first failure happens before the log is captured. Finding the message in the next frame
  // shows that the thrower goes on being updated after it has failed.
  RunFrame();
  TakeTrace();
  LogCapture log;
  RunFrame();
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "broken gear"));
  const Lines trace = TakeTrace();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "after.Update"), trace.end())
      << "the component after the thrower still updates";
}

}  // namespace
}  // namespace platform::testing
