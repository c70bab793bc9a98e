/// @file StructureFreeze: the wave's rules, its travelling effects and the shared effect pool.
#include "structure/freeze/StructureFreeze.h"

#include "structure/paths/PathNode.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "structure/freeze/FXWithTrail.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

#include <algorithm>
#include <functional>

REGISTER_COMPONENT(StructureFreeze);

namespace {

const glm::quat c_NoRotation(1.0f, 0.0f, 0.0f, 0.0f);

Ball* BallOf(const platform::Ref<PathNode>& node) {
  const PathNode* vertex = node.Get();
  return vertex != nullptr ? vertex->GetComponent<Ball>() : nullptr;
}

/// Every link object of `ball` whose first or second node is `other`: the link objects under the
/// node, and the links it recorded that live elsewhere (a rope's primary leaves its node for the
/// world root, and without it a frozen rope would keep its normal look).
template <class Visit>
void ForLinksTowards(Ball& ball, const Ball& other, Visit visit) {
  const auto towards = [&other](const Link& link) {
    return link.FirstBall() == &other || link.SecondBall() == &other;
  };
  // Freezing runs game code: collect first, then visit what is still alive.
  std::vector<platform::Ref<Link>> links;
  platform::Transform& own = ball.transform();
  for (std::size_t i = 0; i < own.childCount(); ++i) {
    Link* link = own.GetChild(i)->GetComponent<Link>();
    if (link != nullptr && towards(*link)) links.emplace_back(link);
  }
  for (const platform::Ref<Link>& record : ball.m_Links) {
    const Link* link = record.Get();
    if (link == nullptr || link->transform().parent() == &own || !towards(*link)) continue;
    links.push_back(record);
  }
  for (const platform::Ref<Link>& link : links) {
    if (Link* alive = link.Get()) visit(*alive);
  }
}

}  // namespace

// --- Node pairs ----------------------------------------------------------------------------------

bool operator==(const StructureFreeze::NodeConnection& a,
                const StructureFreeze::NodeConnection& b) {
  if (!a.m_BallA || !a.m_BallB || !b.m_BallA || !b.m_BallB) return false;
  return (a.m_BallA == b.m_BallA && a.m_BallB == b.m_BallB) ||
         (a.m_BallA == b.m_BallB && a.m_BallB == b.m_BallA);
}

std::size_t StructureFreeze::NodeConnectionHash::operator()(
    const NodeConnection& connection) const noexcept {
  const std::hash<platform::Ref<platform::Transform>> hash;
  return hash(connection.m_BallA) + hash(connection.m_BallB);
}

// --- One travelling effect -----------------------------------------------------------------------

bool StructureFreeze::SpreadEffect::OwnsEffect() const {
  const FXWithTrail* effect = m_Effect.Get();
  return effect != nullptr && effect->Lease() == m_Lease;
}

void StructureFreeze::SpreadEffect::SwitchOff() {
  if (OwnsEffect()) m_Effect->SwitchOff();
}

void StructureFreeze::SpreadEffect::SetTargets(const platform::Ref<PathNode>& target) {
  m_TargetNode = target;
  m_BallTarget = BallOf(target);
  m_LinkTarget.Reset();
  Ball* from = BallOf(m_PrevNode);
  Ball* to = m_BallTarget.Get();
  if (from == nullptr || to == nullptr) return;
  ForLinksTowards(*from, *to, [this](Link& link) {
    if (!m_LinkTarget) m_LinkTarget = &link;
  });
}

void StructureFreeze::SpreadEffect::Begin(const platform::Ref<PathNode>& start,
                                          const platform::Ref<PathNode>& dest) {
  m_PrevNode = start;
  SetTargets(dest);
  m_TravelTimer = 0.0f;
}

void StructureFreeze::SpreadEffect::NextTarget(const platform::Ref<PathNode>& target) {
  Ball* from = BallOf(m_PrevNode);
  Ball* reached = BallOf(m_TargetNode);
  if (from != nullptr && reached != nullptr) {
    // Both link objects of the joint just crossed: the one under the node left and the one
    // under the node reached. Freezing a link freezes its two nodes with it.
    ForLinksTowards(*from, *reached, [](Link& link) { link.FreezeLink(); });
    ForLinksTowards(*reached, *from, [](Link& link) { link.FreezeLink(); });
  }
  if (m_TargetNode) m_PrevNode = m_TargetNode;
  SetTargets(target);
  m_TravelTimer = 0.0f;
}

