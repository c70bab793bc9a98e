/// @file CrowdCharacter: the frame step: on the ground, wandering, heading for the goal along a
/// path, and the off-screen recovery.
#include "crowd/workers/CrowdCharacter.h"

#include "crowd/goals/Goal.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/queries/RaycastHit2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

glm::vec2 Planar(const platform::SceneObject& object) {
  const glm::vec3 position = object.transform().position();
  return {position.x, position.y};
}

/// The live structure node a collider belongs to, with its vertex; null otherwise.
Ball* NodeOf(platform::Collider2D* collider) {
  Ball* ball = collider != nullptr ? Ball::Of(*collider) : nullptr;
  if (ball == nullptr || ball->IsDestroyed() || !ball->m_PathfindingData) return nullptr;
  return ball;
}

}  // namespace

void CrowdCharacter::Update() {
  if (m_ReachedExit) return;
  const float dt = platform::Time::deltaTime;
  if (!m_Dead) {
    if (m_WanderDestination || m_HasRequest) {
      if (m_TargetNodeIndex < 0) {
        WanderOnStructure(dt);
      } else {
        HeadForTarget(dt);
      }
    } else {
      StandOnGround();
    }
  }
  // Every target is treated alike here: the recovery carries any worker back, whatever node it
  // heads for.
  if (!m_ReachedExit) OffscreenRecovery(dt);
}

// --- On the ground --------------------------------------------------------------------------------

void CrowdCharacter::StandOnGround() {
  const platform::Physics2D* world = platform::Physics2D::Active();
  const glm::vec2 here = Position2();
  const platform::RaycastHit2D ground =
      world != nullptr ? world->Raycast(here, {0.0f, -1.0f}, m_NodeDetectionRange, m_GroundDetection)
                       : platform::RaycastHit2D{};
  if (world != nullptr) {
    const glm::vec3 centre = transform().TransformPoint(glm::vec3(m_NodeDetectionCenter, 0.0f));
    const int found = world->OverlapCircleNonAlloc({centre.x, centre.y}, m_NodeDetectionRange,
                                                   std::span<platform::Collider2D*>(m_NodesDetected), m_NodeDetection);
    for (int i = 0; i < found; ++i) {
      const Ball* ball = NodeOf(m_NodesDetected[static_cast<std::size_t>(i)]);
      if (ball == nullptr) continue;
      m_WanderDestination = ball->m_PathfindingData;
      // The first step onto the structure approaches the node from where the worker stands.
      m_PrevWanderDest.Reset();
      m_WaitTimer = 0.0f;
      m_IsOnStructure = true;
      return;
    }
  }
  if (ground) {
    m_WantedPosition = ground.point;
    m_WalkingSurfaceNormal = ground.normal;
    m_PrevGroundedPos = ground.point;
  } else {
    // Nothing below within reach: back where it last stood.
    m_WalkingSurfaceNormal = {0.0f, 1.0f};
    m_WantedPosition = m_PrevGroundedPos;
    transform().SetPosition(glm::vec3(m_PrevGroundedPos, 0.0f));
  }
  if (m_GoingRight) m_WalkingSurfaceNormal = -m_WalkingSurfaceNormal;
}

// --- Wandering ------------------------------------------------------------------------------------

