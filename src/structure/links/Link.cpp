/// @file Link: the base behaviour shared by every kind of link.
#include "structure/links/Link.h"

#include "core/shop/ShopManager.h"
#include "core/shop/SkinStructureItemConfig.h"
#include "structure/paths/PathNode.h"
#include "packages/shop/Shop.h"
#include "platform/assets/AssetField.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/effects/Effects.h"
#include "structure/nodes/Ball.h"

#include <glm/geometric.hpp>

namespace {

// Ties two nodes together with a drawn line and keeps that line and the object's position in step
// with them until the link breaks or is frozen. Define must run first: it stores the nodes, their
// path nodes and the primary link that the other methods read. After that Update redraws the line
// and FixedUpdate moves the object, or calls DestroyLink once IsLinkDestroyed reports a break.
// These steps are virtual, so derived links add joints and break rules. The m_Frozen flag stops
// both refreshes and blocks skin changes from the shop.
Ball* BallOf(platform::CircleCollider2D& collider) {
  return collider.GetComponentInParent<Ball>(true);
}

}  // namespace

// Normalises v, but returns zero for a vector shorter than 0.00001, where dividing would give
// infinities or NaN. For example (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
glm::vec3 LinkUnit(glm::vec3 v) {
  const float length = glm::length(v);
  return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

void Link::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FireParticles", m_FireParticles);
  fields.Add("m_LineRenderer", m_LineRenderer);
  fields.Add("m_LightingLineRenderer", m_LightingLineRenderer);
  fields.Add("m_FrozenMat", m_FrozenMat);
  fields.Add("m_LightMat", m_LightMat);
  fields.Add("m_ShopCategoryIndex", m_ShopCategoryIndex);
}

void Link::Awake() {
  m_MyTr = &transform();
  // The handler captures this, so the subscription must not outlive the link; OnDestroy drops the
  // token.
  m_SkinToken = ShopManager::EventOnItemSelected().Subscribe(
      [this](const Korvan::Shop::Item* item) { OnShopItemSelected(item); });
  if (platform::ParticleEmitter* fire = m_FireParticles.Get()) fire->gameObject().SetActive(false);
}

void Link::OnDestroy() {
  // The memory lives until the end of the frame: stop hearing the shop now.
  m_SkinToken.Reset();
}

void Link::Update() {
  if (!IsLinkDestroyed() && !m_Frozen) RefreshVisuals();
}

// The break test comes first and ignores m_Frozen, so a frozen link that loses a node is still
// taken down.
void Link::FixedUpdate() {
  if (IsLinkDestroyed()) {
    DestroyLink();
  } else if (!m_Frozen) {
    RefreshPhysics();
  }
}

// --- Virtual operations --------------------------------------------------------------------------

void Link::Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
                  Link* primaryLink) {
  m_MyTr = &transform();
  m_FirstBall = BallOf(firstBall);
  m_SecondBall = BallOf(secondBall);
  if (Ball* first = m_FirstBall.Get()) m_FirstPath = first->m_PathfindingData;
  if (Ball* second = m_SecondBall.Get()) m_SecondPath = second->m_PathfindingData;
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetPositionCount(2);
  if (platform::LineRenderer* line = m_LightingLineRenderer.Get()) line->SetPositionCount(2);
  m_PrimaryLink = primaryLink;
  // A link defined without a primary is itself the primary. This must be settled before
  // RefreshVisuals below, because overrides choose what to draw by m_IsPrimary.
  m_IsPrimary = primaryLink == nullptr;
  RefreshVisuals();
}

void Link::RefreshVisuals() {
  glm::vec3 first;
  glm::vec3 second;
  if (NodePositions(first, second)) SetLinePoints(first, second);
}

void Link::RefreshPhysics() {
  glm::vec3 first;
  glm::vec3 second;
  // The object sits halfway between its nodes: with nodes at (0, 0) and (4, 2) it goes to (2, 1).
  // When a node is gone it stays where it was.
  if (NodePositions(first, second)) transform().SetPosition((first + second) * 0.5f);
}

bool Link::IsLinkDestroyed() const {
  return !m_FirstBall || !m_SecondBall;
}

void Link::DestroyLink() {
  PartPathEdges();
  platform::Destroy(gameObject());
}

// Removes the connection from both ends, each looked up separately, so a surviving node is still
// told to drop it when the other is gone.
void Link::PartPathEdges() {
  if (PathNode* first = m_FirstPath.Get()) first->RemoveConnection(m_SecondPath);
  if (PathNode* second = m_SecondPath.Get()) second->RemoveConnection(m_FirstPath);
}

