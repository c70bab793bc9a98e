/// @file The workers: standing on the ground, wandering to the highest neighbour, their own path
/// requests, the 7 s fallback, nodes destroyed under them, hiding, killing and the recovery,
/// the final spots, facing, the wait curve's guards and the skins.
#include "WorkerFixture.h"

#include "core/abtests/ABTestManager.h"
#include "core/abtests/ABTestSet.h"
#include "core/shop/ShopManager.h"
#include "core/shop/SkinWorkerItemConfig.h"
#include "packages/shop/Item.h"
#include "packages/shop/Label.h"
#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace crowdtest {
namespace {

// The tests put workers on bare ground or a small graph of nodes and edges, step the game frame by
// frame, and read back positions, destinations, path requests and timers. Workers wander until a
// goal is raised through the level's event; some tests skip the climb by setting the goal and the
// arrival on the worker directly. Table tests run their cases inside one fixture, so objects,
// view, level and static settings carry over from case to case. What a case changes has to be
// undone at its end, and a destroyed node manager replaced.
class CrowdCharacterTest : public WorkerFixture {
 protected:
  /// Runs single frames until `done` holds or `seconds` pass; the game time it took.
  template <class Done>
  float RunUntil(Done done, float seconds) {
    float elapsed = 0.0f;
    // The condition is tested before the first step, so a state that already holds costs 0 s. The
    // result does not say whether the condition was met or the time ran out, so callers check the
    // condition again afterwards.
    while (!done() && elapsed < seconds) {
      Steps(1);
      elapsed += c_Step;
    }
    return elapsed;
  }

  // The event carries the node's index rather than the node. That is what gives the fallback test
  // its reused-slot case, where another node may stand behind the same number.
  void RaiseGoal(Ball& node, Goal& goal) { m_Level->m_GoalReached.Invoke(node.m_Index, goal); }
};

// --- On the ground ---------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, AGroundedWorkerNeverSlidesSideways) {
  struct Case {
    const char* name;
    float slopeDegrees;  // the ground's turn; NAN: no ground at all
    bool groundTakenAway;
    bool goingRight;
  };
  const Case cases[] = {
      {"flat ground, facing left", 0.0f, false, false},
      {"flat ground, facing right", 0.0f, false, true},
      {"a 20 degree slope", 20.0f, false, false},
      {"no ground below", NAN, false, false},
      {"the ground taken away under it", 0.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SceneObject* ground = nullptr;
    // NAN compares unequal to itself, so the case without ground has to be recognised with isnan;
    // an equality test would never match.
    if (!std::isnan(c.slopeDegrees)) {
      ground = &Ground(0.0f);
      ground->transform().SetRotationZ(c.slopeDegrees);
    }
    CrowdCharacter& worker = Worker({1.0f, 0.5f});
    worker.m_GoingRight = c.goingRight;
    Steps(60);
    // Taken while the ground is still there, so that the frames after its removal can be compared
    // with the height the worker had really settled at, not with the 0.5 it was created at.
    const glm::vec2 settled = At(worker);
    if (c.groundTakenAway) {
      platform::Destroy(*ground);
      ground = nullptr;
    }
    Steps(120);
    // The comparison allows only rounding error, so even a slow creep down the 20 degree slope
    // over the 180 frames would fail it.
    EXPECT_FLOAT_EQ(At(worker).x, 1.0f) << "never moved sideways";
    EXPECT_EQ(worker.WanderDestination().Get(), nullptr) << "no node was in reach";
    if (std::isnan(c.slopeDegrees)) {
      EXPECT_NEAR(At(worker).y, 0.5f, 1e-4f) << "nothing below: it stays where it last stood";
    } else if (c.groundTakenAway) {
      EXPECT_NEAR(At(worker).y, settled.y, 1e-3f) << "put back where it last stood";
    } else {
      // The worker starts at 0.5, so a height under 0.45 proves that it dropped. Without this a
      // worker that never moved at all would pass the sideways check.
      EXPECT_LT(At(worker).y, 0.45f) << "it settled onto the ground";
    }
    platform::Destroy(worker.gameObject());
    if (ground != nullptr) platform::Destroy(*ground);
    Steps(1);
  }
}

// --- Wandering --------------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, AWandererTakesNeighbourZeroAndADeadEndHoldsIt) {
  // A - B - C climbs; D hangs off the side lower than B; E stands alone.
  Ball& a = Node(0.0f, 0.0f);
  Ball& b = Node(1.2f, 1.4f);
  Ball& c = Node(0.2f, 2.8f);
  Ball& d = Node(-1.2f, 1.0f);
  Ball& e = Node(6.0f, 0.0f);
  Edge(a, b);
  Edge(a, d);
  Edge(b, c);
  Edge(b, d);