void CrowdCharacter::WanderOnStructure(float dt) {
  m_MovingSpeed = m_InitialSpeed;
  if (!m_WanderDestination) {
    StandOnGround();
    return;
  }
  PathNode& arrived = *m_WanderDestination.Get();
  if (Arrived(arrived.GetPlanarPosition())) {
    // Edges to destroyed nodes are dropped first, so the worker never sets off towards one.
    arrived.CleanupConnections();
    const int count = static_cast<int>(arrived.m_ConnectedNodes.size());
    if (count > 0) {
      const int next = m_MoveRandom ? platform::Random::Range(0, count) : 0;
      SetOffAlong(arrived, next);
      m_WaitTimer = m_MoveRandom ? platform::Random::Range(c_MinWait, c_MaxWait) : WaitFromCurve();
    }
  }
  if (m_WaitTimer > 0.0f) {
    m_WaitTimer -= dt;
    if (const PathNode* previous = m_PrevWanderDest.Get()) m_WantedPosition = previous->GetPlanarPosition();
    return;
  }
  const glm::vec2 destination = m_WanderDestination->GetPlanarPosition();
  glm::vec2 direction;
  if (const PathNode* previous = m_PrevWanderDest.Get()) {
    m_NodeToNodeProgress = std::min(m_NodeToNodeProgress + m_MovingSpeed * dt, m_NodeToNodeDistance);
    const float t = m_NodeToNodeDistance > 0.0f ? std::clamp(m_NodeToNodeProgress / m_NodeToNodeDistance, 0.0f, 1.0f) : 1.0f;
    const glm::vec2 from = previous->GetPlanarPosition();
    m_WantedPosition = from + (destination - from) * t;
    direction = destination - from;
  } else {
    const glm::vec2 here = Position2();
    const float t = std::clamp(m_MovingSpeed * c_GoingToEndSpeedMultiplier * dt, 0.0f, 1.0f);
    m_WantedPosition = here + (destination - here) * t;
    direction = destination - here;
  }
  m_WalkingSurfaceNormal = EdgeNormal(direction);
}

void CrowdCharacter::SetOffAlong(PathNode& from, int edge) {
  const auto index = static_cast<std::size_t>(edge);
  m_PrevWanderDest = &from;
  m_NodeToNodeDistance = from.m_ConnectionCosts[index];
  m_NodeToNodeProgress = 0.0f;
  m_WanderDestination = from.m_ConnectedNodes[index];
}

float CrowdCharacter::WaitFromCurve() const {
  // Without a highest node nothing is known above the worker: it counts as at the top.
  float nearness = 1.0f;
  const BallManager* balls = Balls();
  if (const Ball* highest = balls != nullptr ? balls->HighestBall() : nullptr) {
    const glm::vec3 d = transform().position() - highest->transform().position();
    nearness = 1.0f - glm::dot(d, d) / m_WanderSqrMagnitude;
  }
  const float wait = m_WanderWaitCurve.Evaluate(std::clamp(nearness, 0.0f, 1.0f));
  return std::isfinite(wait) ? std::clamp(wait, c_MinWait, c_MaxWait) : c_MinWait;
}

// --- Heading for the target -----------------------------------------------------------------------

void CrowdCharacter::HeadForTarget(float dt) {
  // A target node that is gone can never be found: the time counts as time without a path.
  const bool targetLost = !TargetVertex();
  if (targetLost) {
    m_PathFailed = true;
  } else if (!m_HasRequest || !m_Path) {
    AskForPath(LiveStart());
    m_CurrentPathIndex = 0;
    if (!m_HasRequest) return;
  }
  PathRequest* request = targetLost ? nullptr : m_Path.get();
  if (request != nullptr && request->m_Complete) {
    if (request->m_Result && !request->m_Result->empty()) {
      m_PathFailed = false;
      FollowPath(dt);
      return;
    }
    // A search whose start node went under it says nothing about the way up: only an answer
    // from a live start counts as a failure.
    if (request->m_From) m_PathFailed = true;
  }
  // The time without a path counts while the request is asked again too, so a crowd waiting in
  // a long queue is carried up after the same 7 s as a single worker.
  const CrowdLevel* level = Level();
  if (m_PathFailed && level != nullptr && level->ConnectedToChief()) {
    m_ReachingChiefTimer += dt;
    if (m_ReachingChiefTimer >= c_MaxTimeReachingChief) {
      PlaceOnTarget();
      return;
    }
  }
  // The worker walks on meanwhile (from a live vertex), and the search starts from the vertex
  // it walks to once this frame's step is taken.
  LiveStart();
  WanderOnStructure(dt);
  if (request == nullptr) return;
  if (request->m_Complete) {
    AskForPath(LiveStart());
    m_CurrentPathIndex = 0;
  } else {
    request->m_From = LiveStart();
  }
}