bool StructureFreeze::SpreadEffect::UpdateSpread(float deltaTime) {
  const PathNode* target = m_TargetNode.Get();
  if (target == nullptr) {
    SwitchOff();
    return false;
  }
  if (const PathNode* from = m_PrevNode.Get(); from != nullptr && OwnsEffect()) {
    const glm::vec3 start = from->transform().position();
    const glm::vec3 end = target->transform().position();
    const float progress = std::clamp(2.0f * m_TravelTimer, 0.0f, 1.0f);
    m_Effect->transform().SetPosition(start + (end - start) * progress);
  }
  // The timer runs on even when the node it came from is gone, so the effect still arrives.
  m_TravelTimer = std::min(m_TravelTimer + deltaTime, c_MaxTravelTimer);
  return true;
}

// --- The freezer ---------------------------------------------------------------------------------

StructureFreeze& StructureFreeze::Create(const TemplateAsset& spreadParticlesPrefab) {
  platform::SceneObject* object = platform::SceneManager::CreateObject(c_ObjectName);
  // Off while it is set up, so Awake sees the template.
  object->SetActive(false);
  StructureFreeze* freeze = object->AddComponent<StructureFreeze>();
  freeze->m_SpreadParticlesPrefab = spreadParticlesPrefab;
  object->SetActive(true);
  return *freeze;
}

void StructureFreeze::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_SpreadParticlesPrefab", m_SpreadParticlesPrefab);
}

void StructureFreeze::Awake() {
  m_BallManager = BallManager::Instance();
  if (!m_SpreadParticlesPrefab) {
    platform::Log::Warning("StructureFreeze: no spread effect given; using '{}'",
                           c_DefaultSpreadParticles);
    m_SpreadParticlesPrefab = TemplateAsset::Load(c_DefaultSpreadParticles);
  }
  InitFX(m_SpreadParticlesPrefab);
}

void StructureFreeze::OnDestroy() {
  // The pooled effects outlive the freezer: leave none of them burning where the wave was.
  ClearEffect();
}

void StructureFreeze::StartSpreading(Ball* from, float duration) {
  InitFX(m_SpreadParticlesPrefab);
  ClearEffect();
  m_SpreadDuration = duration;
  m_SpreadTimer = 0.0f;
  m_AllowedNodes.clear();
  m_AllowedLookup.clear();
  if (BallManager* manager = m_BallManager.Get()) manager->GetBallTransforms(m_AllowedNodes);
  m_AllowedLookup.insert(m_AllowedNodes.begin(), m_AllowedNodes.end());
  if (from == nullptr || from->IsDestroyed()) return;

  from->Freeze(true, true);
  const platform::Ref<PathNode> start = from->m_PathfindingData;
  if (const PathNode* vertex = start.Get()) {
    // A copy: effects never change the graph, but freezing may run game code that does.
    const std::vector<platform::Ref<PathNode>> neighbours = vertex->m_ConnectedNodes;
    for (const platform::Ref<PathNode>& neighbour : neighbours) {
      if (neighbour) AddSpreadEffect(start, neighbour);
    }
  }
}

void StructureFreeze::ClearEffect() {
  for (const std::unique_ptr<SpreadEffect>& effect : m_SpreadParticles) effect->SwitchOff();
  m_SpreadParticles.clear();
}

void StructureFreeze::AddSpreadEffect(const platform::Ref<PathNode>& start,
                                      const platform::Ref<PathNode>& dest) {
  const PathNode* origin = start.Get();
  if (origin == nullptr) return;
  auto effect = std::make_unique<SpreadEffect>();
  if (FXWithTrail* fx = GetFX(origin->transform().position(), c_NoRotation)) {
    effect->m_Effect = fx;
    effect->m_Lease = fx->Lease();
  }
  effect->m_ParentScript = this;
  effect->Begin(start, dest);
  m_SpreadParticles.push_back(std::move(effect));
}

bool StructureFreeze::IsAllowed(const PathNode& node) const {
  return m_AllowedLookup.contains(platform::Ref<platform::Transform>(&node.transform()));
}

