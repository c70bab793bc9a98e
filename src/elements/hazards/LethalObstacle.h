/// @file LethalObstacle: a deadly piece of the level that cuts the structure it touches.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class Collider2D;
class SceneObject;
}  // namespace platform

class Ball;
class LevelManager;
class Link;
class PathNode;

/// Sits on a trigger collider. A node or link entering it starts a spread: effects travel along
/// the structure's path graph from the node touched, cutting each joint they cross when they
/// reach its far node and branching at every node, until five link objects have been cut since
/// the last contact; each effect then finishes its link and stays there, still deadly, until a
/// fresh contact. Every worker within c_LethalRange of an effect is killed. An effect ends when
/// either node of its link is gone, and every effect ends with its obstacle.
class LethalObstacle : public platform::Component {
 public:
  /// An effect travelling from one path vertex to the next.
  struct SpreadEffect {
    /// Planar distance within which an effect reaches a worker.
    static constexpr float c_LethalRange = 1.0f;

    platform::Ref<platform::SceneObject> m_Effect;
    platform::Ref<PathNode> m_PrevNode;
    /// Where it heads; empty = finished.
    platform::Ref<PathNode> m_TargetNode;
    float m_TravelTimer = 0.0f;
    platform::Ref<LethalObstacle> m_ParentObstacle;
    platform::Ref<Ball> m_BallTarget;
    platform::Ref<Link> m_LinkTarget;
    platform::Ref<LevelManager> m_Manager;

    bool ReachedTarget() const { return m_TravelTimer >= c_SpreadSpeed; }
    /// Where the effect stands now, between its previous and target vertex.
    glm::vec2 Position() const;
  };

  /// Seconds to cross one link.
  static constexpr float c_SpreadSpeed = 0.3f;
  /// Link objects cut after which a spread stops branching.
  static constexpr int c_MaxDestroyedNodes = 5;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void DescribeFields(platform::FieldList& fields) override;

  /// A node touched the obstacle: a spread starts along each of its path edges.
  void TouchBall(Ball& ball);
  /// A link touched it: one effect from its first node to its second.
  void TouchLink(Link& link);
  /// Starts an effect from `from` heading for `to`.
  void StartEffect(const platform::Ref<PathNode>& from, const platform::Ref<PathNode>& to);
  /// The effect has crossed to its target: cuts the joint it crossed and heads for `next`
  /// (empty: finished).
  void NextTarget(SpreadEffect& effect, const platform::Ref<PathNode>& next);

  /// The effects travelling now.
  const std::vector<SpreadEffect>& SpreadEffects() const { return m_SpreadParticles; }
  int DestroyedNodes() const { return m_DestroyedNodes; }

  /// A node or link touched the obstacle (the node touched, or the link's first node).
  platform::Signal<Ball&> onBallTouched;
  /// An effect stands at this point (planar) before it travels on: what is within
  /// SpreadEffect::c_LethalRange of it is reached.
  platform::Signal<glm::vec2> onEffectMoved;

  // --- Fields, in declaration order --------------------------------------------------------------
  platform::Ref<platform::SceneObject> m_NewEffect;
  std::vector<SpreadEffect> m_SpreadParticles;
  platform::Ref<Ball> m_CollidingBall;
  platform::Ref<Link> m_CollidingLink;
  /// Effect template; taken from the node manager's m_LethalSpreadParticlesPrefab at creation
  /// when not authored.
  TemplateAsset m_SpreadParticlesPrefab;
  int m_DestroyedNodes = 0;

 private:
  /// Moves the effect, or drops it when finished; false when it was dropped.
  bool Advance(std::size_t index);
  void DestroyEffectObject(SpreadEffect& effect);
  /// Kills every live worker whose planar squared distance to `at` is below c_LethalRange².
  static void KillWorkersNear(glm::vec2 at, const LevelManager* manager);
};
