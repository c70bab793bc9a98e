/// @file BallManager: creation of the manager, the node slots, the tuning it reads, templates,
/// level change, gravity and events.
#include "structure/manager/BallManager.h"

#include "core/abtests/ABTestManager.h"
#include "core/tuning/StructureParams.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/fixing/NodeFixingPoint.h"
#include "structure/freeze/StructureFreeze.h"
#include "structure/links/LinkPreview.h"
#include "structure/nodes/Ball.h"
#include "structure/nodes/StartingShapeData.h"

// Keeps the structure's nodes in reusable slots and serves the tuning that placement reads. Awake
// remembers the authored template, makes the previews and runs Init, which may swap in A/B values
// and build the test shape. CreateBall puts each new node in a free slot, and CancelBall destroys
// it and frees that slot. The node, transform and body lists share one index, so they must grow
// and be emptied together. References can go empty when a node is destroyed elsewhere, so loops
// check each one before using it.
REGISTER_COMPONENT(BallManager);

// The signal is a function-local static, made on the first call and shared by the whole program.
// Listeners can therefore connect before a manager exists and stay connected when it is replaced.
platform::Signal<Ball&, bool>& BallManager::OnBallCreated() {
  static platform::Signal<Ball&, bool> s_Event;
  return s_Event;
}

platform::Signal<Ball&, bool>& BallManager::OnBallValidated() {
  static platform::Signal<Ball&, bool> s_Event;
  return s_Event;
}

// Only authored fields are listed. The slot lists and previews are run-time state that Awake and
// Init set up again.
void BallManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_StructureParams", m_StructureParams);
  fields.Add("m_AllowDisconnectedBalls", m_AllowDisconnectedBalls);
  fields.Add("m_CheckForLinkCollisions", m_CheckForLinkCollisions);
  fields.Add("m_LinkCollisionMask", m_LinkCollisionMask);
  fields.Add("m_LinkSoftCollisionMask", m_LinkSoftCollisionMask);
  fields.Add("m_BallPrefab", m_BallPrefab);
  fields.Add("m_FixedPointDetectionFilter", m_FixedPointDetectionFilter);
  fields.Add("m_PlaceBallSound", m_PlaceBallSound);
  fields.Add("m_TestShape", m_TestShape);
  fields.Add("m_LethalSpreadParticlesPrefab", m_LethalSpreadParticlesPrefab);
  fields.Add("m_FreezeSpreadParticlesPrefab", m_FreezeSpreadParticlesPrefab);
}

// --- Tuning --------------------------------------------------------------------------------------

namespace {

/// The structure tuning in force: the node manager's, when there is one and it has some.
const StructureParams* CurrentParams() {
  // Looked up on every call rather than cached, so tuning replaced by Init takes effect at the
  // next read. Null covers both no manager and a manager without tuning, and the two helpers below
  // then use their fallback.
  const BallManager* manager = BallManager::Instance();
  return manager != nullptr ? manager->m_StructureParams.get() : nullptr;
}

/// A field of the tuning in force, else `fallback`.
template <class T>
T TunedOr(T StructureParams::*field, T fallback) {
  const StructureParams* params = CurrentParams();
  return params != nullptr ? params->*field : fallback;
}

/// A distance of the tuning in force (kept in units) squared, else `fallbackSqr`.
float SquaredOr(float StructureParams::*field, float fallbackSqr) {
  // The fallback is already squared and is returned as it is; only the tuned distance is
  // multiplied. A tuned distance of 1.5 gives 2.25, ready to compare with a squared length without
  // a square root.
  const StructureParams* params = CurrentParams();
  return params != nullptr ? (params->*field) * (params->*field) : fallbackSqr;
}

}  // namespace

int BallManager::s_MaxLinkCount() {
  return TunedOr(&StructureParams::m_MaxLinkCount, c_DefaultMaxLinkCount);
}

float BallManager::s_DetectionAngleRange() {
  return TunedOr(&StructureParams::m_DetectionAngleRange, c_DefaultDetectionAngleRange);
}

float BallManager::s_MinSqrDistance() {
  return SquaredOr(&StructureParams::m_MinDistance, c_DefaultMinSqrDistance);
}