  struct Case {
    const char* name;
    Ball* start;
    std::vector<const Ball*> route;
  };
  // From A the choice is B at 1.4 or D at 1.0, so B. From B it is A at 0, C at 2.8 or D at 1.0, so
  // C. C has B as its only neighbour, so the worker goes back down and then up again: A, B, C, B,
  // C.
  const Case cases[] = {
      {"always the highest neighbour", &a, {&a, &b, &c, &b, &c}},
      {"a node without neighbours", &e, {&e}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CrowdCharacter& worker = Worker(At(*k.start));
    std::vector<const Ball*> route;
    for (int frame = 0; frame < 400; ++frame) {
      Steps(1);
      const platform::SceneObject* destination = Destination(worker);
      const Ball* ball = destination != nullptr ? destination->GetComponent<Ball>() : nullptr;
      // Only changes of destination are recorded, so the many frames spent walking to or waiting
      // at one node count once. Frames without a destination are skipped.
      if (ball != nullptr && (route.empty() || route.back() != ball)) route.push_back(ball);
    }
    // This must hold before the resize below, which cuts a longer route to the expected length but
    // would pad a shorter one with null pointers.
    ASSERT_GE(route.size(), k.route.size());
    route.resize(k.route.size());
    EXPECT_EQ(route, k.route);
    if (k.route.size() == 1) {
      // The resize has hidden any second entry of the route, so the position is what shows that
      // the worker never left E.
      EXPECT_LT(Distance(worker, *k.start), 0.05f) << "it stays on the dead end";
    }
    platform::Destroy(worker.gameObject());
    Steps(1);
  }
}

// --- Path requests ----------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, APendingRequestStartsFromTheVertexEachWorkerWalksTo) {
  // A straight climb to the target, and two nodes elsewhere to keep the queue busy.
  std::vector<Ball*> chain;
  for (int i = 0; i < 6; ++i) chain.push_back(&Node(0.0f, 1.5f * static_cast<float>(i)));
  for (int i = 1; i < 6; ++i) Edge(*chain[i - 1], *chain[i]);
  Ball& x = Node(20.0f, 0.0f);
  Ball& y = Node(22.0f, 0.0f);
  Edge(x, y);
  Goal& goal = MakeGoal(At(*chain.back()), 3);

  // The two workers differ in speed alone. They start on the same vertex, and the gap that opens
  // while their requests wait is what lets the test tell one start from the other.
  WorkerSetup fast;
  fast.speed = 3.0f;
  WorkerSetup slow;
  slow.speed = 1.0f;
  CrowdCharacter& first = Worker(At(*chain[0]), fast);
  CrowdCharacter& second = Worker(At(*chain[0]), slow);
  Steps(2);
  ASSERT_NE(Destination(first), nullptr);
  ASSERT_NE(Destination(second), nullptr);

  BusyQueue(x, y, 120);  // about 60 frames before the workers' turn
  RaiseGoal(*chain.back(), goal);
  ASSERT_NE(first.Path(), nullptr);
  EXPECT_NE(first.Path(), second.Path()) << "workers on one vertex each hold their own request";

