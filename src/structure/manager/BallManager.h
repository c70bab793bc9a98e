/// @file BallManager: owns every node of the level's structure in stable slots.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/singletons/SingletonMB.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace platform {
class RigidBody2D;
class Transform;
}  // namespace platform

class Ball;

/// The scene's node manager. Nodes live in three parallel slot lists (node, transform, body);
/// a node's slot is its m_Index. Slots are never removed: a slot whose node is gone is empty in
/// all three lists and is reused by the next node, so indices stay stable for the whole run.
class BallManager : public SingletonMB<BallManager> {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  // --- Nodes -----------------------------------------------------------------------------------
  /// Makes a node from `ballPrefab` (the template in use when empty) at `position`: kinematic,
  /// collider off, in the first free slot. Returns the slot; -1 (logged) without a template.
  int CreateBall(glm::vec3 position, bool feedback, const TemplateAsset& ballPrefab,
                 bool objectiveNode, bool isConnected);
  int CreateBall(glm::vec3 position, bool feedback, bool objectiveNode = false,
                 bool isConnected = false);
  /// Destroys the slot's node (with its cancel feedback when asked) and empties the slot.
  /// Nothing for an empty or out-of-range slot.
  void CancelBall(int index, bool feedback);
  /// The node in slot `index` (indices past the end wrap around); nothing for a negative index
  /// (logged) or when there are no slots.
  Ball* GetBall(int index) const;
  /// Appends the transform of every existing node.
  void GetBallTransforms(std::vector<platform::Ref<platform::Transform>>& targetList) const;
  /// Number of slots, empty ones included.
  int BallsCount() const { return static_cast<int>(m_Balls.size()); }

  // --- Gravity ---------------------------------------------------------------------------------
  float BallsGravityScale() const { return m_BallsGravityScale; }
  /// Every node's body falls at the node template's gravity scale times `newGravity`; spring
  /// links scale their break limits by the same factor.
  void SetGravity(float newGravity);
  void ResetGravity() { SetGravity(1.0f); }

  // --- Events ----------------------------------------------------------------------------------
  /// After a node is made: the node and whether it was made with feedback.
  static platform::Signal<Ball&, bool>& OnBallCreated();
  /// After a node is validated into the structure: the node and whether the player placed it.
  static platform::Signal<Ball&, bool>& OnBallValidated();

  // --- Authored --------------------------------------------------------------------------------
  /// The node template in use.
  TemplateAsset m_BallPrefab;

  // --- Run time --------------------------------------------------------------------------------
  std::vector<platform::Ref<Ball>> m_Balls;
  std::vector<platform::Ref<platform::Transform>> m_BallTrs;
  std::vector<platform::Ref<platform::RigidBody2D>> m_BallRgdbdies;
  /// The authored node template, kept as the fallback of an absent one.
  TemplateAsset m_DefaultBall;

  // Placement (the link search, previews, validation), authored shapes, tracking of the
  // highest nodes and the structure freeze are built on top of these slots.

 private:
  /// The slot a new node takes: the first whose node is gone, else a new one at the end.
  std::size_t TakeSlot();
  /// Gravity scale of the template in use (1 without one).
  float TemplateGravityScale() const;

  float m_BallsGravityScale = 1.0f;
};
