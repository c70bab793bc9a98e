/// @file Link: the base of the connections between two nodes (rigid, spring, rope).
#pragma once

#include "packages/shop/Item.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <glm/vec3.hpp>

#include <memory>

namespace platform {
class CircleCollider2D;
class LineRenderer;
class ParticleEmitter;
class Transform;
}  // namespace platform

class Ball;
class PathNode;

/// One of the two link objects of a joint between two nodes. The primary, made by the newer
/// node, carries the physics; the secondary, made by the older node, points to it and carries
/// no joint. Both hold their own node as first node and the other as second. Each frame an
/// intact, unfrozen link redraws; each physics step a link whose joint or nodes are gone is
/// destroyed, an unfrozen one updates its physics.
class Link : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  // --- Virtual operations, in slot order ---------------------------------------------------------
  /// Sets the link up between the nodes of the two colliders; `primaryLink` is null on a
  /// primary link. Called only by the nodes' AddLink and AddReverseLink.
  virtual void Define(platform::CircleCollider2D& firstBall, platform::CircleCollider2D& secondBall,
                      Link* primaryLink);
  /// Lines from the first node to the second.
  virtual void RefreshVisuals();
  /// The link object at the midpoint of the nodes.
  virtual void RefreshPhysics();
  /// The link no longer holds: a node is gone (subclasses add their joints). Named apart from
  /// Component::IsDestroyed, which only says Destroy was called.
  virtual bool IsLinkDestroyed() const;
  /// Parts the two path vertices both ways and destroys the link object.
  virtual void DestroyLink();
  /// Freezes the link and both its nodes, in the frozen look.
  virtual void FreezeLink();

  // --- Other operations --------------------------------------------------------------------------
  void SetOnFire();
  void RemoveFire();
  /// DestroyLink on the primary (if any), then on this link.
  void DestroyLinkAndPrimary();
  void SetLightMat();
  void SetIronMat();
  void OnShopItemSelected(const Korvan::Shop::Item* item);

  Ball* FirstBall() const { return m_FirstBall.Get(); }
  Ball* SecondBall() const { return m_SecondBall.Get(); }
  bool IsPrimary() const { return m_IsPrimary; }
  bool IsFrozen() const { return m_Frozen; }

  // --- Fields, in declaration order --------------------------------------------------------------
  platform::Ref<platform::Transform> m_MyTr;
  platform::Ref<Ball> m_FirstBall;
  platform::Ref<Ball> m_SecondBall;
  platform::Ref<platform::ParticleEmitter> m_FireParticles;
  platform::Ref<platform::LineRenderer> m_LineRenderer;
  /// The glowing line of dark levels.
  platform::Ref<platform::LineRenderer> m_LightingLineRenderer;
  /// Empty on a primary link; the primary on a secondary link.
  platform::Ref<Link> m_PrimaryLink;
  bool m_Frozen = false;
  std::shared_ptr<platform::Material> m_FrozenMat;
  std::shared_ptr<platform::Material> m_LightMat;
  /// Shop category whose selected skin styles the line.
  int m_ShopCategoryIndex = 0;
  bool m_IsLight = false;

 protected:
  /// The first and second node's positions; false when either node is gone.
  bool NodePositions(glm::vec3& first, glm::vec3& second) const;
  /// The line's width multiplier (0 without a line).
  float LineWidth() const;
  /// The selected skin of m_ShopCategoryIndex on the line, unless the link is frozen.
  void ReapplySelectedSkin();
  void SetLinePoints(glm::vec3 first, glm::vec3 second);
  void SetLineColor(platform::Color color);
  void SetLinesEnabled(bool main, bool lighting);
  /// Removes the path edges between the two nodes, both ways (either may be gone already).
  void PartPathEdges();

  /// Remembered from Define: a secondary stays one after its primary is gone.
  bool m_IsPrimary = true;

 private:
  void ApplySkin(const Korvan::Shop::Item* item);

  // The two path vertices, kept from Define so both edges can be parted after a node is gone.
  platform::Ref<PathNode> m_FirstPath;
  platform::Ref<PathNode> m_SecondPath;
  platform::SignalToken m_SkinToken;
};

/// The unit vector of `v`, or zero when it is shorter than 0.00001 (the rule of every link).
glm::vec3 LinkUnit(glm::vec3 v);