  bool moved = false;
  // The first worker's destination at the moment the goal is raised. If it never changed during
  // the wait, a request that kept its first start would pass as well, so the test also demands
  // that it moved.
  const platform::SceneObject* asked = Destination(first);
  struct Served {
    const platform::SceneObject* start = nullptr;
    const platform::SceneObject* destination = nullptr;
  };
  Served served[2];
  CrowdCharacter* workers[2] = {&first, &second};
  for (int frame = 0; frame < 200; ++frame) {
    Steps(1);
    for (int w = 0; w < 2; ++w) {
      const PathRequest& request = *workers[w]->Path();
      if (!request.m_Complete) {
        // While it waits, a request's start has to follow its worker from vertex to vertex,
        // checked after each frame. A start fixed when the request was made would send the worker
        // back to a vertex it has left.
        EXPECT_EQ(request.m_From.Get(), workers[w]->WanderDestination().Get()) << "worker " << w << " frame " << frame;
      } else if (served[w].start == nullptr && request.m_Result && !request.m_Result->empty()) {
        // Caught once, on the first frame the answer is seen. The destination is read in that same
        // frame, because the worker then walks on along the path and its destination no longer
        // matches the path's front.
        served[w] = {request.m_Result->front().Get(), Destination(*workers[w])};
      }
    }
    moved = moved || Destination(first) != asked;
  }
  EXPECT_TRUE(moved) << "the fast worker walked on while its request waited";
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    ASSERT_NE(served[w].start, nullptr);
    EXPECT_EQ(served[w].start, served[w].destination) << "the path starts at the vertex this worker walks to";
  }
  // Equal starts would mean that both had been served from one vertex, and the check above could
  // then not tell separate requests from a shared one.
  EXPECT_NE(served[0].start, served[1].start) << "the two had walked apart";
}

// --- The 7 s fallback -------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, WithoutAPathTheWorkerIsCarriedToItsTargetAfterSevenSecondsLinkedInAll) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, bool>> linked;  // stretches of (seconds, linked)
    float expected;                              // seconds until at the exit; 0: never
    float tolerance = 0.1f;
    int others = 0;                              // more workers failing beside it
    bool targetGone = false;
    bool slotReused = false;
  };
  // Only linked time counts towards the 7 s, and a break in the link pauses the count without
  // clearing it. In the second case 3 s linked and 2 s unlinked make 5 s; the 4 s still owed come
  // from the last stretch, so the worker arrives at 5 + 4 = 9 s.
  const Case cases[] = {
      {"linked all along", {{12.0f, true}}, 7.0f},
      {"the link comes and goes", {{3.0f, true}, {2.0f, false}, {7.0f, true}}, 9.0f},
      {"never linked", {{12.0f, false}}, 0.0f},
      // Forty requests asked again in turn: each is answered every twentieth frame or so.
      {"among forty failing workers", {{12.0f, true}}, 7.0f, 0.5f, 40},
      {"its target node gone", {{12.0f, true}}, 7.0f, 0.1f, 0, true},
      {"its target's slot taken by another node", {{12.0f, true}}, 7.0f, 0.1f, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball& a = Node(0.0f, 0.0f);
    Ball& b = Node(0.0f, 1.5f);
    Edge(a, b);
    Ball& target = Node(5.0f, 5.0f);  // not joined to the structure
    // The goal stands at (7, 7), away from the target node at (5, 5), so the final position shows
    // which of the two the worker was carried to.
    Goal& goal = MakeGoal({7.0f, 7.0f}, 3);
    std::vector<CrowdCharacter*> others;
    for (int i = 0; i < c.others; ++i) others.push_back(&Worker(At(a)));
    CrowdCharacter& worker = Worker(At(a));
    Steps(2);
    RaiseGoal(target, goal);
    // Copied before the node may be destroyed below.
    const glm::vec2 targetAt = At(target);
    if (c.targetGone) {
      platform::Destroy(target.gameObject());
      Steps(1);
      // The new node stands at (-5, -5), far from both target and goal. A worker that looked its
      // target up by slot number alone would be carried there, while the expected place is the
      // goal.
      if (c.slotReused) Node(-5.0f, -5.0f);
    }
    float elapsed = 0.0f;
    float reachedAt = 0.0f;
    for (const auto& [seconds, linked] : c.linked) {
      m_Level->m_Connected = linked;
      const float stretch = RunUntil([&] { return worker.m_ReachedExit; }, seconds);
      elapsed += stretch;
      if (worker.m_ReachedExit) {
        reachedAt = elapsed;
        break;
      }
    }
    if (c.expected == 0.0f) {
      EXPECT_FALSE(worker.m_ReachedExit);
    } else {
      ASSERT_TRUE(worker.m_ReachedExit);
      EXPECT_NEAR(reachedAt, c.expected, c.tolerance);
      const glm::vec2 placed = worker.WantedPosition();
      // With the target node gone the goal's own position stands in for it, also when another node
      // has taken the slot.
      const glm::vec2 expectedAt = c.targetGone ? At(goal) : targetAt;
      EXPECT_NEAR(placed.x, expectedAt.x, 1e-4f);
      EXPECT_NEAR(placed.y, expectedAt.y, 1e-4f);
    }
    Pathfinding::ClearRequests();
    for (CrowdCharacter* other : others) platform::Destroy(other->gameObject());
    DestroyManagerAndNodes(*m_Balls);
    platform::Destroy(worker.gameObject());
    platform::Destroy(goal.gameObject());
    Steps(1);
    // The manager that m_Balls pointed to has just been destroyed, so it has to point to a new one
    // before the next case builds its nodes.
    m_Balls = &WorkerManager();
  }
}

