/// @file CrowdCharacter: creation, skins, what the level calls, death and the smoothing step.
#include "crowd/workers/CrowdCharacter.h"

#include "core/abtests/ABTestManager.h"
#include "core/shop/ShopManager.h"
#include "core/shop/SkinWorkerItemConfig.h"
#include "crowd/goals/Goal.h"
#include "packages/shop/Label.h"
#include "packages/shop/Shop.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/CurveField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "platform/time/Time.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Sets up a worker, dresses it, gives it a target node and draws its motion. Awake subscribes to
// the level's goal event and the shop's selection event; GoalReached and SetConstructionNode then
// change the target and restart the path. LateUpdate eases the transform towards m_WantedPosition,
// or walks it to a final spot once m_ReachedExit is set, and Bob moves only the child visual on
// top of that. m_Dead stops all of this motion.
REGISTER_COMPONENT(CrowdCharacter);

namespace {

/// Category of the worker skins in the shop's structure.
constexpr int c_WorkerCategory = 1;

bool IsThreeD() { return static_cast<bool>(ABTestManager::s_3DMode()); }

/// A worker always looks into the screen; only its up turns.
constexpr glm::vec3 c_Forward{0.0f, 0.0f, 1.0f};

}  // namespace

// --- Facing rules ---------------------------------------------------------------------------------

glm::vec2 CrowdCharacter::EdgeNormal(glm::vec2 direction) {
  // A quarter turn clockwise, so the sign of the result carries the heading: walking right (1, 0)
  // gives (0, -1), walking left (-1, 0) gives (0, 1). FacingFor reads the mirroring from that
  // sign.
  const glm::vec2 normal(direction.y, -direction.x);
  const float length = glm::length(normal);
  // A direction too short to normalise, or NaN, gives a zero normal, which ends as an upright
  // worker: FacingFor returns a zero up and LookRotation falls back to world up.
  if (!(length > 1e-5f)) return glm::vec2(0.0f);
  return normal / length;
}

CrowdCharacter::Facing CrowdCharacter::FacingFor(glm::vec2 normal) {
  Facing facing;
  facing.m_Normal = normal;
  // A normal pointing down means the worker heads right: it is flipped to point up and the picture
  // stays unmirrored. A y of exactly 0 counts as mirrored.
  if (normal.y < 0.0f) {
    facing.m_Normal = -normal;
    facing.m_Mirrored = false;
  } else {
    facing.m_Mirrored = true;
  }
  const glm::vec2 n = facing.m_Normal;
  // On a surface steeper than 60 degrees the normal is turned back towards world up, so a worker
  // climbing a vertical edge stands upright instead of lying along it.
  if (n.y < 0.5f) {
    // A quarter turn towards world up, its side picked by the sign of x: both (1, 0) and (-1, 0)
    // give (0, 1). A normal with y of exactly 0.5 is not turned.
    facing.m_Up = n.x >= 0.0f ? glm::vec2(-n.y, n.x) : glm::vec2(n.y, -n.x);
  } else {
    facing.m_Up = n;
  }
  return facing;
}

glm::quat CrowdCharacter::LookRotation(glm::vec3 forward, glm::vec3 up) {
  // No direction to look in: the identity rotation avoids normalising a zero vector.
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // Up along the forward axis: any turn about it will do; keep the plain one.
    x = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), z);
    // Forward is itself vertical here, so world up gave no side axis either.
    if (glm::dot(x, x) < 1e-12f) x = glm::vec3(1.0f, 0.0f, 0.0f);
  }
  x = glm::normalize(x);
  // Recomputed from the other two axes, because the given up need not be perpendicular to forward
  // and a rotation matrix needs three perpendicular unit axes.
  const glm::vec3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