void StructureFreeze::SpreadFrom(SpreadEffect& effect) {
  const platform::Ref<PathNode> target = effect.m_TargetNode;
  const PathNode* vertex = target.Get();
  bool continued = false;
  if (vertex != nullptr) {
    const std::vector<platform::Ref<PathNode>> neighbours = vertex->m_ConnectedNodes;
    const platform::Ref<PathNode> cameFrom = effect.m_PrevNode;
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
      const platform::Ref<PathNode>& next = neighbours[i];
      const PathNode* alive = next.Get();
      if (alive == nullptr || !IsAllowed(*alive) || PathNode::SameVertex(next, cameFrom)) continue;
      NodeConnection pair{&alive->transform(), &vertex->transform()};
      if (m_FrozenLinks.contains(pair)) continue;
      m_FrozenLinks.insert(pair);
      if (i + 1 == neighbours.size()) {
        effect.NextTarget(next);
        continued = true;
      } else {
        AddSpreadEffect(target, next);
      }
    }
  }
  if (!continued) effect.NextTarget(nullptr);
}

void StructureFreeze::UpdateSpreadAt(std::size_t index, float deltaTime) {
  if (!m_SpreadParticles[index]->UpdateSpread(deltaTime))
    m_SpreadParticles.erase(m_SpreadParticles.begin() + static_cast<std::ptrdiff_t>(index));
}

void StructureFreeze::UpdateAll(float deltaTime) {
  for (std::size_t i = m_SpreadParticles.size(); i-- > 0;) UpdateSpreadAt(i, deltaTime);
}

void StructureFreeze::Update() {
  const float deltaTime = platform::Time::deltaTime;
  for (std::size_t i = m_SpreadParticles.size(); i-- > 0;) {
    // Branching appends effects after this one; they are not visited in this pass.
    if (m_SpreadParticles[i]->ReachedTarget()) SpreadFrom(*m_SpreadParticles[i]);
    UpdateSpreadAt(i, deltaTime);
  }
  // Every effect advances once more, so one link takes about a quarter of a second.
  UpdateAll(deltaTime);
  m_SpreadTimer += deltaTime;
  if (m_SpreadTimer >= m_SpreadDuration) ClearEffect();
}

// --- The shared pool -----------------------------------------------------------------------------

void StructureFreeze::InitFX(const TemplateAsset& prefab) {
  if (prefab) s_FXPrefab = prefab;
  const bool complete =
      s_ParticlesInit && static_cast<int>(s_FXList.size()) == c_FXCount &&
      std::all_of(s_FXList.begin(), s_FXList.end(), [](const platform::Ref<FXWithTrail>& effect) {
        return static_cast<bool>(effect);
      });
  if (complete) return;
  const platform::SceneObject* source = s_FXPrefab.Get();
  if (source == nullptr) {
    platform::Log::Error("StructureFreeze: no spread effect template; the wave runs unseen");
    return;
  }
  if (source->GetComponent<FXWithTrail>() == nullptr) {
    platform::Log::Error(
        "StructureFreeze: the spread effect '{}' holds no FXWithTrail; the wave "
        "runs unseen",
        s_FXPrefab.m_Path);
    return;
  }
  s_FXList.resize(c_FXCount);
  for (platform::Ref<FXWithTrail>& entry : s_FXList) {
    if (entry) continue;
    platform::SceneObject* object = platform::Instantiate(*source, c_PoolPosition, c_NoRotation);
    if (object == nullptr) continue;
    // The pool is shared by the whole run: its effects must survive the level's scene.
    platform::SceneManager::DontDestroyOnLoad(*object);
    object->SetActive(false);
    entry = object->GetComponent<FXWithTrail>();
  }
  s_ParticlesInit = true;
  if (s_ParticleIndex < 0 || s_ParticleIndex >= c_FXCount) s_ParticleIndex = 0;
}

FXWithTrail* StructureFreeze::GetFX(glm::vec3 position, glm::quat rotation) {
  if (s_FXList.empty()) return nullptr;
  if (s_ParticleIndex < 0 || s_ParticleIndex >= static_cast<std::int32_t>(s_FXList.size()))
    s_ParticleIndex = 0;
  if (!s_FXList[static_cast<std::size_t>(s_ParticleIndex)]) InitFX(TemplateAsset());
  FXWithTrail* effect = s_FXList[static_cast<std::size_t>(s_ParticleIndex)].Get();
  s_ParticleIndex = (s_ParticleIndex + 1) % static_cast<std::int32_t>(s_FXList.size());
  if (effect == nullptr) return nullptr;
  effect->Launch(position, rotation);
  return effect;
}