float BallManager::s_MaxSqrDistance() {
  return SquaredOr(&StructureParams::m_MaxDistance, c_DefaultMaxSqrDistance);
}

float BallManager::s_FixPointDetectionRange() {
  return TunedOr(&StructureParams::m_FixPointDetectionRange, c_DefaultFixPointDetectionRange);
}

float BallManager::s_MaxDistanceMargin() {
  return TunedOr(&StructureParams::m_MaxDistanceMargin, c_DefaultMaxDistanceMargin);
}

// --- Creation of the manager ---------------------------------------------------------------------

void BallManager::Awake() {
  m_Balls.clear();
  m_BallTrs.clear();
  m_BallRgdbdies.clear();
  m_LevelManager = FindInterface<LevelPlacement>();
  m_Cam = FindInterface<StructureCamera>();
  // Must come before Init: an active A/B value replaces m_BallPrefab there, and SetBall needs the
  // authored template to return to when it is given an empty one.
  m_DefaultBall = m_BallPrefab;
  m_LinkBuffer.emplace();
  MakePreviews();
  // Set before Init because the nodes of the test shape are made there, and CreateBall multiplies
  // their gravity by this factor.
  m_BallsGravityScale = 1.0f;
  Init();
}

void BallManager::Start() {
  // A camera made after the manager, in the same frame, is found before the first tracking.
  if (!m_Cam) m_Cam = FindInterface<StructureCamera>();
}

// Forgets the nodes without destroying them; Clear is the operation that destroys them. The tuning
// is replaced before the template, and both before the test shape, so that shape is built under
// the final values.
void BallManager::Init() {
  m_Balls.clear();
  m_BallTrs.clear();
  m_BallRgdbdies.clear();
  m_GoalBalls.clear();
  if (const ABTestStructureValues structure = ABTestManager::s_StructureParams()) {
    m_StructureParams = structure.Value();
    // Every preview index below s_MaxLinkCount is used while dragging: keep the count in step.
    if (static_cast<int>(m_LinkPreviews.size()) != s_MaxLinkCount()) MakePreviews();
  }
  ApplyABTestBall();
  if (m_TestShape) CreateShape(m_TestShape.get(), glm::vec2(0.0f), false, false);
}

void BallManager::ApplyABTestBall() {
  // Without an active value the template in use stays as it is. An active value holding an empty
  // template selects the authored default through SetBall.
  if (const ABTestBallPrefabValue ball = ABTestManager::s_BallPrefab()) SetBall(ball.Value());
}

void BallManager::SetBall(const TemplateAsset& ball) {
  m_BallPrefab = ball ? ball : m_DefaultBall;
  MakePreviews();
}

// --- Previews ------------------------------------------------------------------------------------

void BallManager::DestroyPreviews() {
  for (const platform::Ref<LinkPreview>& preview : m_LinkPreviews) {
    if (LinkPreview* alive = preview.Get()) platform::Destroy(alive->gameObject());
  }
  m_LinkPreviews.clear();
}

void BallManager::MakePreviews() {
  DestroyPreviews();
  // The preview template is read from the Ball component on the node template itself, so no node
  // has to be made first. That is why every change of template must rebuild the previews.
  const Ball* ball = m_BallPrefab ? m_BallPrefab.Get()->GetComponent<Ball>() : nullptr;
  const TemplateAsset* preview = ball != nullptr ? &ball->m_LinkPreviewPrefab : nullptr;
  const int count = s_MaxLinkCount();
  if (preview == nullptr || !*preview) {
    if (count > 0 && m_BallPrefab) {
      platform::Log::Warning(
          "BallManager: the node template '{}' has no preview template; "
          "candidate links are not shown",
          m_BallPrefab.m_Path);
    }
    // The old previews are already destroyed, so the list stays empty here and HideAllPreviews has
    // nothing to visit.
    return;
  }
  for (int i = 0; i < count; ++i) {
    platform::SceneObject* object = platform::Instantiate(*preview->Get(), &transform());
    LinkPreview* line = object != nullptr ? object->GetComponent<LinkPreview>() : nullptr;
    if (line == nullptr) {
      platform::Log::Error("BallManager: the preview template '{}' holds no LinkPreview",
                           preview->m_Path);
      // The copy without a LinkPreview is destroyed so it does not linger in the scene. Building
      // stops because further copies of the same template would fail alike.
      if (object != nullptr) platform::Destroy(*object);
      return;
    }
    m_LinkPreviews.emplace_back(line);
  }
}