// The mesh's counterpart of m_FlipX: a turn about the vertical axis applied when the worker is
// mirrored.
glm::quat CrowdCharacter::m_InvertedRot() {
  return glm::angleAxis(glm::radians(c_InvertedTurnDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// --- Creation -------------------------------------------------------------------------------------

void CrowdCharacter::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Renderer", m_Renderer);
  fields.Add("m_MoveRandom", m_MoveRandom);
  fields.Add("m_WanderWaitCurve", m_WanderWaitCurve);
  fields.Add("m_WanderSqrMagnitude", m_WanderSqrMagnitude);
  fields.Add("m_MovingSpeed", m_MovingSpeed);
  fields.Add("m_GroundDetection", m_GroundDetection);
  fields.Add("m_NodeDetectionCenter", m_NodeDetectionCenter);
  fields.Add("m_NodeDetectionRange", m_NodeDetectionRange);
  fields.Add("m_NodeDetection", m_NodeDetection);
  fields.Add("m_Index", m_Index);
  fields.Add("m_PosLerpingSpeed", m_PosLerpingSpeed);
  fields.Add("m_RotSlerpingSpeed", m_RotSlerpingSpeed);
  fields.Add("m_BobHeight", m_BobHeight);
  fields.Add("m_StepLength", m_StepLength);
}

// The tests are negated so that NaN is caught too. Awake calls this first, so the rest of the
// setup reads corrected values.
void CrowdCharacter::OnValidate() {
  if (!(m_WanderSqrMagnitude > 0.0f) || !std::isfinite(m_WanderSqrMagnitude)) {
    platform::Log::Error("CrowdCharacter '{}': m_WanderSqrMagnitude {} is not above 0; {} is used", gameObject().GetName(),
                         m_WanderSqrMagnitude, c_DefaultWanderSqrMagnitude);
    m_WanderSqrMagnitude = c_DefaultWanderSqrMagnitude;
  }
  if (!(m_NodeDetectionRange >= 0.0f) || !std::isfinite(m_NodeDetectionRange)) {
    platform::Log::Error("CrowdCharacter '{}': m_NodeDetectionRange {} is not a distance; 1 is used", gameObject().GetName(),
                         m_NodeDetectionRange);
    m_NodeDetectionRange = 1.0f;
  }
  if (!(m_StepLength > 0.0f) || !std::isfinite(m_StepLength)) {
    platform::Log::Warning("CrowdCharacter '{}': m_StepLength {} is not above 0; the worker does not bob",
                           gameObject().GetName(), m_StepLength);
    // Zero makes Bob return early, which also keeps it from dividing by the step length.
    m_StepLength = 0.0f;
  }
}

void CrowdCharacter::Awake() {
  OnValidate();
  m_Level = FindInterface<CrowdLevel>();
  m_LevelFound = static_cast<bool>(m_Level);
  if (CrowdLevel* level = m_Level.Get()) {
    // The callback captures this worker, so the token has to be dropped in OnDestroy; the same
    // holds for the shop token below.
    m_GoalToken = level->GoalReachedEvent().Subscribe([this](int index, Goal& goal) { GoalReached(index, goal); });
  }
  m_ShopToken = ShopManager::EventOnItemSelected().Subscribe([this](const Korvan::Shop::Item* item) { OnShopItemSelected(item); });

  m_WanderDestination.Reset();
  m_PrevWanderDest.Reset();
  const glm::vec2 here = Position2();
  // The wanted position starts where the worker stands; otherwise the first Smooth would pull it
  // towards some other point.
  m_WantedPosition = here;
  m_PrevGroundedPos = here;
  m_StartPos = here;
  m_InitialSpeed = m_MovingSpeed;
  m_GoingRight = platform::Random::value() <= 0.5f;
  m_IsOnStructure = false;

  m_SR = GetComponent<platform::SpriteRenderer>();
  if (!m_SR) m_SR = GetComponentInChildren<platform::SpriteRenderer>(true);
  m_MeshR = GetComponent<platform::MeshRenderer>();
  if (!m_MeshR) m_MeshR = GetComponentInChildren<platform::MeshRenderer>(true);
  if (!m_Renderer) m_Renderer = m_SR;
  // The first child is taken as the visual. Its position and scale are saved as the rest pose,
  // from which Bob computes each frame's pose.
  if (transform().childCount() > 0) {
    platform::Transform* child = transform().GetChild(0);
    m_Visual = &child->gameObject();
    m_VisualRest = child->localPosition();
    m_VisualScale = child->localScale();
  }
  if (platform::SpriteRenderer* renderer = m_Renderer.Get()) m_BaseSprite = renderer->m_Sprite;
  ShowVisuals();

  if (CrowdLevel* level = m_Level.Get()) {
    // A picture set by the level takes precedence over the selected shop skin at creation.
    if (std::optional<std::string> sprite = level->LevelCharacterSprite()) {
      ApplySprite(*sprite);
      return;
    }
  }
  OnShopItemSelected(Korvan::Shop::Shop::GetSelectedItem(c_WorkerCategory));
}

void CrowdCharacter::OnDestroy() {
  m_GoalToken.Reset();
  m_ShopToken.Reset();
}

BallManager* CrowdCharacter::Balls() const { return BallManager::Instance(); }

CrowdLevel* CrowdCharacter::Level() {
  // Found at creation; looked for again only when the one found is gone.
  if (m_LevelFound && !m_Level) {
    m_Level = FindInterface<CrowdLevel>();
    m_LevelFound = static_cast<bool>(m_Level);
  }
  return m_Level.Get();
}

glm::vec2 CrowdCharacter::Position2() const {
  const glm::vec3 position = transform().position();
  return {position.x, position.y};
}

bool CrowdCharacter::Arrived(glm::vec2 point) const {
  const glm::vec2 d = point - Position2();
  // Squared lengths are compared, so no root is needed. At a threshold of 1, an offset of (0.6,
  // 0.7) gives 0.85 and has arrived; a distance equal to the threshold has not.
  return glm::dot(d, d) < BallManager::s_MinSqrDistance();
}

// --- Skins ----------------------------------------------------------------------------------------

void CrowdCharacter::OnShopItemSelected(const Korvan::Shop::Item* item) {
  if (item == nullptr || !item->HasTag(Korvan::Shop::Label::Worker)) return;
  const SkinWorkerItemConfig* skin = SkinWorkerItemConfig::Of(item);
  // The picture is chosen by m_Index, so one skin can dress workers differently. Without a picture
  // for this index the worker keeps its current look.
  const std::string* sprite = skin != nullptr ? skin->SpriteFor(m_Index) : nullptr;
  if (sprite == nullptr) return;
  ApplySprite(*sprite);
}

void CrowdCharacter::ApplySprite(const std::string& sprite) {
  // An empty name keeps the current picture.
  if (sprite.empty()) return;
  m_BaseSprite = sprite;
  if (platform::SpriteRenderer* renderer = m_Renderer.Get()) renderer->m_Sprite = sprite;
}

// --- What the level calls -------------------------------------------------------------------------

void CrowdCharacter::GoalReached(int nodeIndex, Goal& goal) {
  m_GoalNodeIndex = nodeIndex;
  TakeTarget(nodeIndex);
  m_Goal = &goal;
  if (m_WanderDestination) {
    AskForPath(m_WanderDestination);
    m_CurrentPathIndex = 0;
  }
}

bool CrowdCharacter::CanReachNode(const platform::Ref<PathNode>& node) {
  if (!m_WanderDestination) return false;
  // Searches into a buffer of its own, leaving the path being walked in m_Path untouched. Each
  // call reuses the buffer, so its content holds only until the next one.
  Pathfinding::GetPath(m_WanderDestination, node, true, m_ReachBuffer);
  return !m_ReachBuffer.empty();
}

void CrowdCharacter::SetConstructionNode(int index) {
  if (index == m_TargetNodeIndex) return;
  // Once everyone can reach the exit, new construction no longer draws workers away.
  if (const CrowdLevel* level = Level(); level != nullptr && level->EveryoneCanReachExit()) return;
  TakeTarget(index);
  if (m_HasRequest && m_Path) {
    // The existing request is rewritten in place, with the wander destination as its new start.
    // The target is taken before this, so TargetVertex already answers for the new node.
    m_Path->m_From = m_WanderDestination;
    m_Path->m_To = TargetVertex();
    // A served request would keep answering the old target; it is searched again.
    Pathfinding::RequestAgain(m_Path);
    // The starting position and the path index belong to the old path, so both are cleared along
    // with it.
    m_PathStartingPos.reset();
    m_CurrentPathIndex = 0;
  }
}

void CrowdCharacter::TakeTarget(int index) {
  m_TargetNodeIndex = index;
  // Cleared before any check, so a negative index, a missing manager or an index past the end
  // leaves no target rather than the old one. With 12 nodes, index 12 leaves it empty.
  m_TargetBall.Reset();
  if (index < 0) return;
  BallManager* balls = Balls();
  // GetBall wraps indexes past the end; the node is held so a slot reused later is never taken
  // for it.
  if (balls != nullptr && index < balls->BallsCount()) m_TargetBall = balls->GetBall(index);
}

platform::Ref<PathNode> CrowdCharacter::TargetVertex() const {
  const Ball* ball = m_TargetBall.Get();
  // Gives an empty reference when there is no target or the node is gone.
  return ball != nullptr ? ball->m_PathfindingData : platform::Ref<PathNode>();
}

// --- Death and hiding -----------------------------------------------------------------------------

void CrowdCharacter::Kill() {
  // A second call while the sequence runs, or after it, is ignored.
  if (m_Dying) return;
  m_Dying = true;
  m_DeathRoutine = StartRoutine(DeathSequence());
}

platform::Routine CrowdCharacter::DeathSequence() {
  // The worker stays visible and keeps moving until the next frame; m_Dead is set last, once
  // everything is hidden.
  co_await platform::NextFrame();
  // The visual is hidden, never destroyed: the recovery shows it again.
  if (platform::SceneObject* visual = m_Visual.Get()) visual->SetActive(false);
  HideRenderers();
  m_Dead = true;
}

// Takes effect inside the call, without the routine: the renderers go off, but the visual object
// stays active and m_Dying is left alone.
void CrowdCharacter::FakeKill() {
  m_Dead = true;
  HideRenderers();
}

void CrowdCharacter::HideRenderers() {
  if (platform::SpriteRenderer* sprite = m_SR.Get()) sprite->SetEnabled(false);
  if (platform::MeshRenderer* mesh = m_MeshR.Get()) mesh->SetEnabled(false);
}

void CrowdCharacter::ShowVisuals() {
  if (platform::SceneObject* visual = m_Visual.Get()) visual->SetActive(true);
  // With both renderers present exactly one is on: the mesh in the 3D mode, the sprite otherwise.
  // The death flags are not touched here.
  const bool threeD = IsThreeD();
  platform::MeshRenderer* mesh = m_MeshR.Get();
  // A worker without a mesh keeps its picture in the 3D mode rather than vanishing.
  if (platform::SpriteRenderer* sprite = m_SR.Get()) sprite->SetEnabled(!threeD || mesh == nullptr);
  if (mesh != nullptr) mesh->SetEnabled(threeD);
}

// --- Smoothing and facing -------------------------------------------------------------------------

void CrowdCharacter::LateUpdate() {
  if (m_Dead) return;
  const float dt = platform::Time::deltaTime;
  // From here on m_WantedPosition is ignored and the goal's spots decide where the worker goes.
  if (m_ReachedExit) {
    WalkToFinalSpot(dt);
    return;
  }
  Smooth(dt);
}

void CrowdCharacter::Smooth(float dt) {
  platform::Transform& tr = transform();
  const glm::vec3 before = tr.position();
  // The share of the remaining gap covered this frame: speed 5 at 0.02 s covers 0.1 of it. The
  // clamp to 1 keeps a long frame from overshooting.
  const float t = std::clamp(m_PosLerpingSpeed * dt, 0.0f, 1.0f);
  glm::vec3 after = before;
  after.x += (m_WantedPosition.x - before.x) * t;
  after.y += (m_WantedPosition.y - before.y) * t;
  // Depth eases back to the plane z = 0 at the same rate.
  after.z += (0.0f - before.z) * t;
  tr.SetPosition(after);

  const Facing facing = FacingFor(m_WalkingSurfaceNormal);
  m_WalkingSurfaceNormal = facing.m_Normal;
  if (platform::SpriteRenderer* sprite = m_SR.Get()) sprite->m_FlipX = facing.m_Mirrored;
  if (platform::MeshRenderer* mesh = m_MeshR.Get()) {
    // Only the mesh's local rotation is set, so the mirroring stays apart from the tilt that the
    // worker's own transform takes below.
    mesh->transform().SetLocalRotation(facing.m_Mirrored ? m_InvertedRot() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  const glm::quat target = LookRotation(c_Forward, glm::vec3(facing.m_Up, 0.0f));
  tr.SetRotation(glm::slerp(tr.rotation(), target, std::clamp(m_RotSlerpingSpeed * dt, 0.0f, 1.0f)));
  // Driven by the distance really moved in the plane, so the hops slow down as the easing does.
  Bob(glm::length(glm::vec2(after - before)), dt);
}

void CrowdCharacter::WalkToFinalSpot(float dt) {
  platform::Transform& tr = transform();
  // Workers with an odd m_CharIndex are mirrored, so neighbours in the row face opposite ways.
  if (platform::SpriteRenderer* sprite = m_SR.Get()) sprite->m_FlipX = (m_CharIndex % 2) != 0;
  const glm::quat upright = LookRotation(c_Forward, glm::vec3(0.0f, 1.0f, 0.0f));
  tr.SetRotation(glm::slerp(tr.rotation(), upright, std::clamp(m_RotSlerpingSpeed * dt, 0.0f, 1.0f)));

  const Goal* goal = m_Goal.Get();
  // A goal that is gone also counts as zero spots: the worker then stays where it is, without a
  // log line.
  const std::size_t count = goal != nullptr ? goal->m_FinalPositions.size() : 0;
  if (count == 0) {
    // A goal needs at least one spot: without one the worker stays where it arrived.
    if (goal != nullptr && !m_ReportedNoSpot) {
      platform::Log::Error("Goal '{}' has no final spot: worker {} stays where it arrived", goal->gameObject().GetName(),
                           m_CharIndex);
      // Remembered so the error is logged once per worker and not every frame.
      m_ReportedNoSpot = true;
    }
    // Zero movement lets a hop in progress fade out instead of freezing in mid-air.
    Bob(0.0f, dt);
    return;
  }
  // Spots are shared when there are more workers than spots: with 5 spots, worker 7 takes spot 2.
  // A negative index is read as 0 before the unsigned cast.
  const std::size_t index = static_cast<std::size_t>(std::max(m_CharIndex, 0)) % count;
  const platform::SceneObject* spot = goal->m_FinalPositions[index].Get();
  if (spot == nullptr) {
    Bob(0.0f, dt);
    return;
  }
  const glm::vec3 from = tr.position();
  const glm::vec3 to = spot->transform().position();
  const glm::vec3 offset = to - from;
  const float distance = glm::length(offset);
  const float step = std::max(m_MovingSpeed, 0.0f) * dt;
  // At speed 2 and 0.02 s the step is 0.04, so 0.1 away the worker covers 0.4 of the offset.
  // Within one step it lands exactly on the spot, which also avoids dividing by a zero distance.
  const glm::vec3 next = distance <= step || distance <= 0.0f ? to : from + offset * (step / distance);
  tr.SetPosition(next);
  Bob(glm::length(glm::vec2(next - from)), dt);
}

void CrowdCharacter::Bob(float moved, float dt) {
  platform::SceneObject* visual = m_Visual.Get();
  if (visual == nullptr || m_BobHeight <= 0.0f || m_StepLength <= 0.0f) return;
  // A hop per step while walking, eased in and out so a worker that stops settles on its feet.
  const bool walking = moved > 1e-4f;
  // Moves towards 1 while walking and 0 while standing: at 0.02 s a frame it goes 0, 0.2, 0.36.
  m_StepAmount += ((walking ? 1.0f : 0.0f) - m_StepAmount) * std::clamp(10.0f * dt, 0.0f, 1.0f);
  // Half a turn per step length, and the absolute sine makes each half turn one hop. With a step
  // of 0.5, moving 0.25 adds a quarter turn, the top of a hop. Wrapping at a full turn keeps the
  // phase small and leaves the sine unchanged.
  m_StepPhase = std::fmod(m_StepPhase + std::numbers::pi_v<float> * moved / m_StepLength, 2.0f * std::numbers::pi_v<float>);
  const float hop = std::abs(std::sin(m_StepPhase));
  // At most 0.08, when the feet touch the ground, and none at the top. With a rest height of 0.5,
  // a full squash lowers the look by 0.04.
  const float squash = 0.08f * m_StepAmount * (1.0f - hop);
  platform::Transform& look = visual->transform();
  // The look stands on its feet at the worker's origin: a squash keeps its feet down.
  const float lift = m_BobHeight * m_StepAmount * hop - m_VisualRest.y * squash;
  // Built from the saved rest pose and not from the current one, so the offsets do not add up over
  // frames.
  look.SetLocalPosition(m_VisualRest + glm::vec3(0.0f, lift, 0.0f));
  // Half of the height lost goes into width: a squash of 0.08 gives 1.04 wide and 0.92 high.
  look.SetLocalScale(m_VisualScale * glm::vec3(1.0f + squash * 0.5f, 1.0f - squash, 1.0f));
}