void CrowdCharacter::AskForPath(const platform::Ref<PathNode>& from) {
  const platform::Ref<PathNode> to = TargetVertex();
  if (!from || !to) {
    if (!m_ReportedRefusal) {
      platform::Log::Error("Trying to request a path with an empty transform!");
      m_ReportedRefusal = true;
    }
    m_HasRequest = false;
    return;
  }
  // Each worker has its own request: workers on one vertex never overwrite each other's start.
  if (!m_Path) {
    m_Path = std::make_shared<PathRequest>(from, to);
  } else {
    m_Path->m_From = from;
    m_Path->m_To = to;
  }
  m_HasRequest = true;
  m_PathStartingPos.reset();
  Pathfinding::RequestAgain(m_Path);
}

platform::Ref<PathNode> CrowdCharacter::LiveStart() {
  if (m_WanderDestination) return m_WanderDestination;
  platform::Ref<PathNode> nearest = NearestLiveVertex();
  if (nearest) {
    m_WanderDestination = nearest;
    m_PrevWanderDest.Reset();
    m_WaitTimer = 0.0f;
  }
  return nearest;
}

platform::Ref<PathNode> CrowdCharacter::NearestLiveVertex() const {
  if (m_PrevWanderDest && !m_PrevWanderDest->m_ConnectedNodes.empty()) return m_PrevWanderDest;
  const BallManager* balls = Balls();
  if (balls == nullptr) return {};
  const glm::vec2 here = Position2();
  platform::Ref<PathNode> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const platform::Ref<Ball>& slot : balls->m_Balls) {
    const Ball* ball = slot.Get();
    if (ball == nullptr || !ball->m_PathfindingData || ball->m_PathfindingData->m_ConnectedNodes.empty()) continue;
    const glm::vec2 d = ball->m_PathfindingData->GetPlanarPosition() - here;
    const float distance = glm::dot(d, d);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = ball->m_PathfindingData;
    }
  }
  return best;
}

void CrowdCharacter::FollowPath(float dt) {
  const PathResult& path = *m_Path->m_Result;
  const int last = static_cast<int>(path.size()) - 1;
  m_CurrentPathIndex = std::clamp(m_CurrentPathIndex, 0, last);
  for (int i = std::max(m_CurrentPathIndex - 1, 0); i <= last; ++i) {
    if (!path[static_cast<std::size_t>(i)]) {
      DropPath();
      WanderOnStructure(dt);
      return;
    }
  }
  if (!m_PathStartingPos) {
    m_PathStartingPos = Position2();
    m_NodeToNodeDistance = glm::length(Planar(*path.front().Get()) - Position2());
    m_NodeToNodeProgress = 0.0f;
  }
  m_MovingSpeed = m_InitialSpeed * c_GoingToEndSpeedMultiplier;

  const platform::SceneObject& current = *path[static_cast<std::size_t>(m_CurrentPathIndex)].Get();
  const Goal* goal = m_Goal.Get();
  if (Arrived(Planar(current))) {
    if (m_CurrentPathIndex < last) {
      ++m_CurrentPathIndex;
      m_NodeToNodeDistance = glm::length(Planar(*path[static_cast<std::size_t>(m_CurrentPathIndex)].Get()) - Position2());
      m_NodeToNodeProgress = 0.0f;
    } else if (m_GoalNodeIndex == m_TargetNodeIndex) {
      ReachExit();
      return;
    }
  } else if (goal != nullptr && Arrived(Planar(goal->gameObject()))) {
    ReachExit();
    return;
  }
  m_NodeToNodeProgress = std::min(m_NodeToNodeProgress + m_MovingSpeed * dt, m_NodeToNodeDistance);
  const glm::vec2 to = Planar(*path[static_cast<std::size_t>(m_CurrentPathIndex)].Get());
  const glm::vec2 from =
      m_CurrentPathIndex == 0 ? *m_PathStartingPos : Planar(*path[static_cast<std::size_t>(m_CurrentPathIndex - 1)].Get());
  const float t = m_NodeToNodeDistance > 0.0f ? std::clamp(m_NodeToNodeProgress / m_NodeToNodeDistance, 0.0f, 1.0f) : 1.0f;
  m_WantedPosition = from + (to - from) * t;
  m_WalkingSurfaceNormal = EdgeNormal(m_CurrentPathIndex == 0 ? to - Position2() : to - from);
}

