/// @file The lethal spread: effects that run along the structure's path graph cutting links.
#include "elements/hazards/LethalObstacle.h"

#include "crowd/workers/CrowdCharacter.h"
#include "level/lifecycle/LevelManager.h"
#include "structure/paths/PathNode.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <algorithm>

namespace {

/// The timer stops a little past a crossing, so a finished crossing reads as reached.
constexpr float c_LethalTimerCap = 0.31f;

/// Link objects `from` records (the links it made and its reverse links) that join it to `to`.
/// The records, not the children: a rope's primary leaves its node for the world root.
std::vector<Link*> RecordsTowards(const Ball& from, const Ball& to) {
  std::vector<Link*> found;
  for (const platform::Ref<Link>& record : from.m_Links) {
    Link* link = record.Get();
    if (link != nullptr && (link->FirstBall() == &to || link->SecondBall() == &to)) found.push_back(link);
  }
  return found;
}

void CutLinksTowards(const Ball& from, const Ball& to) {
  for (Link* link : RecordsTowards(from, to)) {
    if (!link->IsDestroyed()) link->DestroyLink();
  }
}

/// The workers an effect can reach: the level's crowd, or every worker when there is no level.
std::vector<CrowdCharacter*> Workers(const LevelManager* manager) {
  std::vector<CrowdCharacter*> workers;
  if (manager != nullptr) {
    for (const platform::Ref<CrowdCharacter>& person : manager->m_People) {
      if (CrowdCharacter* alive = person.Get()) workers.push_back(alive);
    }
    return workers;
  }
  return platform::FindObjectsOfType<CrowdCharacter>();
}

}  // namespace

glm::vec2 LethalObstacle::SpreadEffect::Position() const {
  const PathNode* target = m_TargetNode.Get();
  const PathNode* previous = m_PrevNode.Get();
  if (target == nullptr) return previous != nullptr ? previous->GetPlanarPosition() : glm::vec2(0.0f);
  if (previous == nullptr) return target->GetPlanarPosition();
  const float t = std::clamp(m_TravelTimer / c_SpreadSpeed, 0.0f, 1.0f);
  return previous->GetPlanarPosition() +
         t * (target->GetPlanarPosition() - previous->GetPlanarPosition());
}

void LethalObstacle::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_SpreadParticlesPrefab", m_SpreadParticlesPrefab);
}

void LethalObstacle::Awake() {
  if (!m_SpreadParticlesPrefab) {
    if (const BallManager* manager = BallManager::Instance())
      m_SpreadParticlesPrefab = manager->m_LethalSpreadParticlesPrefab;
  }
}

void LethalObstacle::OnDestroy() {
  for (SpreadEffect& effect : m_SpreadParticles) DestroyEffectObject(effect);
  m_SpreadParticles.clear();
}

void LethalObstacle::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::SceneObject* object = &other.gameObject();
  Ball* ball = object->GetComponent<Ball>();
  Link* link = object->GetComponent<Link>();
  if (ball == nullptr && link == nullptr && object->GetParent() != nullptr) {
    object = object->GetParent();
    ball = object->GetComponent<Ball>();
    link = object->GetComponent<Link>();
  }
  if (ball != nullptr) {
    TouchBall(*ball);
  } else if (link != nullptr) {
    TouchLink(*link);
  }
}

void LethalObstacle::TouchBall(Ball& ball) {
  m_CollidingBall = &ball;
  m_DestroyedNodes = 0;
  onBallTouched.Invoke(ball);
  const platform::Ref<PathNode> from = ball.m_PathfindingData;
  if (!from) return;
  // A copy: starting effects never changes the list, but the graph is not ours to hold.
  const std::vector<platform::Ref<PathNode>> neighbours = from->m_ConnectedNodes;
  for (const platform::Ref<PathNode>& to : neighbours) {
    if (to) StartEffect(from, to);
  }
}

void LethalObstacle::TouchLink(Link& link) {
  m_CollidingLink = &link;
  m_DestroyedNodes = 0;
  Ball* first = link.FirstBall();
  Ball* second = link.SecondBall();
  if (first != nullptr) onBallTouched.Invoke(*first);
  if (first == nullptr || second == nullptr) return;
  StartEffect(first->m_PathfindingData, second->m_PathfindingData);
}