// --- Nodes destroyed under a worker -------------------------------------------------------------------

TEST_F(CrowdCharacterTest, ANodeDestroyedUnderAWalkingWorker) {
  enum class Kind { WANDERING_NODE_NEAR, WANDERING_NOTHING_NEAR, FOLLOWING_A_PATH, START_GONE };
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case cases[] = {
      {"wandering, another node in reach", Kind::WANDERING_NODE_NEAR},
      {"wandering, nothing in reach", Kind::WANDERING_NOTHING_NEAR},
      {"following a path", Kind::FOLLOWING_A_PATH},
      {"its start node gone before the search", Kind::START_GONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fallback counts time without a path only while the level is linked. With the link on,
    // the zero timer checked at the end really means that the lost node was not counted as a
    // failed search.
    m_Level->m_Connected = true;
    // Two ways up from A to T: through B on the right, through C on the left.
    Ball& a = Node(0.0f, 0.0f);
    // B is 0.1 higher than C, so a wanderer leaving A picks B. All the cases rely on this, as B is
    // the node they destroy.
    Ball& b = Node(1.2f, 1.6f);
    Ball& cc = Node(-1.2f, 1.5f);
    Ball& t = Node(0.0f, 3.2f);
    Edge(a, b);
    Edge(b, t);
    Edge(a, cc);
    Edge(cc, t);
    Goal& goal = MakeGoal(At(t), 3);
    WorkerSetup setup;
    setup.speed = 0.5f;
    // A service the scene holds already, so it serves before the workers step.
    Pathfinding* service = c.kind == Kind::START_GONE
                               ? platform::SceneManager::CreateObject("Pathfinding")->AddComponent<Pathfinding>()
                               : nullptr;
    CrowdCharacter& worker = Worker(At(a), setup);
    RunUntil([&] { return Destination(worker) == &b.gameObject(); }, 2.0f);
    ASSERT_EQ(Destination(worker), &b.gameObject());

    switch (c.kind) {
      case Kind::WANDERING_NODE_NEAR:
      case Kind::WANDERING_NOTHING_NEAR: {
        // Near A, or half way to B, out of everyone's reach.
        const float away = c.kind == Kind::WANDERING_NODE_NEAR ? 0.3f : 0.95f;
        RunUntil([&] { return Distance(worker, a) > away; }, 4.0f);
        ASSERT_GT(Distance(worker, a), away);
        platform::Destroy(b.gameObject());
        Steps(1);
        if (c.kind == Kind::WANDERING_NODE_NEAR) {
          // It stands on the ground step, which finds A or C in reach and steps onto it.
          Steps(1);
          EXPECT_NE(Destination(worker), nullptr);
        } else {
          EXPECT_NEAR(At(worker).x, 0.0f, 1e-4f) << "back where it last stood";
          EXPECT_NEAR(At(worker).y, 0.0f, 1e-4f);
        }
        break;
      }
      case Kind::FOLLOWING_A_PATH:
      case Kind::START_GONE: {
        RaiseGoal(t, goal);
        if (c.kind == Kind::FOLLOWING_A_PATH) {
          RunUntil([&] { return worker.Path()->m_Complete; }, 2.0f);
          ASSERT_TRUE(worker.Path()->m_Complete);
          // The path climbs from B, the vertex it walked to; B goes under it.
          const PathResult& path = *worker.Path()->m_Result;
          ASSERT_FALSE(path.empty());
          ASSERT_EQ(path.front().Get(), &b.gameObject());
          platform::Destroy(b.gameObject());
        } else {
          // The search is served with the start it holds: a node that is gone.
          ASSERT_FALSE(worker.Path()->m_Complete);
          // No frame has run since the goal was raised, so the request is still waiting with B as
          // its start when B goes.
          platform::Destroy(b.gameObject());
          Steps(1);
          EXPECT_TRUE(worker.HasRequest());
        }
        // The 6 s are less than the 7 s of the fallback, so a worker whose searches began to fail
        // when B went could not arrive in this window by being carried. It has to climb through C.
        RunUntil([&] { return worker.m_ReachedExit; }, 6.0f);
        EXPECT_TRUE(worker.m_ReachedExit) << "it went the other way";
        EXPECT_FLOAT_EQ(worker.ReachingChiefTimer(), 0.0f) << "the lost node was no failure to find a path";
        break;
      }
    }
    Pathfinding::ClearRequests();
    if (service != nullptr) platform::Destroy(service->gameObject());
    platform::Destroy(worker.gameObject());
    platform::Destroy(goal.gameObject());
    DestroyManagerAndNodes(*m_Balls);
    m_Balls = &WorkerManager();
  }
}

// --- Hiding, killing and the recovery ----------------------------------------------------------------

TEST_F(CrowdCharacterTest, AHiddenOrKilledWorkerIsShownAgainThreeSecondsLaterOnTheHighestNodeBelowTheView) {
  enum class How { FAKE_KILL, KILL, BELOW_THE_VIEW };
  struct Case {
    const char* name;
    How how;
    bool threeD = false;
    bool mesh = false;
    int target = -1;
  };
  const Case cases[] = {
      {"hidden for a revive", How::FAKE_KILL},
      {"hidden, 3D mode with a mesh", How::FAKE_KILL, true, true},
      {"hidden, 3D mode without a mesh", How::FAKE_KILL, true, false},
      {"killed", How::KILL},
      {"fallen below the view", How::BELOW_THE_VIEW},
      {"fallen below the view, heading for slot 1", How::BELOW_THE_VIEW, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.threeD) {
      // The test set is in force before the worker is made, so the worker is in 3D mode from its
      // first frame.
      auto set = std::make_shared<ABTestSet>();
      set->m_3DMode.m_Active = true;
      ABTestManager::m_CurrentTest = set;
    }
    Ball& a = Node(0.0f, 0.0f);
    Ball& b = Node(0.0f, 1.5f);
    Ball& top = Node(0.0f, 3.0f);
    Edge(a, b);
    Edge(b, top);
    m_View->m_Bottom = 2.0f;  // A and B lie below the view; B is the highest of them
    WorkerSetup setup;
    setup.mesh = c.mesh;
    // The fallen worker starts at (8, -4), under the view's bottom of 2 and well away from the
    // nodes. The others start on the top node at 3, above the bottom, so only the call below takes
    // them out of play.
    CrowdCharacter& worker = Worker(c.how == How::BELOW_THE_VIEW ? glm::vec2(8.0f, -4.0f) : At(top), setup);
    if (c.target >= 0) worker.SetConstructionNode(c.target);
    Steps(3);
    switch (c.how) {
      case How::FAKE_KILL: worker.FakeKill(); break;
      case How::KILL: worker.Kill(); break;
      case How::BELOW_THE_VIEW: break;
    }
    const platform::SpriteRenderer* sprite = worker.Sprite();
    ASSERT_NE(sprite, nullptr);
    if (c.how != How::BELOW_THE_VIEW) {
      Steps(2);
      EXPECT_TRUE(worker.IsDead());
      // Either way of hiding will do: the renderer switched off or the visual made inactive.
      EXPECT_FALSE(sprite->enabled() && worker.Visual()->activeInHierarchy()) << "hidden";
      ASSERT_NE(worker.Visual(), nullptr) << "the visual is kept";
    }
    // Both conditions are needed. A fallen worker is not required to count as dead, so being alive
    // alone could end the wait at once; its place on B marks the recovery.
    const float elapsed = RunUntil([&] { return !worker.IsDead() && Distance(worker, b) < 1e-3f; }, 4.0f);
    // The clock starts two or three frames after the worker was hidden or fell, so the measured
    // time comes out slightly under 3 s. The tolerance has to cover those frames.
    EXPECT_NEAR(elapsed, 3.0f, 0.08f);
    EXPECT_FALSE(worker.IsDead());
    EXPECT_LT(Distance(worker, b), 1e-3f) << "on the highest node below the view";
    ASSERT_NE(worker.Visual(), nullptr);
    EXPECT_TRUE(worker.Visual()->activeInHierarchy());
    const platform::MeshRenderer* mesh = worker.Visual()->GetComponentInChildren<platform::MeshRenderer>(true);
    // The picture shows in 2D mode, and in 3D mode when there is no mesh. Only 3D mode with a mesh
    // turns it off.
    EXPECT_EQ(sprite->enabled(), !c.threeD || !c.mesh) << "the picture unless a mesh stands for it";
    if (mesh != nullptr) {
      EXPECT_EQ(mesh->enabled(), c.threeD);
    }

    // The test set is static and would outlive the case, leaving the following ones in 3D mode.
    ABTestManager::m_CurrentTest = nullptr;
    m_View->m_Bottom = -1000.0f;
    platform::Destroy(worker.gameObject());
    DestroyManagerAndNodes(*m_Balls);
    m_Balls = &WorkerManager();
  }
}

TEST_F(CrowdCharacterTest, KillingAWorkerWithoutAVisualOnlyMakesItDead) {
  WorkerSetup bare;
  bare.bare = true;
  CrowdCharacter& worker = Worker({0.0f, 0.0f}, bare);
  worker.Kill();
  // The second call hits a worker that is already dead, and the frames after it run the worker's
  // update with no visual. Neither may fail or create one.
  worker.Kill();
  Steps(2);
  EXPECT_TRUE(worker.IsDead());
  EXPECT_EQ(worker.Visual(), nullptr);
}

// --- The final spots -----------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, WorkersAtTheExitTakeTheSpotsInTurnAndOddOnesFaceTheOtherWay) {
  Goal& goal = MakeGoal({0.0f, 10.0f}, 3);
  std::vector<CrowdCharacter*> workers;
  for (int k = 0; k < 7; ++k) {
    CrowdCharacter& worker = Worker({static_cast<float>(k) - 3.0f, 8.0f});
    // Goal and arrival are set by hand, so no structure or path is needed and only the walk to the
    // final spots is tested.
    worker.m_Goal = &goal;
    worker.m_ReachedExit = true;
    workers.push_back(&worker);
  }
  Steps(300);
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    // Spots are handed out in order and wrap round: workers 0, 3 and 6 share spot 0. The flip
    // follows the worker's number, not the spot, so worker 3 faces the other way from worker 0 on
    // the same spot.
    const platform::SceneObject& spot = *goal.m_FinalPositions[static_cast<std::size_t>(k % 3)].Get();
    EXPECT_LT(glm::length(At(*workers[k]) - glm::vec2(spot.transform().position())), 1e-4f);
    EXPECT_EQ(workers[k]->Sprite()->m_FlipX, k % 2 == 1);
  }

  // A goal without spots is a content error: the worker stays where it arrived.
  Goal& bare = MakeGoal({20.0f, 10.0f}, 0);
  CrowdCharacter& worker = Worker({19.0f, 9.0f});
  worker.m_Goal = &bare;
  worker.m_ReachedExit = true;
  platform::LogCapture log;
  Steps(30);
  EXPECT_EQ(At(worker), glm::vec2(19.0f, 9.0f));
  // Exactly one error over 30 frames: the missing spots are reported once, not on each frame the
  // worker stands there.
  EXPECT_EQ(log.Count(platform::LogLevel::ERROR), 1);
}

