/// @file StructureFreeze: the wave of glowing effects that freezes the structure link by link.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {
class Transform;
}  // namespace platform

class Ball;
class BallManager;
class FXWithTrail;
class Link;
class PathNode;

/// When the structure freezes, effects start at one node and travel along the path graph; each
/// link they cross freezes, with its two nodes. An effect that reaches a node sends new effects
/// to the node's other neighbours and itself runs on to the last one. The wave only enters nodes
/// that existed when it started, crosses each pair of nodes once, and is switched off after its
/// duration. The node manager freezes whatever the wave did not reach once the same time is up.
///
/// The effects come from one pool of c_FXCount objects shared by every freezer of the run. The
/// pool outlives scene loads; an entry that was destroyed anyway (by whoever) is made again
/// before it is handed out, so a reload never yields a dead effect.
class StructureFreeze : public platform::Component {
 public:
  /// Size of the shared effect pool.
  static constexpr int c_FXCount = 50;
  /// Travel time value at which an effect has reached its target.
  static constexpr float c_SpreadSpeed = 0.5f;
  /// The travel timer stops just past the target.
  static constexpr float c_MaxTravelTimer = 0.51f;
  /// Where the pooled effects wait, out of sight.
  static constexpr glm::vec3 c_PoolPosition{0.0f, -100.0f, 0.0f};
  static constexpr const char* c_ObjectName = "Freezer";
  /// The shipped effect, used when the node manager has none.
  static constexpr const char* c_DefaultSpreadParticles = "Structure/Effects/FreezeSpread";

  /// Two nodes the wave has crossed between, in either order.
  struct NodeConnection {
    platform::Ref<platform::Transform> m_BallA;
    platform::Ref<platform::Transform> m_BallB;

    /// Both ends exist and they are the same two nodes, in either order.
    friend bool operator==(const NodeConnection& a, const NodeConnection& b);
  };
  /// The same for both orders: the sum of the two ends' hashes.
  struct NodeConnectionHash {
    std::size_t operator()(const NodeConnection& connection) const noexcept;
  };

  /// One travelling effect: it comes from m_PrevNode and heads for m_TargetNode.
  class SpreadEffect {
   public:
    bool ReachedTarget() const { return m_TravelTimer >= c_SpreadSpeed; }
    /// Starts at `start`, heading for `dest`.
    void Begin(const platform::Ref<PathNode>& start, const platform::Ref<PathNode>& dest);
    /// Freezes the joint just crossed (both of its link objects, when they still exist), then
    /// heads on from the node reached to `target` (nothing: the effect ends).
    void NextTarget(const platform::Ref<PathNode>& target);
    /// Moves the effect along its link and advances its timer by `deltaTime`. Answers false
    /// for an effect without a target: it switched its pooled effect off and must be dropped.
    bool UpdateSpread(float deltaTime);
    /// Switches the pooled effect off, unless the pool has handed it to a newer effect since.
    void SwitchOff();

    platform::Ref<FXWithTrail> m_Effect;
    /// The pool lease this effect holds on m_Effect.
    std::uint32_t m_Lease = 0;
    platform::Ref<PathNode> m_PrevNode;
    platform::Ref<PathNode> m_TargetNode;
    float m_TravelTimer = 0.0f;
    platform::Ref<StructureFreeze> m_ParentScript;
    /// The node it heads for, and the link object it travels along (on the node it left).
    platform::Ref<Ball> m_BallTarget;
    platform::Ref<Link> m_LinkTarget;

   private:
    bool OwnsEffect() const;
    void SetTargets(const platform::Ref<PathNode>& target);
  };

  /// A new scene object named "Freezer" holding a freezer that launches `spreadParticlesPrefab`
  /// (the shipped effect when empty).
  static StructureFreeze& Create(const TemplateAsset& spreadParticlesPrefab);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Starts a wave at `from` lasting `duration` seconds; a wave still running is switched off.
  /// `from` is frozen at once, with its frozen picture.
  void StartSpreading(Ball* from, float duration);
  /// Switches every travelling effect off and drops it.
  void ClearEffect();

  /// The next effect of the pool, launched at the pose. The oldest are reused when more than
  /// c_FXCount travel at once. Null only when the pool has no template to make effects from.
  static FXWithTrail* GetFX(glm::vec3 position, glm::quat rotation);
  /// Fills the pool from `prefab`: once per run, except that entries destroyed since are made
  /// again (from `prefab`, or the template the pool was first filled with when it is empty).
  static void InitFX(const TemplateAsset& prefab);

  // --- Authored --------------------------------------------------------------------------------
  /// The effect template (an FXWithTrail); the node manager hands over its own.
  TemplateAsset m_SpreadParticlesPrefab;

  // --- Run time --------------------------------------------------------------------------------
  /// Effects travelling now.
  std::vector<std::unique_ptr<SpreadEffect>> m_SpreadParticles;
  /// Node pairs the wave has crossed; each is crossed by one effect only.
  std::unordered_set<NodeConnection, NodeConnectionHash> m_FrozenLinks;
  /// The nodes that existed when the wave started; it enters no other.
  std::vector<platform::Ref<platform::Transform>> m_AllowedNodes;
  float m_SpreadDuration = 0.0f;
  float m_SpreadTimer = 0.0f;
  platform::Ref<BallManager> m_BallManager;

  /// The shared pool; it outlives scenes and freezers.
  static inline std::vector<platform::Ref<FXWithTrail>> s_FXList;
  static inline bool s_ParticlesInit = false;
  static inline std::int32_t s_ParticleIndex = 0;

 private:
  void AddSpreadEffect(const platform::Ref<PathNode>& start, const platform::Ref<PathNode>& dest);
  /// One step of an effect that reached its target: branch, run on or end.
  void SpreadFrom(SpreadEffect& effect);
  bool IsAllowed(const PathNode& node) const;
  /// UpdateSpread on the effect at `index`; dropped when it ended.
  void UpdateSpreadAt(std::size_t index, float deltaTime);
  /// UpdateSpread on every effect, last first; ended ones are dropped.
  void UpdateAll(float deltaTime);

  std::unordered_set<platform::Ref<platform::Transform>> m_AllowedLookup;

  /// The template the pool is made from.
  static inline TemplateAsset s_FXPrefab;
};
