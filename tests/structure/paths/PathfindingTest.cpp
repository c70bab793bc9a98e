/// @file The path queue: the service made on demand, sharing, two searches a frame, re-queueing,
/// dead vertices and scene unloads.
#include "structure/paths/PathGraphFixture.h"

#include "platform/log/Log.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/ObjectFinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace crowdtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the path queue from the requester's side: a request is made, frames are run, and the
// answer is read from the shared PathRequest. Each test starts with the line S-A-T and no service
// in the scene; the first accepted request creates one. Requester and queue hold the same request
// object, so its ends can be edited while it waits, and m_Complete and m_Result report the
// outcome. Requests are answered during a frame, two at a time, or all at once with empty paths
// when the scene unloads.
class PathfindingTest : public PathGraphFixture {
 protected:
  // S and T are joined only through A, so a route between them must name all three vertices and a
  // skipped step would show.
  void SetUp() override {
    PathGraphFixture::SetUp();
    m_S = Node("S", 0, 0);
    m_A = Node("A", 1, 0);
    m_T = Node("T", 2, 0);
    Join(m_S, m_A);
    Join(m_A, m_T);
  }

  // Takes the flags in the order the requests were made, so a single comparison shows both how
  // many were served and which ones.
  static std::vector<bool> Completion(const std::vector<std::shared_ptr<PathRequest>>& requests) {
    std::vector<bool> complete;
    for (const auto& request : requests) complete.push_back(request->m_Complete);
    return complete;
  }

  platform::Ref<PathNode> m_S, m_A, m_T;
};

TEST_F(PathfindingTest, ServiceIsMadeOnTheFirstRequestOnlyWhenTheSceneHasNone) {
  ASSERT_EQ(Pathfinding::Instance(), nullptr);
  Pathfinding::RequestPath(m_S, m_T);
  ASSERT_NE(Pathfinding::Instance(), nullptr);
  EXPECT_EQ(Pathfinding::Instance()->gameObject().GetName(), "Pathfinding");
  Pathfinding::RequestPath(m_T, m_S);
  EXPECT_EQ(platform::FindObjectsOfType<Pathfinding>().size(), 1u) << "one service per scene";

  // No frame runs between this and the next request, so a service that is destroyed but not yet
  // freed must already count as gone.
  platform::Destroy(Pathfinding::Instance()->gameObject());
  Pathfinding* authored =
      platform::SceneManager::CreateObject("Paths")->AddComponent<Pathfinding>();
  Pathfinding::RequestPath(m_A, m_S);
  EXPECT_EQ(Pathfinding::Instance(), authored) << "a service already in the scene is used";
}

TEST_F(PathfindingTest, RequestWithAVertexGoneIsRefusedWithAnError) {
  platform::Ref<PathNode> dead = Node("dead", 5, 5);
  // The object is only marked for destruction, as no frame follows. A request must refuse it at
  // this stage too, not just once it has been freed.
  platform::Destroy(dead->gameObject());
  const std::vector<std::pair<platform::Ref<PathNode>, platform::Ref<PathNode>>> cases = {
      {nullptr, m_T}, {m_S, nullptr}, {dead, m_T}, {m_S, dead}};
  for (const auto& [from, to] : cases) {
    // A new capture for each case, so an error logged by an earlier case cannot satisfy a later
    // one.
    platform::LogCapture log;
    EXPECT_EQ(Pathfinding::RequestPath(from, to), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR,
                             "Trying to request a path with an empty transform!"));
  }
  EXPECT_THAT(Pathfinding::PendingRequests(), IsEmpty());
}

TEST_F(PathfindingTest, PendingRequestsForTheSameVerticesAreShared) {
  const auto first = Pathfinding::RequestPath(m_S, m_T);
  EXPECT_EQ(Pathfinding::RequestPath(m_S, m_T), first) << "same start and target while pending";
  EXPECT_NE(Pathfinding::RequestPath(m_T, m_S), first) << "the direction counts";
  ASSERT_EQ(Pathfinding::PendingRequests().size(), 2u);

  // This works because the queue holds the same object. The request now stands for A to T, so
  // asking for S to T below no longer matches it and adds a third entry.
  first->m_From = m_A;  // the requester moved the start while waiting
  EXPECT_EQ(Pathfinding::RequestPath(m_A, m_T), first) << "matched on the start it holds now";
  EXPECT_NE(Pathfinding::RequestPath(m_S, m_T), first);

  // Three requests are waiting by now and two are served a frame, so two frames empty the queue.
  RunFrames(2);
  ASSERT_TRUE(first->m_Complete);
  EXPECT_THAT(Names(*first->m_Result), ElementsAre("A", "T")) << "served with the moved start";
  EXPECT_NE(Pathfinding::RequestPath(m_A, m_T), first) << "once served, a new request is made";
}

TEST_F(PathfindingTest, TwoRequestsAreServedEachFrameOldestFirst) {
  std::vector<std::shared_ptr<PathRequest>> requests;
  // All five pairs differ, counting direction, so none is shared and the queue really holds five
  // entries, served as 2 + 2 + 1.
  for (const auto& [from, to] : {std::pair{m_S, m_T}, std::pair{m_T, m_S}, std::pair{m_A, m_T},
                                 std::pair{m_A, m_S}, std::pair{m_S, m_A}}) {
    requests.push_back(Pathfinding::RequestPath(from, to));
  }
  EXPECT_THAT(Completion(requests), ElementsAre(false, false, false, false, false));
  RunFrames(1);
  EXPECT_THAT(Completion(requests), ElementsAre(true, true, false, false, false));
  EXPECT_FALSE(requests[2]->m_Result.has_value()) << "no path until first served";
  RunFrames(1);
  EXPECT_THAT(Completion(requests), ElementsAre(true, true, true, true, false));
  RunFrames(1);
  EXPECT_THAT(Completion(requests), ElementsAre(true, true, true, true, true));
  EXPECT_THAT(Names(*requests[0]->m_Result), ElementsAre("S", "A", "T"));
  EXPECT_THAT(Names(*requests[1]->m_Result), ElementsAre("T", "A", "S"));
  EXPECT_THAT(Names(*requests[4]->m_Result), ElementsAre("S", "A"));
}