// --- Facing ------------------------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, AWorkerWalkingStraightUpOrDownIsDrawnUpright) {
  struct Case {
    const char* name;
    glm::vec2 from;
    glm::vec2 to;
    glm::vec2 up;  // the worker's up once it has turned
  };
  // Walking along (s, s), a worker standing square to its edge has its up at (-s, s). The same
  // rule on a vertical edge would lay it on its side, with up at (-1, 0) or (1, 0), so the
  // vertical cases expect (0, 1) instead.
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {"straight up", {0.0f, 0.0f}, {0.0f, 4.0f}, {0.0f, 1.0f}},
      {"straight down", {0.0f, 4.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}},
      {"up a 45 degree edge to the right: it leans into it", {0.0f, 0.0f}, {4.0f, 4.0f}, {-s, s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball& from = Node(c.from.x, c.from.y);
    Ball& to = Node(c.to.x, c.to.y);
    Edge(from, to);
    WorkerSetup slow;
    slow.speed = 0.5f;
    CrowdCharacter& worker = Worker(c.from, slow);
    RunUntil([&] { return Distance(worker, from) > 1.0f; }, 5.0f);
    ASSERT_GT(Distance(worker, from), 1.0f) << "it walks the edge";
    const glm::vec3 up = worker.transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.x, c.up.x, 0.03f);
    EXPECT_NEAR(up.y, c.up.y, 0.03f);
    platform::Destroy(worker.gameObject());
    DestroyManagerAndNodes(*m_Balls);
    m_Balls = &WorkerManager();
  }
}

