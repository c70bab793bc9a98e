/// @file Ball: creation, looks, freezing, feedback and the position history.
#include "structure/nodes/Ball.h"

#include "core/level/HapticOption.h"
#include "core/shop/ShopManager.h"
#include "core/shop/SkinStructureItemConfig.h"
#include "core/zoning/Darkness.h"
#include "structure/paths/PathNode.h"
#include "packages/shop/Shop.h"
#include "platform/math/Mathf.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/contacts/Collision2D.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/shortcuts/TargetTweens.h"
#include "platform/tween/shortcuts/TransformTweens.h"
#include "structure/accessories/NodeAccessory.h"
#include "structure/effects/Effects.h"
#include "structure/input/InputManager.h"
#include "structure/links/Link.h"

#include <algorithm>

// Runs a node from creation to placement or cancellation: Awake finds its parts and picks its
// normal look, then the callbacks switch feedback and pictures as the node is dragged, snapped,
// placed or frozen. The shown picture doubles as state, since IsGoal compares it with the goal
// picture, so code that changes the sprite can also end the goal state. m_InitialSprite is the
// look the node returns to after unsnapping or unfreezing. Until the node is linked or frozen,
// each physics step records its position, and the node manager reads that history on release to
// choose the best place.
REGISTER_COMPONENT(Ball);

namespace {

constexpr float c_RangeFadeDuration = 0.3f;
constexpr float c_GrowDuration = 0.25f;
constexpr float c_AutoTapGrowDuration = 0.35f;
/// The picture starts growing this long before the spam delay is over.
constexpr float c_GrowLead = 0.05f;

}  // namespace

// Lists the authored fields under their member names; run-time fields are left out.
void Ball::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LinkPrefab", m_LinkPrefab);
  fields.Add("m_LinkPreviewPrefab", m_LinkPreviewPrefab);
  fields.Add("m_RangeFeedback", m_RangeFeedback);
  fields.Add("m_AppearFeedback", m_AppearFeedback);
  fields.Add("m_DisappearFeedback", m_DisappearFeedback);
  fields.Add("m_PlacementFeedback", m_PlacementFeedback);
  fields.Add("m_FrozenSprite", m_FrozenSprite);
  fields.Add("m_GoalSprite", m_GoalSprite);
  fields.Add("m_LightSprite", m_LightSprite);
  fields.Add("m_Renderer", m_Renderer);
  fields.Add("m_FireParticles", m_FireParticles);
  fields.Add("m_SmokeParticlesPrefab", m_SmokeParticlesPrefab);
  fields.Add("m_FeverNode", m_FeverNode);
  fields.Add("m_LightGlow", m_LightGlow);
  fields.Add("m_Sticking", m_Sticking);
  fields.Add("m_MaterialName", m_MaterialName);
  fields.Add("m_MaterialTagline", m_MaterialTagline);
  fields.Add("m_MaterialPreview", m_MaterialPreview);
}

// --- Creation ------------------------------------------------------------------------------------

void Ball::Awake() {
  // The handler captures this, so it may only run while the node lives; holding the token as a
  // member lets OnDestroy end the subscription.
  m_SkinToken = ShopManager::EventOnItemSelected().Subscribe(
      [this](const Korvan::Shop::Item* item) { OnShopItemSelected(item); });
  m_Transform = &transform();
  m_Collider = GetComponent<platform::CircleCollider2D>();
  m_RB = GetComponent<platform::RigidBody2D>();
  m_IsLinked = false;
  if (m_RangeFeedback)
    m_FeedbackRenderer = m_RangeFeedback->GetComponent<platform::SpriteRenderer>();

  // Without a skin in use the template's own picture is the normal look.
  if (const platform::SpriteRenderer* renderer = m_Renderer.Get())
    m_InitialSprite = renderer->m_Sprite;
  // Runs after the template picture is stored, so a skin replaces it and a missing skin leaves it
  // in place.
  ApplySkin(Korvan::Shop::Shop::GetSelectedItem(ShopManager::c_StructureCategory));

  m_PathfindingData = &PathNode::GetOrAdd(gameObject());
  // Read before anything here can freeze the body; Freeze(false, ...) restores exactly these
  // constraints.
  if (const platform::RigidBody2D* body = m_RB.Get()) m_DefaultConstraint = body->constraints();
  m_Links.clear();

  if (platform::RigidBody2D* body = m_RB.Get()) {
    body->SetSimulated(true);
    body->SetBodyType(platform::RigidbodyType2D::DYNAMIC);
  }
  if (platform::SceneObject* fever = m_FeverNode.Get()) fever->SetActive(false);
  if (platform::ParticleEmitter* fire = m_FireParticles.Get()) fire->gameObject().SetActive(false);
  m_CurrentMesh.Reset();

  if (platform::SceneObject* glow = m_LightGlow.Get()) glow->SetActive(Darkness::Enabled());
  // Comes after the skin so that the light picture wins in dark levels. It is stored as the normal
  // look as well, otherwise unsnapping or unfreezing would bring the skin's picture back.
  if (Darkness::Enabled() && !m_LightSprite.empty()) {
    m_InitialSprite = m_LightSprite;
    SetSprite(m_LightSprite);
  }
  GrowPicture();
}

