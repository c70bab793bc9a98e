/// @file HorizontalLevel: an exotic level that grows sideways, from left to right.
#pragma once

#include "level/generation/ExoticLevel.h"

/// A horizontal level: chunks are laid from left to right along x, the level's "height" is its
/// length, the goal stands along +x, and the camera follows the right-most node.
class HorizontalLevel : public ExoticLevel {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// The level settings, then the camera's offset and its horizontal following.
  void Initialize() override;
  glm::vec3 GetLevelDirection() const override { return {1.0f, 0.0f, 0.0f}; }
  /// Puts the chunk copy's left edge at `currentChunkHeight` on y = 0; answers its width.
  void OnChunkGenerated(int& sectionProgress, int currentChunkHeight) override;
  /// True when the chunk, placed at `height`, would reach the level's end.
  bool CheckChunkGoalSize(ChunkData& chunk, int height) const override;

  /// Handed to the camera as its following offset.
  float m_CameraOffset = 3.0f;
};
