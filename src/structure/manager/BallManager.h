/// @file BallManager: owns every node of the level's structure in stable slots, moves the node
/// being dragged, searches its links and validates it into the structure.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/level/LevelPlacement.h"
#include "core/singletons/InterfaceRef.h"
#include "core/singletons/SingletonMB.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"
#include "structure/manager/StructureCamera.h"
#include "structure/placement/ECheckLinkType.h"
#include "structure/placement/LinkSearch.h"
#include "structure/placement/LinkSearchConstants.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;
}  // namespace platform

class AccessoryDispenser;
class Ball;
class LinkPreview;
class NodeFixingPoint;
class StartingShapeData;
class StructureFreeze;
class StructureParams;
struct BallData;

/// The scene's node manager. Nodes live in three parallel slot lists (node, transform, body);
/// a node's slot is its m_Index. Slots are never removed: a slot whose node is gone is empty in
/// all three lists and is reused by the next node, so indices stay stable for the whole run.
///
/// A dragged node goes: CreateBall (kinematic, collider off) → SetBallPosition every frame (snap
/// to a fixing point, link search, previews) → ValidateBall (best recent position, links both
/// ways, path edges both ways, dynamic) or CancelBall (destroyed, slot emptied).
class BallManager : public SingletonMB<BallManager>, public LinkSearchConstants {
 public:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  // --- Tuning of the structure (the current StructureParams, else the constants) ---------------
  /// Link previews shown while dragging.
  static int s_MaxLinkCount();
  static float s_DetectionAngleRange();
  /// Squared.
  static float s_MinSqrDistance();
  /// Squared; the reach of the previews (the link search itself reaches c_RealMaxSqrDist).
  static float s_MaxSqrDistance();
  /// Radius around a dragged node in which it finds a fixing point or a dispenser.
  static float s_FixPointDetectionRange();
  static float s_MaxDistanceMargin();
  /// The squared reach of the link search: 24.25.
  float m_RealMaxSqrDist() const { return c_RealMaxSqrDist; }

  // --- Nodes -----------------------------------------------------------------------------------
  /// Makes a node from `ballPrefab` (the template in use when empty) at `position`: kinematic,
  /// collider off, in the first free slot. Returns the slot; -1 (logged) without a template.
  int CreateBall(glm::vec3 position, bool feedback, const TemplateAsset& ballPrefab,
                 bool objectiveNode, bool isConnected);
  int CreateBall(glm::vec3 position, bool feedback, bool objectiveNode = false,
                 bool isConnected = false);
  /// Destroys the slot's node (with its cancel feedback when asked) and empties the slot; lets
  /// go of the fixing point under it and hides the previews. Nothing for an empty or
  /// out-of-range slot.
  void CancelBall(int index, bool feedback);
  /// The node in slot `index` (indices past the end wrap around); nothing for a negative index
  /// (logged) or when there are no slots.
  Ball* GetBall(int index) const;
  /// Appends the transform of every existing node.
  void GetBallTransforms(std::vector<platform::Ref<platform::Transform>>& targetList) const;
  /// Number of slots, empty ones included.
  int BallsCount() const { return static_cast<int>(m_Balls.size()); }

  // --- Placement -------------------------------------------------------------------------------
  /// Moves the slot's node to `position` (snapped to a fixing point in range), finds its link
  /// candidates into m_LinkBuffer and, with `showFeedback`, shows them as previews. Nothing for
  /// an empty or out-of-range slot.
  void SetBallPosition(int index, glm::vec3 position, bool showFeedback, ECheckLinkType type);
  /// Puts the slot's node into the structure at the recent position that links best: links and
  /// path edges to every candidate, both ways. A node without candidates is cancelled unless
  /// disconnected nodes are allowed, it is frozen or it is already linked.
  void ValidateBall(int index, bool playerPlaced, bool freeze, ECheckLinkType type, bool isLight);
  /// True when the line from `source` to `dest` is clear for a link of this kind.
  bool IntersectionCheck(glm::vec2 source, glm::vec2 dest, ECheckLinkType type) const;
  /// The last search found at least one candidate.
  bool HasCandidates() const { return m_LinkBuffer.has_value() && !m_LinkBuffer->empty(); }