void Ball::OnDestroy() {
  // The memory lives until the end of the frame: stop hearing the shop now.
  m_SkinToken.Reset();
}

void Ball::GrowPicture() {
  platform::SpriteRenderer* renderer = m_Renderer.Get();
  if (renderer == nullptr) return;
  platform::Transform& picture = renderer->transform();
  // The picture is invisible from this call until the tween starts, including any delay set below.
  picture.SetLocalScale(glm::vec3(0.0f));
  const InputManager* input = InputManager::Instance();
  const bool autoTap = input != nullptr && input->m_InputType == InputManager::InputModes::AutoTap;
  platform::Tween grow =
      platform::Tweens::DOScale(picture, 1.0f, autoTap ? c_AutoTapGrowDuration : c_GrowDuration)
          .SetEase(platform::Ease::OUT_BACK);
  if (!autoTap) {
    // The pop ends as the spam delay allows the next placement.
    const float spamDelay = input != nullptr ? input->m_SpamDelay : 0.0f;
    // With a spam delay of 0.5 s the growth starts at 0.45 s and, lasting 0.25 s, ends at 0.7 s. A
    // delay shorter than the lead would go negative and is held at 0.
    grow.SetDelay(std::max(0.0f, spamDelay - c_GrowLead));
  }
}

// --- States --------------------------------------------------------------------------------------

Ball* Ball::Of(const platform::Collider2D& collider) {
  // The body decides first, so the collider of a link resolves to the node that owns the body. The
  // collider's own object is tried only when there is no body; a body without a Ball gives null.
  const platform::RigidBody2D* body = collider.attachedRigidbody();
  return body != nullptr ? body->GetComponent<Ball>() : collider.GetComponent<Ball>();
}

bool Ball::IsFrozen() const {
  const platform::RigidBody2D* body = m_RB.Get();
  // All constraints must be set: a body with only its rotation locked is not frozen, and neither
  // is a node without a body.
  return body != nullptr &&
         platform::HasAll(body->constraints(), platform::RigidbodyConstraints2D::FREEZE_ALL);
}

bool Ball::IsGoal() const {
  // The empty check matters because CurrentSprite is empty without a renderer: two empty names
  // would match and make such a node a goal.
  return !m_GoalSprite.empty() && CurrentSprite() == m_GoalSprite;
}

const std::string& Ball::CurrentSprite() const {
  // Static because a reference is returned, so the empty string has to outlive the call.
  static const std::string s_None;
  const platform::SpriteRenderer* renderer = m_Renderer.Get();
  return renderer != nullptr ? renderer->m_Sprite : s_None;
}

void Ball::SetSprite(const std::string& sprite) {
  if (platform::SpriteRenderer* renderer = m_Renderer.Get()) renderer->m_Sprite = sprite;
}

// --- Looks ---------------------------------------------------------------------------------------

void Ball::SetMesh(platform::SceneObject* mesh) {
  m_CurrentMesh = mesh;
  if (mesh != nullptr) mesh->SetActive(true);
}

void Ball::SetFever(bool active) {
  if (platform::SceneObject* fever = m_FeverNode.Get()) fever->SetActive(active);
}

void Ball::EnableCollider(bool enabled) {
  if (platform::CircleCollider2D* collider = m_Collider.Get()) collider->SetEnabled(enabled);
}

