/// @file CrowdCharacter: a worker of the level's crowd, who climbs the structure to the goal.
#pragma once

#include "core/singletons/InterfaceRef.h"
#include "crowd/workers/CrowdLevel.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"
#include "structure/manager/StructureCamera.h"
#include "structure/paths/PathRequest.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Collider2D;
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
}  // namespace platform
namespace Korvan::Shop {
struct Item;
}

class Ball;
class BallManager;
class Goal;
class PathNode;

/// One worker, made by the level manager from its worker templates near the level's start. It
/// has no body: each frame it works out where it wants to be, and after the frame's updates a
/// smoothing step moves and turns it there.
///
/// States: on the ground (it settles where it was made until a node comes within reach);
/// wandering on the structure (from node to node, by default to the highest neighbour, pausing
/// by how near the top it is); heading for the goal once a node settles there (its own path
/// request, followed at six times its speed, wandering while the request waits); at the exit
/// (it walks to its spot at the goal and stays); dead (killed or hidden for a revive, carried
/// back onto the structure 3 s later). Whatever the state, a worker below the view for 3 s is
/// carried back onto the structure.
class CrowdCharacter : public platform::Component {
 public:
  /// Speed factor while following a path, and the approach factor of a first step onto the
  /// structure.
  static constexpr float c_GoingToEndSpeedMultiplier = 6.0f;
  /// Range of random pauses, seconds.
  static constexpr float c_MinWait = 0.0f;
  static constexpr float c_MaxWait = 1.0f;
  /// Seconds below the view (or dead) before the worker is carried back.
  static constexpr float c_MaxOffscreenTime = 3.0f;
  /// Seconds without a path, while the structure is linked to the goal's nodes, before the
  /// worker is put on its target.
  static constexpr float c_MaxTimeReachingChief = 7.0f;
  /// Turn of the 3D mesh of a worker facing left, degrees about the vertical axis.
  static constexpr float c_InvertedTurnDegrees = 110.0f;
  /// Nodes read from one detection query.
  static constexpr std::size_t c_MaxNodesDetected = 8;
  /// Used when the template's m_WanderSqrMagnitude is not above 0 (logged).
  static constexpr float c_DefaultWanderSqrMagnitude = 64.0f;

