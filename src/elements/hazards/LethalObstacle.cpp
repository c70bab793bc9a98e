/// @file The lethal spread: effects that run along the structure's path graph cutting links.
#include "elements/hazards/LethalObstacle.h"

#include "level/lifecycle/LevelManager.h"
#include "structure/paths/PathNode.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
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

/// Destroys every link among `from`'s child objects whose first or second node stands at `to`;
/// answers how many.
int CutLinksTowards(platform::SceneObject& from, const platform::SceneObject& to) {
  std::vector<Link*> cut;
  for (std::size_t i = 0; i < from.ChildCount(); ++i) {
    platform::SceneObject& child = from.GetChildAt(i);
    if (child.IsDestroyed()) continue;
    Link* link = child.GetComponent<Link>();
    if (link == nullptr || link->IsDestroyed()) continue;
    const Ball* first = link->FirstBall();
    const Ball* second = link->SecondBall();
    if ((first != nullptr && &first->gameObject() == &to) ||
        (second != nullptr && &second->gameObject() == &to)) {
      cut.push_back(link);
    }
  }
  for (Link* link : cut) link->DestroyLink();
  return static_cast<int>(cut.size());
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
    m_DestroyedNodes += CutLinksTowards(previous->gameObject(), target->gameObject());
    previous->RemoveConnection(effect.m_TargetNode);
    target->RemoveConnection(effect.m_PrevNode);
    m_DestroyedNodes += CutLinksTowards(target->gameObject(), previous->gameObject());
  }
  effect.m_PrevNode = effect.m_TargetNode;
  effect.m_TargetNode = next;
  effect.m_BallTarget = next ? next->gameObject().GetComponent<Ball>() : nullptr;
  effect.m_TravelTimer = 0.0f;
}

void LethalObstacle::Update() {
  if (m_SpreadParticles.empty()) return;
  // While the spread may still branch, effects move on at their targets and travel twice.
  for (std::size_t i = m_SpreadParticles.size(); i-- > 0 && m_DestroyedNodes < c_MaxDestroyedNodes;) {
    if (i >= m_SpreadParticles.size()) continue;
    SpreadEffect& effect = m_SpreadParticles[i];
    if (effect.m_TargetNode && effect.ReachedTarget()) {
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
  if (!effect.m_TargetNode) {
    DestroyEffectObject(effect);
    m_SpreadParticles.erase(m_SpreadParticles.begin() + static_cast<std::ptrdiff_t>(index));
    return false;
  }
  const glm::vec2 at = effect.Position();
  if (platform::SceneObject* object = effect.m_Effect.Get()) {
    const float z = object->transform().position().z;
    object->transform().SetPosition({at, z});
  }
  onEffectMoved.Invoke(at);
  effect.m_TravelTimer = std::min(effect.m_TravelTimer + platform::Time::deltaTime, c_LethalTimerCap);
  return true;
}

void LethalObstacle::DestroyEffectObject(SpreadEffect& effect) {
  if (platform::SceneObject* object = effect.m_Effect.Get()) platform::Destroy(*object);
  effect.m_Effect.Reset();
}