// Freezes once: a second call returns early, unless SetLightMat has lit the link since, in which
// case the frozen look is applied again and the glow switched off.
void Link::FreezeLink() {
  if (m_IsLight) {
    m_IsLight = false;
  } else if (m_Frozen) {
    return;
  }
  m_Frozen = true;
  if (Ball* first = m_FirstBall.Get()) first->Freeze(true, true);
  if (Ball* second = m_SecondBall.Get()) second->Freeze(true, true);
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetSharedMaterial(m_FrozenMat);
  if (platform::LineRenderer* glow = m_LightingLineRenderer.Get()) glow->SetEnabled(false);
  // Update and FixedUpdate skip a frozen link, so this last refresh fixes its final place and
  // line.
  RefreshPhysics();
  RefreshVisuals();
  // Must follow RefreshVisuals, whose overrides may tint the line by load; white then stays, as
  // Update no longer redraws.
  SetLineColor(platform::Color::White());
}

// --- Other operations ----------------------------------------------------------------------------

void Link::SetOnFire() {
  StructureEffects::StartFlames(m_FireParticles.Get());
}

void Link::RemoveFire() {
  StructureEffects::StopFlames(m_FireParticles.Get());
}

// On a primary m_PrimaryLink is null, so only the link itself is destroyed.
void Link::DestroyLinkAndPrimary() {
  if (Link* primary = m_PrimaryLink.Get()) primary->DestroyLink();
  DestroyLink();
}

void Link::SetLightMat() {
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetSharedMaterial(m_LightMat);
  if (platform::LineRenderer* glow = m_LightingLineRenderer.Get()) glow->SetEnabled(true);
  m_IsLight = true;
}

// Changes the material only. m_Frozen stays as it was, so an unfrozen link keeps moving and a
// later skin can replace this look.
void Link::SetIronMat() {
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetSharedMaterial(m_FrozenMat);
}

void Link::OnShopItemSelected(const Korvan::Shop::Item* item) {
  if (m_Frozen) return;
  ApplySkin(item);
}

// --- Helpers -------------------------------------------------------------------------------------

bool Link::NodePositions(glm::vec3& first, glm::vec3& second) const {
  const Ball* a = m_FirstBall.Get();
  const Ball* b = m_SecondBall.Get();
  if (a == nullptr || b == nullptr) return false;
  first = a->transform().position();
  second = b->transform().position();
  return true;
}

float Link::LineWidth() const {
  const platform::LineRenderer* line = m_LineRenderer.Get();
  return line != nullptr ? line->m_Width : 0.0f;
}

void Link::ReapplySelectedSkin() {
  // A frozen link keeps its frozen look whatever skin is in use.
  if (m_Frozen) return;
  ApplySkin(Korvan::Shop::Shop::GetSelectedItem(m_ShopCategoryIndex));
}

void Link::ApplySkin(const Korvan::Shop::Item* item) {
  if (item == nullptr || !item->HasTag(Korvan::Shop::Label::Structure)) return;
  const auto* skin = SkinStructureItemConfig::Of(item);
  platform::LineRenderer* line = m_LineRenderer.Get();
  if (skin == nullptr || line == nullptr) return;
  // A skin without a material keeps the current one, yet its texture mode still applies: 0
  // stretches the texture along the line, any other value tiles it.
  if (skin->linkConfig.material) line->SetSharedMaterial(skin->linkConfig.material);
  line->m_TextureMode = skin->linkConfig.mode == 0 ? platform::LineTextureMode::STRETCH
                                                   : platform::LineTextureMode::TILE;
}

void Link::SetLinePoints(glm::vec3 first, glm::vec3 second) {
  for (platform::LineRenderer* line : {m_LineRenderer.Get(), m_LightingLineRenderer.Get()}) {
    if (line == nullptr) continue;
    if (line->positionCount() != 2) line->SetPositionCount(2);
    line->SetPosition(0, first);
    line->SetPosition(1, second);
  }
}

void Link::SetLineColor(platform::Color color) {
  if (platform::LineRenderer* line = m_LineRenderer.Get()) {
    line->m_StartColor = color;
    line->m_EndColor = color;
  }
}

void Link::SetLinesEnabled(bool main, bool lighting) {
  if (platform::LineRenderer* line = m_LineRenderer.Get()) line->SetEnabled(main);
  if (platform::LineRenderer* glow = m_LightingLineRenderer.Get()) glow->SetEnabled(lighting);
}
