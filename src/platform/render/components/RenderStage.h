/// @file The frame stage that draws the world: every camera, in order, with every renderer.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/render/components/PostPass.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/material/ShaderLibrary.h"
#include "platform/render/texture/TextureLibrary.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Camera;

/// Each frame: cameras that draw into their own texture first, then the screen's cameras, each
/// by depth; then the post passes (the stage's own, then the ScreenPass components), then the
/// overlays (UI, debug overlay), each in the order they were added. Presenting the frame (swapping buffers) is the window owner's job.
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

  /// Adds a full-screen pass after the world (replacing one of the same name).
  void AddPostPass(PostPass pass);
  /// False when no pass has that name.
  bool RemovePostPass(std::string_view name);
  /// Null when no pass has that name; the pointer lasts until passes are added or removed.
  PostPass* FindPostPass(std::string_view name);

  /// The shaders materials name; the built-ins are made with the stage.
  ShaderLibrary& Shaders() { return m_Shaders; }

  void Render() override;

  /// Renderer drawings submitted in the last frame, over all cameras.
  size_t LastDrawingCount() const { return m_LastDrawings; }

 private:
  void RenderCamera(Camera& camera);
  void RenderPostPasses();
  RenderTargetHandle TargetFor(Camera& camera);
  void ReleaseUnusedTargets(const std::vector<Camera*>& cameras);

  struct OwnTarget {
    RenderTargetHandle handle;
    glm::ivec2 size{0};
  };

  RenderDevice& m_Device;
  TextureLibrary& m_Textures;
  ShaderLibrary m_Shaders;
  SpriteBatch m_Batch;
  DrawList m_List;
  std::vector<Overlay> m_Overlays;
  std::vector<PostPass> m_PostPasses;
  /// Per pass (same index): the mask problem last reported ("" when none).
  std::vector<std::string> m_PostPassReported;
  std::map<std::uint64_t, OwnTarget> m_Targets;
  size_t m_LastDrawings = 0;
};

}  // namespace platform
