/// @file LevelViewCamera: what the level lifecycle asks of the camera that shows the level.
#pragma once

#include <glm/vec3.hpp>

/// Implemented by the game's following camera, which lives in a folder above the level and is
/// found with FindInterface: placed at each level's start, read for the off-screen rule, and
/// let down again after a checkpoint revive.
class LevelViewCamera {
 public:
  virtual ~LevelViewCamera() = default;
  /// Places the camera for a level starting at `pos` (see MainCamera::MoveTo).
  virtual void MoveTo(glm::vec3 pos) = 0;
  /// The camera has reached the place its follow rule heads for.
  virtual bool InPosition() = 0;
  virtual glm::vec3 ViewPosition() const = 0;
  /// Half the view's height, in world units.
  virtual float ViewHalfHeight() const = 0;
  /// Whether the camera may only move up while following.
  virtual bool OnlyGoesUp() const = 0;
  virtual void SetOnlyGoUp(bool onlyGoUp) = 0;
};
