/// @file Ball: one node of the player's tower, its looks, its link records, freezing and fire.
#pragma once

#include "core/config/TemplateAsset.h"
#include "packages/shop/Item.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace platform {
class CircleCollider2D;
class Collider2D;
class ParticleEmitter;
class SpriteRenderer;
class Transform;
}  // namespace platform

class Link;
class NodeAccessory;
class PathNode;

/// A small round body with a picture, joined to its neighbours by links. Its states are read
/// from its parts, never stored twice: frozen is the body's constraints freezing everything, a
/// goal node is one showing the goal picture. Every joint between two nodes is two link
/// objects: the primary on the newer node and a secondary on the older one pointing to it.
class Ball : public platform::Component {
 public:
  /// The history keeps one fewer than this: at this size the oldest entry goes.
  static constexpr int c_HistorySize = 10;
  /// Units; entries this far (or farther) from the current position are dropped.
  static constexpr float c_ClearHistoryDistance = 2.0f;
  /// Drawing layer of placed nodes.
  static constexpr const char* c_PlacedSortingLayer = "Tower";

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  void DescribeFields(platform::FieldList& fields) override;

  /// The node `collider` belongs to: its body's node, else one on the collider's own object;
  /// null when neither is a node.
  static Ball* Of(const platform::Collider2D& collider);

  // --- States ----------------------------------------------------------------------------------
  platform::RigidBody2D* RB() const { return m_RB.Get(); }
  platform::CircleCollider2D* Collider() const { return m_Collider.Get(); }
  /// Every degree of freedom of the body is held still.
  bool IsFrozen() const;
  /// Shows the goal picture.
  bool IsGoal() const;
  /// Spawned by a power-up: it cannot collect power-ups.
  bool IsInvoked() const { return m_IsInvoked; }
  void SetInvoked(bool invoked) { m_IsInvoked = invoked; }
  /// The picture shown now (empty without a renderer).
  const std::string& CurrentSprite() const;

  // --- Looks -----------------------------------------------------------------------------------
  /// Stores the extra visual and switches it on when one is given.
  void SetMesh(platform::SceneObject* mesh);
  void SetFever(bool active);
  void EnableCollider(bool enabled);
  void SetConnectedStatus(bool isConnected) { m_IsConnected = isConnected; }
  void MakeGoalNode();
  /// Unless a goal node.
  void SetFrozenSprite();
  /// The dark-level look, for the node and every link it records.
  void SetLightSprite();
  /// Debug toggle of the dark-level look; goal nodes keep theirs.
  void SwitchNodeVisuals();
  /// Fade the range circle in or out over 0.3 s; a request during a fade is dropped.
  void ShowRange();
  void HideRange();
  /// The shop put a skin in use.
  void OnShopItemSelected(const Korvan::Shop::Item* item);

  // --- Accessories -----------------------------------------------------------------------------
  void AttachAccessory(NodeAccessory& accessory);
  /// Destroys the object of every accessory still alive; the list keeps its entries.
  void ClearAccessories();

  // --- Links -----------------------------------------------------------------------------------
  /// Creates this (new) node's primary link to the node at `other`.
  void AddLink(platform::Transform& other, bool freeze);
  /// Creates the matching secondary record on this (older) node, pointing to `other`'s primary.
  void AddReverseLink(platform::Transform& other, bool freeze);
  /// Marks this node and every node reachable through links as connected.
  void PropagateConnection();
  void FreezeLinks();

  // --- Lifecycle callbacks of the node manager, the input and the fixing points ----------------
  void OnCreation();
  void OnSnap(bool snapped);
  void OnPlacement();
  void OnCancel();
  void OnGoalConnection();
  void Freeze(bool freeze, bool changeSprite);

  /// Fire spreads `spreadCount` more nodes away and burns this one in `fireDuration` seconds,
  /// unless it is frozen. A node already on fire ignores more fire.
  void SetOnFire(float fireDuration, int spreadCount);

  // --- Authored (set on the node template) ------------------------------------------------------
  /// The link this node creates, in AddLink and AddReverseLink alike; its class decides the kind
  /// of joint.
  TemplateAsset m_LinkPrefab;
  TemplateAsset m_LinkPreviewPrefab;
  platform::Ref<platform::SceneObject> m_RangeFeedback;
  platform::Ref<platform::SceneObject> m_AppearFeedback;
  platform::Ref<platform::SceneObject> m_DisappearFeedback;
  platform::Ref<platform::SceneObject> m_PlacementFeedback;
  std::string m_FrozenSprite;
  std::string m_GoalSprite;
  std::string m_LightSprite;
  platform::Ref<platform::SpriteRenderer> m_Renderer;
  platform::Ref<platform::ParticleEmitter> m_FireParticles;
  TemplateAsset m_SmokeParticlesPrefab;
  platform::Ref<platform::SceneObject> m_FeverNode;
  /// The soft disc the darkness's mask camera sees (on the "Light" layer); shown in dark levels only.
  platform::Ref<platform::SceneObject> m_LightGlow;
  /// Freezes on touching anything solid that is not a goal node.
  bool m_Sticking = false;
  std::string m_MaterialName;
  std::string m_MaterialTagline;
  /// Preview picture of the material for the building-material popup.
  TemplateAsset m_MaterialPreview;

  // --- Run time ---------------------------------------------------------------------------------
  platform::Ref<platform::Transform> m_Transform;
  platform::Ref<platform::CircleCollider2D> m_Collider;
  platform::Ref<platform::RigidBody2D> m_RB;
  /// The normal look: the skin's node picture, or the light one in dark levels.
  std::string m_InitialSprite;
  platform::Ref<platform::SpriteRenderer> m_FeedbackRenderer;
  /// True once the node holds at least one link record.
  bool m_IsLinked = false;
  /// The last link AddLink made: the primary of the reverse link the other node makes.
  platform::Ref<Link> m_MostRecentLink;
  /// Every link record of this node: the links it created and its reverse links.
  std::vector<platform::Ref<Link>> m_Links;
  bool m_Fading = false;
  platform::Ref<platform::SceneObject> m_CurrentMesh;
  bool m_IsOnFire = false;
  platform::RoutineHandle m_FireRoutine;
  /// Fired with the node when it burns away.
  platform::Signal<Ball&> m_OnBurnt;
  /// Joined, through links, to the starting structure.
  bool m_IsConnected = false;
  /// Slot in the node manager's lists; -1 for a node the manager did not make.
  int m_Index = -1;
  platform::Ref<PathNode> m_PathfindingData;
  /// Recent positions while the node moves unlinked, newest first.
  std::vector<glm::vec3> m_PositionHistory;
  /// The constraints the body had at creation, restored on unfreeze.
  platform::RigidbodyConstraints2D m_DefaultConstraint = platform::RigidbodyConstraints2D::NONE;
  std::vector<platform::Ref<NodeAccessory>> m_Accessories;

 private:
  void ApplySkin(const Korvan::Shop::Item* item);
  void SetSprite(const std::string& sprite);
  void GrowPicture();
  void FadeRange(float alpha);
  void RecordPosition();
  /// The link made from m_LinkPrefab under this node, defined towards `otherBall` and recorded
  /// in m_Links; null (logged) when it cannot be made.
  Link* MakeLink(Ball* otherBall, Link* primary);
  platform::Routine Burn(float duration, int spreadCount);
  /// Flames on every link record, newest first.
  void SetLinksOnFire();
  void BurnAway();

  bool m_IsInvoked = false;
  platform::SignalToken m_SkinToken;
};