TEST_F(PathfindingTest, UnreachableTargetIsServedCompleteWithAnEmptyPath) {
  const auto request = Pathfinding::RequestPath(m_S, Node("island", 9, 9));
  RunFrames(1);
  EXPECT_TRUE(request->m_Complete);
  // A present but empty result means "searched, no route", while an absent one means "not served
  // yet". Both have to stay distinguishable for a requester.
  ASSERT_TRUE(request->m_Result.has_value());
  EXPECT_THAT(*request->m_Result, IsEmpty());
}

TEST_F(PathfindingTest, RequestAgainQueuesOnlyAServedRequestAndOnlyOnce) {
  const auto request = Pathfinding::RequestPath(m_S, m_T);
  Pathfinding::RequestAgain(request);
  Pathfinding::RequestAgain(nullptr);
  EXPECT_EQ(Pathfinding::PendingRequests().size(), 1u) << "a pending request stays queued once";

  RunFrames(1);
  ASSERT_TRUE(request->m_Complete);
  // The first call puts the served request back and clears m_Complete. The second then finds it
  // pending and changes nothing, which is why the count stays at one.
  Pathfinding::RequestAgain(request);
  Pathfinding::RequestAgain(request);
  EXPECT_EQ(Pathfinding::PendingRequests().size(), 1u) << "a served request is queued once";
  EXPECT_FALSE(request->m_Complete) << "it reads as waiting again";
  EXPECT_THAT(Names(*request->m_Result), ElementsAre("S", "A", "T"))
      << "its old path stays readable until it is served again";

  // The ends are read when the request is served, not when it is queued, so this edit still counts
  // and the new two-step path replaces the old three-step one.
  request->m_To = m_A;
  RunFrames(1);
  EXPECT_TRUE(request->m_Complete);
  EXPECT_THAT(Names(*request->m_Result), ElementsAre("S", "A"));
}

TEST_F(PathfindingTest, RequestWhoseVertexDiedIsServedEmptyAndTheQueueMovesOn) {
  for (const bool killStart : {true, false}) {
    SCOPED_TRACE(killStart ? "start destroyed" : "target destroyed");
    platform::Ref<PathNode> from = Node("from", 0, 1);
    platform::Ref<PathNode> to = Node("to", 1, 1);
    Join(from, to);
    const auto doomed = Pathfinding::RequestPath(from, to);
    const auto next = Pathfinding::RequestPath(m_S, m_T);
    const auto last = Pathfinding::RequestPath(m_T, m_S);
    // Destroyed only after queueing, since RequestPath would have refused the vertex otherwise.
    // The service has to cope with an end that vanished during the wait.
    platform::Destroy((killStart ? from : to)->gameObject());

    RunFrames(1);
    EXPECT_TRUE(doomed->m_Complete);
    ASSERT_TRUE(doomed->m_Result.has_value());
    EXPECT_THAT(*doomed->m_Result, IsEmpty());
    EXPECT_TRUE(next->m_Complete) << "the one behind it is served in the same frame";
    RunFrames(1);
    EXPECT_TRUE(last->m_Complete);
    // Also clears the ground for the second pass, which queues its requests in the same scene.
    EXPECT_THAT(Pathfinding::PendingRequests(), IsEmpty());
  }
}

TEST_F(PathfindingTest, UnloadingTheSceneEmptiesTheQueue) {
  platform::SceneManager::RegisterScene("Next", nullptr);
  std::vector<std::shared_ptr<PathRequest>> requests = {Pathfinding::RequestPath(m_S, m_T),
                                                        Pathfinding::RequestPath(m_T, m_S),
                                                        Pathfinding::RequestPath(m_A, m_T)};
  // The load is only asked for here. No full frame is run, because a frame would serve two of the
  // requests by searching, and the answers checked below must come from the unload.
  platform::SceneManager::LoadScene("Next");
  platform::SceneManager::FlushDestroyed();  // the end of the frame, where the load happens

  EXPECT_THAT(Pathfinding::PendingRequests(), IsEmpty());
  for (const auto& request : requests) {
    EXPECT_TRUE(request->m_Complete) << "answered, so no requester waits on a vanished scene";
    ASSERT_TRUE(request->m_Result.has_value());
    // S and T are connected, so an empty path here shows that the request was closed without a
    // search.
    EXPECT_THAT(*request->m_Result, IsEmpty());
  }

  // The vertices made in SetUp belonged to the unloaded scene, so the new service needs a graph of
  // its own.
  platform::Ref<PathNode> s = Node("S2", 0, 0);
  platform::Ref<PathNode> t = Node("T2", 1, 0);
  Join(s, t);
  const auto fresh = Pathfinding::RequestPath(s, t);
  RunFrames(1);
  EXPECT_TRUE(fresh->m_Complete) << "the new scene gets a service of its own";
  EXPECT_THAT(Names(*fresh->m_Result), ElementsAre("S2", "T2"));
}

}  // namespace
}  // namespace crowdtest