  /// What the facing rule makes of a surface normal.
  struct Facing {
    /// The normal, turned to point away from the surface.
    glm::vec2 m_Normal{0.0f};
    /// The sprite is drawn mirrored (walking left) and the mesh turned.
    bool m_Mirrored = false;
    /// The worker's up: the normal, or world up again on a surface steeper than 60 degrees.
    glm::vec2 m_Up{0.0f, 1.0f};
  };
  /// The facing rule for surface normal `normal`.
  static Facing FacingFor(glm::vec2 normal);
  /// The normal of an edge walked along `direction`: (dy, -dx) normalised, (0, 0) for a
  /// direction of length 1e-5 or less.
  static glm::vec2 EdgeNormal(glm::vec2 direction);
  /// The rotation that looks along `forward` with `up` as near its up as it can be; identity for
  /// a zero forward.
  static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up);
  /// The turn given to the 3D mesh of a worker facing left.
  static glm::quat m_InvertedRot();

  void DescribeFields(platform::FieldList& fields) override;
  /// A wander distance that is not above 0 is a content error: logged, the default is used.
  void OnValidate() override;
  void Awake() override;
  /// The frame step: ground, wander or path; then the off-screen recovery.
  void Update() override;
  /// Smoothing and facing, after the frame's updates.
  void LateUpdate() override;
  void OnDestroy() override;

  // --- What the level and the goal call ------------------------------------------------------
  /// A node settled in the goal: every worker heads for node `nodeIndex`.
  void GoalReached(int nodeIndex, Goal& goal);
  /// On the structure, and a path (searched at once, with fresh edge costs) leads to `node`.
  bool CanReachNode(const platform::Ref<PathNode>& node);
  /// Heads for node `index` instead, unless it is the target already or everyone can reach the
  /// exit.
  void SetConstructionNode(int index);
  /// Starts the death sequence unless one runs: a frame later the visual is hidden and the
  /// worker is dead. The visual is kept, so the recovery can show it again.
  void Kill();
  /// Dead and hidden at once (a checkpoint revive); the recovery brings it back 3 s later.
  void FakeKill();
  /// The shop put `item` in use: a worker skin gives this worker its picture at m_Index.
  void OnShopItemSelected(const Korvan::Shop::Item* item);

  bool IsDead() const { return m_Dead; }
  void SetDead(bool dead) { m_Dead = dead; }
  /// It has stepped onto the structure at least once.
  bool IsOnStructure() const { return m_IsOnStructure; }
  glm::vec2 StartPos() const { return m_StartPos; }
  /// The request towards the target; null before the first one. Every worker has its own.
  const std::shared_ptr<PathRequest>& Path() const { return m_Path; }
  /// The worker holds a request (it has asked for a path since its last recovery).
  bool HasRequest() const { return m_HasRequest; }
  const platform::Ref<PathNode>& WanderDestination() const { return m_WanderDestination; }
  const platform::Ref<PathNode>& PrevWanderDest() const { return m_PrevWanderDest; }
  glm::vec2 WantedPosition() const { return m_WantedPosition; }
  float OffscreenTimer() const { return m_OffscreenTimer; }
  float ReachingChiefTimer() const { return m_ReachingChiefTimer; }
  float WaitTimer() const { return m_WaitTimer; }
  glm::vec2 WalkingSurfaceNormal() const { return m_WalkingSurfaceNormal; }
  /// The worker's picture renderer, or null.
  platform::SpriteRenderer* Sprite() const { return m_SR.Get(); }
  /// The visual child (first child), or null.
  platform::SceneObject* Visual() const { return m_Visual.Get(); }
  /// The worker's current skin picture.
  const std::string& BaseSprite() const { return m_BaseSprite; }

  // --- Authored --------------------------------------------------------------------------------
  /// Receives the worker's picture; the sprite renderer found below when empty.
  platform::Ref<platform::SpriteRenderer> m_Renderer;
  /// Wander to a random neighbour and wait a random time, instead of the highest neighbour and
  /// the curve.
  bool m_MoveRandom = false;
  /// Pause at a node, seconds, by nearness to the top of the structure (1 at the top).
  platform::AnimationCurve m_WanderWaitCurve;
  /// Squared distance from the top at which the curve's input reaches 0.
  float m_WanderSqrMagnitude = c_DefaultWanderSqrMagnitude;
  /// Walking speed, world units per second.
  float m_MovingSpeed = 1.5f;
  /// Layers that count as ground.
  platform::LayerMask m_GroundDetection;
  /// Centre of the node-detection circle, in the worker's frame.
  glm::vec2 m_NodeDetectionCenter{0.0f};
  /// Radius of the node-detection circle and length of the ground probe.
  float m_NodeDetectionRange = 1.0f;
  /// Layers searched for structure nodes.
  platform::LayerMask m_NodeDetection;
  /// Which picture of a worker skin's list this worker wears.
  int m_Index = 0;
  /// Position smoothing rate, per second.
  float m_PosLerpingSpeed = 10.0f;
  /// Rotation smoothing rate, per second.
  float m_RotSlerpingSpeed = 5.0f;
  /// Height of the hop of each step, world units (0: no bob).
  float m_BobHeight = 0.08f;
  /// Distance walked per step of the bob, world units.
  float m_StepLength = 0.35f;

  // --- Run time --------------------------------------------------------------------------------
  /// Index in the level's crowd, in spawn order (set by the level manager).
  int m_CharIndex = 0;
  /// Where it was made; extra workers appear there.
  glm::vec2 m_StartPos{0.0f};
  /// It has finished its path and walks to its spot at the goal.
  bool m_ReachedExit = false;
  /// Slot of the node that settled in the goal; -1 before.
  int m_GoalNodeIndex = -1;
  /// Slot of the node it heads for; -1 while it only wanders.
  int m_TargetNodeIndex = -1;
  /// Index in the path of the vertex being walked to.
  int m_CurrentPathIndex = 0;
  /// Distance walked on the current edge, and its length.
  float m_NodeToNodeProgress = 0.0f;
  float m_NodeToNodeDistance = 0.0f;
  /// Facing while on the ground.
  bool m_GoingRight = false;
  /// The goal the structure reached.
  platform::Ref<Goal> m_Goal;
  float m_InitialSpeed = 0.0f;

 private:
  BallManager* Balls() const;
  CrowdLevel* Level();
  glm::vec2 Position2() const;
  /// Planar squared distance to `point` is below the structure's minimum link distance.
  bool Arrived(glm::vec2 point) const;

  void StandOnGround();
  void WanderOnStructure(float dt);
  void HeadForTarget(float dt);
  void FollowPath(float dt);
  void OffscreenRecovery(float dt);
  void ReachExit();
  /// The 7 s rule: put on the target, or at the goal when the target node is gone.
  void PlaceOnTarget();

  /// Asks (or asks again) for a path from `from` to the target through the worker's own request.
  void AskForPath(const platform::Ref<PathNode>& from);
  /// The target node's vertex; empty when the node is gone.
  platform::Ref<PathNode> TargetVertex() const;
  /// Sets the target to slot `index`, holding the node itself so a reused slot is not taken
  /// for it.
  void TakeTarget(int index);
  /// The vertex a path should start from: the destination while it stands, else the nearest
  /// live vertex of the structure, which becomes the destination.
  platform::Ref<PathNode> LiveStart();
  platform::Ref<PathNode> NearestLiveVertex() const;
  /// A node on the path being followed is gone: the path is dropped and asked for again.
  void DropPath();
  /// Leaves vertex `from` along its edge `edge`, walking it from the start.
  void SetOffAlong(PathNode& from, int edge);
  float WaitFromCurve() const;

  void ShowVisuals();
  void HideRenderers();
  void ApplySprite(const std::string& sprite);
  void Smooth(float dt);
  void WalkToFinalSpot(float dt);
  void Bob(float moved, float dt);
  platform::Routine DeathSequence();

  platform::Ref<platform::SpriteRenderer> m_SR;
  platform::Ref<platform::MeshRenderer> m_MeshR;
  platform::Ref<platform::SceneObject> m_Visual;
  glm::vec3 m_VisualRest{0.0f};
  glm::vec3 m_VisualScale{1.0f};
  InterfaceRef<CrowdLevel> m_Level;
  bool m_LevelFound = false;
  InterfaceRef<StructureCamera> m_Cam;
  bool m_CamSearched = false;
  bool m_CamFound = false;
  platform::SignalToken m_GoalToken;
  platform::SignalToken m_ShopToken;

  std::shared_ptr<PathRequest> m_Path;
  bool m_HasRequest = false;
  /// The last answer from a live start was empty, and no path has come since.
  bool m_PathFailed = false;
  platform::Ref<Ball> m_TargetBall;
  platform::Ref<PathNode> m_PrevWanderDest;
  platform::Ref<PathNode> m_WanderDestination;
  /// Where path following started; taken again for every new path.
  std::optional<glm::vec2> m_PathStartingPos;
  glm::vec2 m_WantedPosition{0.0f};
  std::array<platform::Collider2D*, c_MaxNodesDetected> m_NodesDetected{};
  glm::vec2 m_WalkingSurfaceNormal{0.0f};
  glm::vec2 m_PrevGroundedPos{0.0f};
  float m_WaitTimer = 0.0f;
  float m_OffscreenTimer = 0.0f;
  float m_ReachingChiefTimer = 0.0f;
  std::string m_BaseSprite;
  bool m_Dead = false;
  bool m_IsOnStructure = false;
  platform::RoutineHandle m_DeathRoutine;
  bool m_Dying = false;
  bool m_ReportedRefusal = false;
  bool m_ReportedNoSpot = false;
  /// Walk bob: phase along the steps and how much of it shows (0 standing, 1 walking).
  float m_StepPhase = 0.0f;
  float m_StepAmount = 0.0f;
  /// Kept buffer of the reachability test.
  PathResult m_ReachBuffer;
};