void BallManager::HideAllPreviews() {
  for (const platform::Ref<LinkPreview>& preview : m_LinkPreviews) {
    if (LinkPreview* alive = preview.Get()) alive->Hide();
  }
}

// --- Nodes ---------------------------------------------------------------------------------------

int BallManager::CreateBall(glm::vec3 position, bool feedback, bool objectiveNode,
                            bool isConnected) {
  return CreateBall(position, feedback, m_BallPrefab, objectiveNode, isConnected);
}

int BallManager::CreateBall(glm::vec3 position, bool feedback, const TemplateAsset& ballPrefab,
                            bool objectiveNode, bool isConnected) {
  // Falls back in order: the template asked for, the one in use, the authored default.
  const TemplateAsset& source =
      ballPrefab ? ballPrefab : (m_BallPrefab ? m_BallPrefab : m_DefaultBall);
  if (!source) {
    platform::Log::Error("BallManager: no node template; no node is made");
    return -1;
  }
  platform::SceneObject* object =
      platform::Instantiate(*source.Get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  Ball* ball = object != nullptr ? object->GetComponent<Ball>() : nullptr;
  if (ball == nullptr) {
    platform::Log::Error("BallManager: the node template '{}' holds no Ball", source.m_Path);
    if (object != nullptr) platform::Destroy(*object);
    return -1;
  }

  platform::RigidBody2D* body = ball->RB();
  // A template gravity scale of 2 with a factor of 0.5 gives 1. Kinematic keeps gravity from
  // pulling the node while it is being positioned; ValidateBall makes it dynamic.
  if (body != nullptr) {
    // The template's own scale times the factor, as SetGravity gives every node.
    body->SetGravityScale(GravityScaleOf(source) * m_BallsGravityScale);
    body->SetBodyType(platform::RigidbodyType2D::KINEMATIC);
  }
  ball->EnableCollider(false);
  if (objectiveNode) ball->MakeGoalNode();
  if (feedback) ball->OnCreation();

  const std::size_t slot = TakeSlot();
  // A goal node whose slot is reused is gone (a node destroyed by anyone leaves its slot
  // behind): the node taking it is not the goal shape's, whatever shape it is made for.
  std::erase(m_GoalBalls, static_cast<int>(slot));
  m_Balls[slot] = ball;
  m_BallTrs[slot] = &ball->transform();
  // May be null when the template has no body. The slot still counts as taken, since TakeSlot
  // looks only at the node list.
  m_BallRgdbdies[slot] = body;
  ball->m_Index = static_cast<int>(slot);
  ball->m_IsConnected = isConnected;

  // Raised last, so listeners already find the node in its slot with m_Index and m_IsConnected
  // set.
  OnBallCreated().Invoke(*ball, feedback);
  return static_cast<int>(slot);
}

// With slots holding A, nothing and C it returns 1; with three living nodes it adds slot 3 to all
// three lists. The slot is not reserved, so the caller must fill it before asking for another.
std::size_t BallManager::TakeSlot() {
  for (std::size_t i = 0; i < m_Balls.size(); ++i) {
    if (!m_Balls[i]) return i;
  }
  m_Balls.emplace_back();
  m_BallTrs.emplace_back();
  m_BallRgdbdies.emplace_back();
  return m_Balls.size() - 1;
}

void BallManager::EmptySlot(std::size_t slot) {
  m_Balls[slot].Reset();
  m_BallTrs[slot].Reset();
  m_BallRgdbdies[slot].Reset();
}

Ball* BallManager::SlotBall(int index) const {
  if (index < 0 || index >= BallsCount()) return nullptr;
  return m_Balls[static_cast<std::size_t>(index)].Get();
}

// Uses SlotBall rather than GetBall, so an index past the end does nothing instead of wrapping
// round and destroying another node. The fixing point, cancel feedback and accessories are handled
// while the node is still alive, before Destroy.
void BallManager::CancelBall(int index, bool feedback) {
  Ball* ball = SlotBall(index);
  if (ball == nullptr) return;
  if (NodeFixingPoint* point = m_CurrentFixingPoint.Get()) point->OnLeave(*ball);
  if (feedback) ball->OnCancel();
  HideAllPreviews();
  ball->ClearAccessories();
  platform::Destroy(ball->gameObject());
  EmptySlot(static_cast<std::size_t>(index));
  m_CurrentFixingPoint.Reset();
  m_FixingPointDetection.Reset();
}

Ball* BallManager::GetBall(int index) const {
  if (index < 0) {
    platform::Log::Error("Index is < 0");
    return nullptr;
  }
  if (m_Balls.empty()) return nullptr;
  // With 4 slots, index 5 reads slot 1. The result is still null when that slot is empty, so
  // callers must check it.
  return m_Balls[static_cast<std::size_t>(index) % m_Balls.size()].Get();
}

void BallManager::GetBallTransforms(
    std::vector<platform::Ref<platform::Transform>>& targetList) const {
  for (const platform::Ref<platform::Transform>& transform : m_BallTrs) {
    if (transform) targetList.push_back(transform);
  }
}

void BallManager::SwitchBallVisuals() {
  for (const platform::Ref<Ball>& ball : m_Balls) {
    if (Ball* alive = ball.Get()) alive->SwitchNodeVisuals();
  }
}

// --- Level change --------------------------------------------------------------------------------

void BallManager::DestroyPrevBalls() {
  for (const platform::Ref<Ball>& ball : m_PrevBalls) {
    if (Ball* alive = ball.Get()) platform::Destroy(alive->gameObject());
  }
  m_PrevBalls.clear();
}

void BallManager::Clear() {
  // CancelBall empties slots without removing them, so the count stays fixed during the loop and
  // the lists keep their length for the next nodes.
  for (int i = 0; i < BallsCount(); ++i) CancelBall(i, false);
  DestroyPrevBalls();
  if (StructureFreeze* freezer = m_StructureFreezer.Get()) platform::Destroy(freezer->gameObject());
  m_StructureFreezer.Reset();
  m_GoalBalls.clear();
  ApplyABTestBall();
}

// The older generation goes first, so at most one previous level is kept. Slots holding A, nothing
// and C leave A and C in m_PrevBalls. From then on slot-based operations such as SetGravity no
// longer reach them.
void BallManager::ClearWithPrevLevel() {
  DestroyPrevBalls();
  for (std::size_t slot = 0; slot < m_Balls.size(); ++slot) {
    if (!m_Balls[slot]) continue;
    m_PrevBalls.push_back(m_Balls[slot]);
    EmptySlot(slot);
  }
}

// --- Gravity -------------------------------------------------------------------------------------

float BallManager::GravityScaleOf(const TemplateAsset& source) {
  // Read from the template, not from a living body, whose scale already includes the factor.
  // Repeated SetGravity calls therefore do not compound: 0.5 set twice on an authored 2 gives 1
  // both times.
  const platform::RigidBody2D* authored =
      source ? source.Get()->GetComponent<platform::RigidBody2D>() : nullptr;
  return authored != nullptr ? authored->gravityScale() : 1.0f;
}

void BallManager::SetGravity(float newGravity) {
  // Stored as well as applied, so nodes made later by CreateBall get the same factor.
  m_BallsGravityScale = newGravity;
  const float scale = GravityScaleOf(m_BallPrefab ? m_BallPrefab : m_DefaultBall) * newGravity;
  for (const platform::Ref<platform::RigidBody2D>& body : m_BallRgdbdies) {
    if (platform::RigidBody2D* alive = body.Get()) alive->SetGravityScale(scale);
  }
}

// --- Tracked nodes -------------------------------------------------------------------------------

Ball* BallManager::HighestBall() const {
  return m_HighestBall.Get();
}

Ball* BallManager::FurtherBall() const {
  return m_FurtherBall.Get();
}

Ball* BallManager::ClosestNonVisibleNode() const {
  return m_ClosestNonVisibleNode.Get();
}

LevelPlacement* BallManager::Level() {
  // While no level is found, each call searches again; once found, the reference is reused until
  // it goes empty. The result can still be null.
  if (!m_LevelManager) m_LevelManager = FindInterface<LevelPlacement>();
  return m_LevelManager.Get();
}