void Ball::MakeGoalNode() {
  // Showing this picture is all that makes the node a goal; no flag is set.
  SetSprite(m_GoalSprite);
}

void Ball::SetFrozenSprite() {
  if (!IsGoal()) SetSprite(m_FrozenSprite);
}

void Ball::SetLightSprite() {
  SetSprite(m_LightSprite);
  // Counts down with an unsigned index: the test comes before the decrement, so three links give
  // 2, 1, 0 and an empty list gives no pass.
  for (std::size_t i = m_Links.size(); i-- > 0;) {
    if (Link* link = m_Links[i].Get()) link->SetLightMat();
  }
}

void Ball::SwitchNodeVisuals() {
  if (IsGoal()) return;
  // When the normal look is already the light picture, as Awake sets it in dark levels, both
  // choices are the same and nothing changes.
  SetSprite(CurrentSprite() == m_LightSprite ? m_InitialSprite : m_LightSprite);
}

void Ball::ShowRange() {
  FadeRange(1.0f);
}

void Ball::HideRange() {
  FadeRange(0.0f);
}

void Ball::FadeRange(float alpha) {
  platform::SpriteRenderer* range = m_FeedbackRenderer.Get();
  if (range == nullptr) return;
  // ShowPreviews asks for a fade on every drag step, so a request for the alpha already reached,
  // or one during a running fade, must not start another tween. A dropped request is not kept; the
  // next drag step simply asks again.
  if (platform::Mathf::Approximately(range->m_Color.a, alpha) || m_Fading) return;
  m_Fading = true;
  // The tween can still run after the circle or the node is gone, so its callbacks hold references
  // they can test instead of raw pointers.
  const platform::Ref<platform::SpriteRenderer> circle(range);
  const platform::Ref<Ball> self(this);
  platform::Tween fade =
      platform::Tweens::To([circle] { return circle ? circle->m_Color.a : 0.0f; },
                           [circle](float value) {
                             if (platform::SpriteRenderer* target = circle.Get())
                               target->m_Color.a = value;
                           },
                           alpha, c_RangeFadeDuration);
  // Until this clears the flag, every further fade request is refused.
  fade.OnComplete([self] {
    if (Ball* ball = self.Get()) ball->m_Fading = false;
  });
  platform::Tweens::BindTo(fade, self);
}

void Ball::OnShopItemSelected(const Korvan::Shop::Item* item) {
  // A frozen node keeps the look it has; items without the structure label are not meant for
  // nodes.
  if (item == nullptr || IsFrozen() || !item->HasTag(Korvan::Shop::Label::Structure)) return;
  ApplySkin(item);
}

void Ball::ApplySkin(const Korvan::Shop::Item* item) {
  const SkinStructureItemConfig* skin = SkinStructureItemConfig::Of(item);
  if (skin == nullptr) return;
  // Stored even for a goal node or one without a renderer, so a later return to the normal look
  // uses the new skin.
  m_InitialSprite = skin->nodeSprite;
  platform::SpriteRenderer* renderer = m_Renderer.Get();
  if (renderer == nullptr) return;
  // A skin is cosmetic: a goal node keeps showing (and so being) a goal node.
  if (!IsGoal()) renderer->m_Sprite = skin->nodeSprite;
  // The size applies to goal nodes too, since only the picture carries the goal state.
  renderer->m_Size = skin->m_NodeSize;
}

// --- Accessories ---------------------------------------------------------------------------------

void Ball::AttachAccessory(NodeAccessory& accessory) {
  const platform::Ref<NodeAccessory> ref(accessory);
  // Attaching the same accessory twice keeps one entry.
  if (std::find(m_Accessories.begin(), m_Accessories.end(), ref) == m_Accessories.end()) {
    m_Accessories.push_back(ref);
  }
}

void Ball::ClearAccessories() {
  for (const platform::Ref<NodeAccessory>& accessory : m_Accessories) {
    if (NodeAccessory* alive = accessory.Get()) platform::Destroy(alive->gameObject());
  }
}

// --- Lifecycle callbacks -------------------------------------------------------------------------

void Ball::OnCreation() {
  if (platform::SceneObject* range = m_RangeFeedback.Get()) range->SetActive(true);
  if (platform::SpriteRenderer* circle = m_FeedbackRenderer.Get()) {
    // The circle's object is switched on but fully transparent, so the first ShowRange has
    // something to fade in from 0.
    circle->m_Color = platform::Color::White().WithAlpha(0.0f);
  }
  if (platform::SceneObject* appear = m_AppearFeedback.Get()) appear->SetActive(true);
  m_Links.clear();
}