// --- The wait curve ----------------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, ThePauseAtANodeIsReadFromTheCurveByNearnessToTheTop) {
  struct Case {
    const char* name;
    bool connected;  // the nodes count for the highest node
    bool farTop;     // a top node far above the worker
    float sqrMagnitude;
    float expected;  // the pause set on arrival
    bool logsContentError;
  };
  // The curve below runs straight from 0 to 0.8 as nearness goes from 0 to 1. With B itself the
  // highest node the nearness is 1 and the pause 0.8. With the far node at height 40 the gap in
  // height alone is 38.5, whose square, 1482.25, is far beyond 64, so nearness and pause are 0.
  const Case cases[] = {
      {"at the top", true, false, 64.0f, 0.8f, false},
      {"far below the top", true, true, 64.0f, 0.0f, false},
      {"no highest node: it counts as at the top", false, false, 64.0f, 0.8f, false},
      {"a wander distance of 0: the default stands in", true, false, 0.0f, 0.8f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    std::vector<Ball*> nodes;
    for (const glm::vec2 at : {glm::vec2(0.0f, 0.0f), glm::vec2(0.0f, 1.5f), glm::vec2(4.0f, 40.0f)}) {
      // The far node comes last in the list, so leaving it out does not shift A and B from places
      // 0 and 1. It gets no edge: it counts for the height but cannot be walked to.
      if (at.y > 10.0f && !c.farTop) continue;
      Ball& ball = *m_Balls->GetBall(m_Balls->CreateBall(glm::vec3(at, 0.0f), false, false, c.connected));
      ball.EnableCollider(true);
      ball.Freeze(true, false);
      ball.m_IsLinked = true;
      nodes.push_back(&ball);
    }
    Ball& a = *nodes[0];
    Ball& b = *nodes[1];
    Edge(a, b);
    WorkerSetup setup;
    setup.wanderSqrMagnitude = c.sqrMagnitude;
    m_WorkerTemplates.push_back(WorkerTemplate(setup));
    // The curve is set on the template before the worker is instantiated from it, so the worker
    // has it from its first frame.
    m_WorkerTemplates.back()->GetComponent<CrowdCharacter>()->m_WanderWaitCurve =
        platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
    CrowdCharacter& worker = *platform::Instantiate(*m_WorkerTemplates.back(), {0.0f, 1.5f, 0.0f},
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                                  ->GetComponent<CrowdCharacter>();
    Steps(1);  // onto B
    RunUntil([&] { return Destination(worker) == &a.gameObject(); }, 1.0f);
    ASSERT_EQ(Destination(worker), &a.gameObject());
    // A wander distance of 0 used as a divisor would give infinity or NAN, so the timer is checked
    // to be a finite number first.
    EXPECT_TRUE(std::isfinite(worker.WaitTimer()));
    // The pause has already run for one frame when the new destination is seen, so that step is
    // added back before comparing.
    EXPECT_NEAR(worker.WaitTimer() + c_Step, c.expected, 0.03f);
    // Compared with the flag rather than just expected, so the cases with a usable distance also
    // prove that no such error is logged.
    EXPECT_EQ(log.Contains(platform::LogLevel::ERROR, "m_WanderSqrMagnitude"), c.logsContentError);
    platform::Destroy(worker.gameObject());
    DestroyManagerAndNodes(*m_Balls);
    m_Balls = &WorkerManager();
  }
}

// --- Skins ---------------------------------------------------------------------------------------------------

TEST_F(CrowdCharacterTest, AWorkerWearsTheLevelsPictureOrItsPlaceInTheShopsWorkerSkin) {
  auto skin = std::make_shared<SkinWorkerItemConfig>();
  skin->tags = {Korvan::Shop::Label::Worker};
  skin->workerSprites = {"worker-hardhat-mint", "worker-beanie-mint", "worker-cap-mint"};
  Korvan::Shop::Item workerSkin;
  workerSkin.config = skin;
  auto other = std::make_shared<SkinWorkerItemConfig>();
  other->tags = {Korvan::Shop::Label::Structure};
  // Both items carry the same pictures and differ only in their label, so the label alone can be
  // why the second one changes nothing.
  other->workerSprites = skin->workerSprites;
  Korvan::Shop::Item structureSkin;
  structureSkin.config = other;

  struct Case {
    const char* name;
    std::optional<std::string> levelSprite;
    int index;
    const Korvan::Shop::Item* selected;
    std::string expected;
  };
  // The worker's index picks from the skin's list, counted from 0: index 2 gives the third name,
  // and index 3 is past the end of three names, so the worker keeps its own picture.
  const Case cases[] = {
      {"its place in a worker skin", std::nullopt, 2, &workerSkin, "worker-cap-mint"},
      {"past the skin's list: its own", std::nullopt, 3, &workerSkin, "worker-hardhat-crew"},
      {"an item of another kind changes nothing", std::nullopt, 0, &structureSkin, "worker-hardhat-crew"},
      {"the level's picture", std::string("worker-goggles-nightshift"), 1, nullptr, "worker-goggles-nightshift"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_Level->m_Sprite = c.levelSprite;
    WorkerSetup setup;
    setup.index = c.index;
    CrowdCharacter& worker = Worker({0.0f, 0.0f}, setup);
    // Raised after the worker is made, so this tests a worker already in the scene changing its
    // picture when an item is selected.
    if (c.selected != nullptr) ShopManager::EventOnItemSelected().Invoke(c.selected);
    EXPECT_EQ(worker.Sprite()->m_Sprite, c.expected);
    EXPECT_EQ(worker.BaseSprite(), c.expected);
    platform::Destroy(worker.gameObject());
    Steps(1);
  }
  m_Level->m_Sprite.reset();
}

}  // namespace
}  // namespace crowdtest
