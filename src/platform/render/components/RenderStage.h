/// @file The frame stage that draws the world: every camera, in order, with every renderer.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/texture/TextureLibrary.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace platform {

class Camera;

/// Each frame: cameras that draw into their own texture first, then the screen's cameras, each
/// by depth; then the overlays (UI, debug overlay) in the order they were added. Presenting the
/// frame (swapping buffers) is the window owner's job.
class RenderStage : public FrameStage {
 public:
  using Overlay = std::function<void(RenderDevice& device)>;

  RenderStage(RenderDevice& device, TextureLibrary& textures);
  ~RenderStage() override;
  RenderStage(const RenderStage&) = delete;
  RenderStage& operator=(const RenderStage&) = delete;

  /// The drawable size in pixels (window resizes); passed on to the device and the cameras.
  void SetScreenSize(glm::ivec2 pixels);
  /// Draws after the world every frame.
  void AddOverlay(Overlay overlay) { m_Overlays.push_back(std::move(overlay)); }

  void Render() override;

  /// Renderer drawings submitted in the last frame, over all cameras.
  size_t LastDrawingCount() const { return m_LastDrawings; }

 private:
  void RenderCamera(Camera& camera);
  RenderTargetHandle TargetFor(Camera& camera);
  void ReleaseUnusedTargets(const std::vector<Camera*>& cameras);

  struct OwnTarget {
    RenderTargetHandle handle;
    glm::ivec2 size{0};
  };

  RenderDevice& m_Device;
  TextureLibrary& m_Textures;
  SpriteBatch m_Batch;
  DrawList m_List;
  std::vector<Overlay> m_Overlays;
  std::map<std::uint64_t, OwnTarget> m_Targets;
  size_t m_LastDrawings = 0;
};

}  // namespace platform