  /// A candidate search with the arguments and result of LinkSearch::Find.
  using CandidateSearch = std::function<void(
      std::span<const LinkSearchSlot> slots, int index, glm::vec2 position, int maxCount,
      const LinkSearch::SightCheck& isClear, std::vector<int>& candidates)>;
  /// Replaces the live search (empty: back to it). Any replacement must find exactly what the
  /// live search finds; it exists so the step-by-step sector scan can be timed through the
  /// manager's own operations.
  void SetCandidateSearch(CandidateSearch search) { m_CandidateSearch = std::move(search); }

  // --- Shapes ----------------------------------------------------------------------------------
  /// Builds the shape's nodes at `pos`: every node is made first, then each is placed, frozen
  /// as authored and validated in list order, so two nodes in reach are joined from both sides.
  void CreateShape(const StartingShapeData* model, glm::vec2 pos, bool goalShape, bool isConnected);
  void CreateShape(const std::vector<BallData>& ballDataList, glm::vec2 pos, bool goalShape,
                   bool isConnected);

  // --- Freezing --------------------------------------------------------------------------------
  /// Starts the freeze wave from `startingBall` and, `delay` seconds later, freezes every node
  /// that existed at the call (with `freezeLowerBallsOnly`, those not above the starting node),
  /// is connected and not frozen yet, with its links.
  void FreezeAllBalls(Ball* startingBall, float delay, bool freezeLowerBallsOnly);
  /// Freezes one node and the links it owns, as the freeze does to each node it reaches.
  static void FreezeBallAndLinks(Ball& ball);
  /// Cancels, without feedback, every node that is not frozen.
  void DestroyAllNonFrozenNodes();

  // --- Templates and level change ----------------------------------------------------------------
  /// The template in use from now on (the authored default when empty); the previews are made
  /// again from its preview template.
  void SetBall(const TemplateAsset& ball);
  /// Empties the slots and the goal nodes, applies the A/B test's values and builds the test
  /// shape at the origin.
  void Init();
  /// Cancels every node, destroys the previous level's nodes and the freezer, forgets the goal.
  void Clear();
  /// Keeps the current nodes on screen as the previous level's (destroying the older ones) and
  /// empties their slots.
  void ClearWithPrevLevel();
  /// The debug toggle of the dark-level look on every node.
  void SwitchBallVisuals();

  // --- Gravity ---------------------------------------------------------------------------------
  float BallsGravityScale() const { return m_BallsGravityScale; }
  /// Every node's body falls at the node template's gravity scale times `newGravity`; spring
  /// links scale their break limits by the same factor.
  void SetGravity(float newGravity);
  void ResetGravity() { SetGravity(1.0f); }

  // --- Tracked nodes ---------------------------------------------------------------------------
  /// The highest connected node that is not a goal node; it only climbs.
  Ball* HighestBall() const;
  /// The right-most tracked node.
  Ball* FurtherBall() const;
  /// The highest node below the camera's view.
  Ball* ClosestNonVisibleNode() const;

  // --- Events ----------------------------------------------------------------------------------
  /// After a node is made: the node and whether it was made with feedback.
  static platform::Signal<Ball&, bool>& OnBallCreated();
  /// After a node is validated into the structure: the node and whether the player placed it.
  static platform::Signal<Ball&, bool>& OnBallValidated();

  // --- Authored --------------------------------------------------------------------------------
  /// Structure tuning; replaced at Init by the A/B test's when that value is active.
  std::shared_ptr<StructureParams> m_StructureParams;
  /// A released node without candidates stays in the scene instead of being cancelled.
  bool m_AllowDisconnectedBalls = false;
  /// Candidates need a clear line of sight.
  bool m_CheckForLinkCollisions = true;
  /// What blocks a link: for the normal check and for the soft one.
  platform::LayerMask m_LinkCollisionMask;
  platform::LayerMask m_LinkSoftCollisionMask;
  /// The node template in use.
  TemplateAsset m_BallPrefab;
  /// Layer of fixing points and accessory dispensers.
  platform::LayerMask m_FixedPointDetectionFilter;
  /// Clip played where a node is validated; empty for none.
  std::string m_PlaceBallSound;
  /// Built at the origin by Init; none when empty.
  std::shared_ptr<StartingShapeData> m_TestShape;
  TemplateAsset m_LethalSpreadParticlesPrefab;
  TemplateAsset m_FreezeSpreadParticlesPrefab;

