/// @file LevelCamera: what a level setup asks of the camera that shows it.
#pragma once

/// Implemented by the camera that follows the structure: a horizontal level asks it to follow
/// the right-most node, with its own following offset. The camera lives in a folder above the
/// level; without one nothing is asked.
class LevelCamera {
 public:
  virtual ~LevelCamera() = default;
  /// Follow the structure sideways, `movingOffset` ahead of its right-most node.
  virtual void FollowSideways(float movingOffset) = 0;
};
