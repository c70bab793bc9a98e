/// @file StructureCamera: what the node manager asks of the main camera.
#pragma once

namespace platform {
class Transform;
}

/// Implemented by the main camera, which sits above the structure and is the one authority on
/// what is still on screen. The node manager finds it with FindInterface at creation.
class StructureCamera {
 public:
  virtual ~StructureCamera() = default;
  /// True unless the object is more than 1 unit below the bottom of the view; objects above or
  /// beside the view count as visible.
  virtual bool IsVisble(const platform::Transform& target) const = 0;
};