void LethalObstacle::StartEffect(const platform::Ref<PathNode>& from,
                                 const platform::Ref<PathNode>& to) {
  SpreadEffect effect;
  effect.m_PrevNode = from;
  effect.m_TargetNode = to;
  effect.m_TravelTimer = 0.0f;
  effect.m_ParentObstacle = this;
  if (PathNode* target = to.Get()) effect.m_BallTarget = target->gameObject().GetComponent<Ball>();
  if (LevelManager* manager = LevelManager::Instance()) effect.m_Manager = manager;
  if (platform::SceneObject* original = m_SpreadParticlesPrefab.Get()) {
    const glm::vec2 at = from ? from->GetPlanarPosition() : glm::vec2(0.0f);
    effect.m_Effect = platform::Instantiate(*original, glm::vec3(at, 0.0f),
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  m_NewEffect = effect.m_Effect;
  m_SpreadParticles.push_back(std::move(effect));
}

void LethalObstacle::NextTarget(SpreadEffect& effect, const platform::Ref<PathNode>& next) {
  PathNode* previous = effect.m_PrevNode.Get();
  PathNode* target = effect.m_TargetNode.Get();
  if (previous != nullptr && target != nullptr) {
    Ball* from = previous->gameObject().GetComponent<Ball>();
    Ball* to = target->gameObject().GetComponent<Ball>();
    // Counted as the link objects gone, on both nodes: one link's destruction may take its
    // partner with it (a rope's secondary takes its primary).
    std::size_t before = 0;
    if (from != nullptr && to != nullptr) {
      before = RecordsTowards(*from, *to).size() + RecordsTowards(*to, *from).size();
      CutLinksTowards(*from, *to);
    }
    previous->RemoveConnection(effect.m_TargetNode);
    target->RemoveConnection(effect.m_PrevNode);
    if (from != nullptr && to != nullptr) {
      CutLinksTowards(*to, *from);
      const std::size_t after = RecordsTowards(*from, *to).size() + RecordsTowards(*to, *from).size();
      m_DestroyedNodes += static_cast<int>(before - std::min(before, after));
    }
  }
  effect.m_PrevNode = effect.m_TargetNode;
  effect.m_TargetNode = next;
  effect.m_BallTarget = next ? next->gameObject().GetComponent<Ball>() : nullptr;
  effect.m_TravelTimer = 0.0f;
}

void LethalObstacle::Update() {
  if (m_SpreadParticles.empty()) return;
  // One pass a frame while the spread may still branch (checked before each effect, so the
  // pass stops as soon as the count goes past the cap): effects at their target move on, and
  // every effect travels twice.
  for (std::size_t i = m_SpreadParticles.size(); i-- > 0 && m_DestroyedNodes < c_MaxDestroyedNodes;) {
    if (i >= m_SpreadParticles.size()) continue;
    SpreadEffect& effect = m_SpreadParticles[i];
    if (effect.m_TargetNode && effect.m_PrevNode && effect.ReachedTarget()) {
      const platform::Ref<PathNode> arrived = effect.m_TargetNode;
      const platform::Ref<PathNode> came = effect.m_PrevNode;
      std::vector<platform::Ref<PathNode>> onward;
      for (const platform::Ref<PathNode>& n : arrived->m_ConnectedNodes) {
        if (n && !PathNode::SameVertex(n, came)) onward.push_back(n);
      }
      NextTarget(m_SpreadParticles[i], onward.empty() ? platform::Ref<PathNode>() : onward[0]);
      for (std::size_t k = 1; k < onward.size(); ++k) StartEffect(arrived, onward[k]);
    }
    Advance(i);
  }
  for (std::size_t i = m_SpreadParticles.size(); i-- > 0;) Advance(i);
}

bool LethalObstacle::Advance(std::size_t index) {
  SpreadEffect& effect = m_SpreadParticles[index];
  // Finished, or a node it runs between is gone (burnt, blasted, taken by a revive): it ends.
  if (!effect.m_TargetNode || !effect.m_PrevNode) {
    DestroyEffectObject(effect);
    m_SpreadParticles.erase(m_SpreadParticles.begin() + static_cast<std::ptrdiff_t>(index));
    return false;
  }
  const glm::vec2 at = effect.Position();
  if (platform::SceneObject* object = effect.m_Effect.Get()) {
    const float z = object->transform().position().z;
    object->transform().SetPosition({at, z});
  }
  KillWorkersNear(at, effect.m_Manager.Get());
  onEffectMoved.Invoke(at);
  effect.m_TravelTimer = std::min(effect.m_TravelTimer + platform::Time::deltaTime, c_LethalTimerCap);
  return true;
}

void LethalObstacle::KillWorkersNear(glm::vec2 at, const LevelManager* manager) {
  constexpr float c_SqrRange = SpreadEffect::c_LethalRange * SpreadEffect::c_LethalRange;
  for (CrowdCharacter* worker : Workers(manager)) {
    if (worker->IsDead() || worker->IsDestroyed()) continue;
    const glm::vec2 offset = glm::vec2(worker->transform().position()) - at;
    if (offset.x * offset.x + offset.y * offset.y < c_SqrRange) worker->Kill();
  }
}

void LethalObstacle::DestroyEffectObject(SpreadEffect& effect) {
  if (platform::SceneObject* object = effect.m_Effect.Get()) platform::Destroy(*object);
  effect.m_Effect.Reset();
}