void CrowdCharacter::DropPath() {
  const PathResult& path = *m_Path->m_Result;
  // Walk on from the path's vertex the worker was heading for, or the one it left, while they
  // stand; else from the nearest node.
  platform::Ref<PathNode> from;
  for (const int i : {m_CurrentPathIndex, m_CurrentPathIndex - 1}) {
    if (i < 0 || i >= static_cast<int>(path.size())) continue;
    if (platform::SceneObject* object = path[static_cast<std::size_t>(i)].Get()) {
      if (PathNode* vertex = object->GetComponent<PathNode>()) {
        from = vertex;
        break;
      }
    }
  }
  m_PrevWanderDest.Reset();
  m_WanderDestination = from;
  m_WaitTimer = 0.0f;
  AskForPath(LiveStart());
  m_CurrentPathIndex = 0;
}

void CrowdCharacter::ReachExit() {
  m_ReachedExit = true;
  if (Goal* goal = m_Goal.Get()) goal->Reached(m_CharIndex);
}

void CrowdCharacter::PlaceOnTarget() {
  glm::vec3 at;
  if (const Ball* target = m_TargetBall.Get()) {
    at = target->transform().position();
  } else if (const Goal* goal = m_Goal.Get()) {
    // The target node is gone (its slot may hold another node by now): the goal stands for it.
    at = goal->transform().position();
  } else {
    platform::Log::Warning("Worker {} has neither its target node nor a goal; it stays where it is", m_CharIndex);
    at = transform().position();
  }
  at.z = 0.0f;
  platform::Log::Info("Worker {} found no path for {} s and is put on its target", m_CharIndex, c_MaxTimeReachingChief);
  transform().SetPosition(at);
  m_WantedPosition = {at.x, at.y};
  ReachExit();
}

// --- Off-screen recovery --------------------------------------------------------------------------

void CrowdCharacter::OffscreenRecovery(float dt) {
  // Looked for once, and again only when the camera found is gone: a scene without a camera
  // is not searched every frame.
  if (!m_CamSearched || (m_CamFound && !m_Cam)) {
    m_Cam = FindInterface<StructureCamera>();
    m_CamSearched = true;
    m_CamFound = static_cast<bool>(m_Cam);
  }
  const StructureCamera* camera = m_Cam.Get();
  const bool visible = camera == nullptr || camera->IsVisble(transform());
  if (visible && !m_Dead) {
    m_OffscreenTimer = 0.0f;
    return;
  }
  m_OffscreenTimer += dt;
  if (m_OffscreenTimer < c_MaxOffscreenTime) return;
  BallManager* balls = Balls();
  Ball* node = balls != nullptr ? balls->ClosestNonVisibleNode() : nullptr;
  // A hidden worker is never left hidden for good: with no node below the view it comes back on
  // the top of the structure.
  if (node == nullptr && m_Dead && balls != nullptr) node = balls->HighestBall();
  if (node == nullptr || !node->m_PathfindingData) return;

  m_OffscreenTimer = 0.0f;
  glm::vec3 at = node->transform().position();
  at.z = 0.0f;
  transform().SetPosition(at);
  m_WantedPosition = {at.x, at.y};
  ShowVisuals();
  m_Dead = false;
  // Killed once, it can be killed again.
  m_Dying = false;

  PathNode& vertex = *node->m_PathfindingData.Get();
  vertex.CleanupConnections();
  const int count = static_cast<int>(vertex.m_ConnectedNodes.size());
  if (count <= 0) return;
  SetOffAlong(vertex, platform::Random::Range(0, count));
  m_WaitTimer = platform::Random::Range(c_MinWait, c_MaxWait);
  m_IsOnStructure = true;
  if (m_TargetNodeIndex >= 0) AskForPath(m_WanderDestination);
  m_CurrentPathIndex = 0;
}
