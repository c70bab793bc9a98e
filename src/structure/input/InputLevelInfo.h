/// @file InputLevelInfo: what a loaded level tells the input manager.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace platform {
class Camera;
}

/// Implemented by a level's data once levels are loaded: where a new node is put for dragging
/// in the fixed-spawn mode, and the level's own camera, when it has either.
class InputLevelInfo {
 public:
  virtual ~InputLevelInfo() = default;
  /// The level's spawn point for new nodes (x, y), or nothing.
  virtual std::optional<glm::vec2> BallSpawnPosition() const = 0;
  /// The camera the level is seen through when it brings its own, else nullptr.
  virtual platform::Camera* LevelCamera() const = 0;
};