void Ball::OnSnap(bool snapped) {
  // Only the picture changes. The body keeps its constraints, so a snapped node looks frozen while
  // IsFrozen still answers by its body.
  SetSprite(snapped ? m_FrozenSprite : m_InitialSprite);
}

void Ball::OnPlacement() {
  // Switches off the whole circle object, so it disappears at once without waiting for a fade.
  if (platform::SceneObject* range = m_RangeFeedback.Get()) range->SetActive(false);
  if (platform::SceneObject* placement = m_PlacementFeedback.Get()) placement->SetActive(true);
  if (platform::SpriteRenderer* renderer = m_Renderer.Get()) {
    renderer->m_SortingLayerName = c_PlacedSortingLayer;
  }
  if (HapticOption::IsOn()) platform::Services::Haptics().Play(platform::HapticPulse::MEDIUM);
}

void Ball::OnCancel() {
  platform::SceneObject* disappear = m_DisappearFeedback.Get();
  if (disappear == nullptr) return;
  disappear->SetActive(true);
  // It outlives the node, and goes once it has played.
  disappear->transform().SetParent(nullptr, true);
  StructureEffects::DestroyWhenDone(*disappear);
}

void Ball::OnGoalConnection() {
  // The picture set below normally ends the goal state, so a repeated call stops here and the
  // placement feedback is not started again.
  if (!IsGoal()) return;
  SetSprite(m_FrozenSprite);
  if (platform::SceneObject* placement = m_PlacementFeedback.Get()) placement->SetActive(true);
}

// Goal nodes keep their picture in both directions, because replacing it would stop them being
// goals. changeSprite matters only when freezing: ValidateBall passes false for light nodes, while
// unfreezing always returns other nodes to m_InitialSprite.
void Ball::Freeze(bool freeze, bool changeSprite) {
  platform::RigidBody2D* body = m_RB.Get();
  if (freeze) {
    if (body != nullptr) body->SetConstraints(platform::RigidbodyConstraints2D::FREEZE_ALL);
    if (!IsGoal() && changeSprite) SetSprite(m_FrozenSprite);
  } else {
    if (body != nullptr) body->SetConstraints(m_DefaultConstraint);
    if (!IsGoal()) SetSprite(m_InitialSprite);
  }
}

// --- Physics step and contacts -------------------------------------------------------------------

void Ball::FixedUpdate() {
  // Recording stops once the node is linked or frozen, but the entries made so far stay in the
  // list.
  if (!m_IsLinked && !IsFrozen()) RecordPosition();
}

void Ball::RecordPosition() {
  const glm::vec3 current = transform().position();
  m_PositionHistory.insert(m_PositionHistory.begin(), current);
  if (m_PositionHistory.size() >= static_cast<std::size_t>(c_HistorySize)) {
    m_PositionHistory.pop_back();
  }
  const float clearSqr = c_ClearHistoryDistance * c_ClearHistoryDistance;
  // Compares squared distances in the plane, ignoring z. An entry 2 units away along x gives 4 >=
  // 4 and goes; one that is 1 unit off on both axes gives 2 and stays. The entry just added is at
  // distance 0, so the list is never left empty.
  std::erase_if(m_PositionHistory, [&](const glm::vec3& entry) {
    const float dx = entry.x - current.x;
    const float dy = entry.y - current.y;
    return dx * dx + dy * dy >= clearSqr;
  });
}

void Ball::OnCollisionEnter2D(const platform::Collision2D& collision) {
  // Triggers are not solid, so passing through one does not make the node stick.
  if (!m_Sticking || collision.collider().isTrigger()) return;
  // The touched thing is its body's object (a link's collider belongs to its node's body).
  const platform::RigidBody2D* body = collision.rigidbody();
  const platform::SceneObject& other =
      body != nullptr ? body->gameObject() : collision.gameObject();
  const Ball* node = other.GetComponent<Ball>();
  // Touching a goal node, or a link whose collider belongs to that node's body, leaves this node
  // free to move.
  if (node != nullptr && node->IsGoal()) return;
  Freeze(true, true);
}
