/// @file LevelPlacement: what the node manager and the structure's pieces tell the level
/// manager and read of it.
#pragma once

namespace platform {
class SceneObject;
}

/// Implemented by the level manager, which lives in the level folder above the structure: the
/// structure reaches it through this, found with FindInterface.
class LevelPlacement {
 public:
  virtual ~LevelPlacement() = default;
  /// Spends one node of the supply for a node the player placed and that was validated.
  virtual void AddBall() = 0;
  /// A validated node linked to a node of the goal's shape.
  virtual void ConnectToChief() = 0;
  /// The structure links to the goal's nodes already.
  virtual bool ConnectedToChief() const = 0;
  /// The copy of the level in play, which level objects such as accessories live under; null
  /// before a level is placed.
  virtual platform::SceneObject* CurrentLevelObject() const = 0;
};