  // --- Run time --------------------------------------------------------------------------------
  std::vector<platform::Ref<Ball>> m_Balls;
  std::vector<platform::Ref<platform::Transform>> m_BallTrs;
  std::vector<platform::Ref<platform::RigidBody2D>> m_BallRgdbdies;
  /// s_MaxLinkCount preview lines, made from the node template's preview template.
  std::vector<platform::Ref<LinkPreview>> m_LinkPreviews;
  InterfaceRef<LevelPlacement> m_LevelManager;
  InterfaceRef<StructureCamera> m_Cam;
  /// Slots of the goal shape's nodes.
  std::vector<int> m_GoalBalls;
  /// The previous level's nodes, kept on screen by ClearWithPrevLevel.
  std::vector<platform::Ref<Ball>> m_PrevBalls;
  /// The candidates of the last search, in sector order; made with the manager.
  std::optional<std::vector<int>> m_LinkBuffer;
  /// During ValidateBall: the best release position and its candidate count.
  glm::vec2 m_CurrentBallPos{0.0f};
  int m_MaxConnections = 0;
  /// The fixing-point collider under the dragged node, the fixing point it snaps to and the
  /// dispenser it found.
  platform::Ref<platform::Collider2D> m_FixingPointDetection;
  platform::Ref<NodeFixingPoint> m_CurrentFixingPoint;
  platform::Ref<AccessoryDispenser> m_CurrentAccessoryDispenser;
  /// The authored node template, kept as the fallback of an absent one.
  TemplateAsset m_DefaultBall;
  platform::Ref<Ball> m_HighestBall;
  platform::Ref<Ball> m_FurtherBall;
  platform::Ref<Ball> m_ClosestNonVisibleNode;
  /// The freeze wave, on its "Freezer" object, made on the first freeze.
  platform::Ref<StructureFreeze> m_StructureFreezer;

 private:
  /// The slot a new node takes: the first whose node is gone, else a new one at the end.
  std::size_t TakeSlot();
  /// Empties the slot in all three lists (the node itself is left alone).
  void EmptySlot(std::size_t slot);
  /// Destroys the previous level's nodes and forgets them.
  void DestroyPrevBalls();
  /// The gravity scale authored on a node template's body (1 without a template or body).
  static float GravityScaleOf(const TemplateAsset& source);
  /// The node of a slot, or null for an empty or out-of-range one (no wrap, no log).
  Ball* SlotBall(int index) const;

  /// The search's view of every slot: its planar position (goal flags are left off).
  void RefreshSearchSlots();
  /// The goal rule with the goal flags of the dragged node and its candidates, read from the
  /// nodes: a node that is not a goal node is not linked to goal nodes alone.
  void ApplyGoalRule(int index, std::vector<int>& candidates) const;
  /// Steps 1 to 5 of SetBallPosition with the search slots already fresh; false when the slot
  /// is empty.
  bool PlaceAndSearch(int index, glm::vec3 position, ECheckLinkType type);
  void ShowPreviews(Ball& ball);
  void HideAllPreviews();
  void MakePreviews();
  void DestroyPreviews();

  /// Fetched again when it was not there at creation.
  LevelPlacement* Level();
  /// Seen by the camera; everything counts as seen without one.
  bool IsSeen(const platform::Transform& target) const;

  platform::Routine FreezeAfter(std::vector<platform::Ref<Ball>> balls, float delay);
  /// The A/B test's node template, when that value is active.
  void ApplyABTestBall();

  float m_BallsGravityScale = 1.0f;
  LinkSearch m_LinkSearch;
  CandidateSearch m_CandidateSearch;
  std::vector<LinkSearchSlot> m_SearchSlots;
};
