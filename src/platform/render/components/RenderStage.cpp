/// @file Camera passes over the visible renderers.
#include "platform/render/components/RenderStage.h"

#include "platform/render/components/Camera.h"
#include "platform/render/components/Renderer.h"
#include "platform/render/components/ScreenPass.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

// Draws each frame in a fixed sequence: cameras with their own texture, the other cameras, post
// passes, then overlays. For a camera, TargetFor finds or makes its texture, then RenderCamera
// gathers the renderers on its layers into a batch, builds the draw list from it and draws. That
// batch and list are shared by all cameras and the post passes, so one must be drawn before the
// next fills them. Camera textures are kept by camera id between frames. The device must outlive
// the stage, whose destructor still frees textures through it.
RenderStage::RenderStage(RenderDevice& device, TextureLibrary& textures)
    : m_Device(device), m_Textures(textures), m_Shaders(device) {
  m_Shaders.CreateBuiltIns();
}

RenderStage::~RenderStage() {
  for (auto& [id, target] : m_Targets) m_Device.DestroyRenderTarget(target.handle);
}

void RenderStage::SetScreenSize(glm::ivec2 pixels) {
  m_Device.SetScreenSize(pixels);
  Camera::SetScreenSize(pixels);
}

void RenderStage::Render() {
  m_Device.ResetStats();
  m_LastDrawings = 0;
  std::vector<Camera*> cameras = Camera::AllCameras();
  // A camera's texture must be drawn before a screen camera shows it.
  std::stable_partition(cameras.begin(), cameras.end(),
                        [](const Camera* camera) { return camera->m_TargetTextureSize.x > 0.0f; });
  // With no camera there is no camera pass to clear the screen, so an empty pass fills it with
  // opaque black.
  if (cameras.empty()) m_Device.BeginPass({{}, {}, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)});
  for (Camera* camera : cameras) RenderCamera(*camera);
  ReleaseUnusedTargets(cameras);
  RenderPostPasses();
  // This pass names no target and no clear colour, so the overlays land on the screen over what is
  // already drawn.
  m_Device.BeginPass({});
  for (const Overlay& overlay : m_Overlays) overlay(m_Device);
  m_Device.EndFrame();
}

RenderTargetHandle RenderStage::TargetFor(Camera& camera) {
  const bool own = camera.m_TargetTextureSize.x > 0.0f && camera.m_TargetTextureSize.y > 0.0f;
  if (!own) {
    camera.SetTargetTexture({});
    return {};
  }
  const glm::ivec2 size = camera.TargetSize();
  OwnTarget& target = m_Targets[camera.Id()];
  // A camera seen for the first time gets a map entry with an empty handle, so it takes this
  // branch too. A size change, say from 512x512 to 1024x512, replaces the texture.
  if (!target.handle || target.size != size) {
    m_Device.DestroyRenderTarget(target.handle);
    target = {m_Device.CreateRenderTarget(size, {}), size};
  }
  camera.SetTargetTexture(m_Device.RenderTargetTexture(target.handle));
  return target.handle;
}

void RenderStage::RenderCamera(Camera& camera) {
  const RenderTargetHandle target = TargetFor(camera);
  const CameraView view = camera.View();
  PassDesc pass;
  pass.target = target;
  pass.viewport = view.PixelRect();
  if (camera.m_ClearFlags == CameraClearFlags::SOLID_COLOR) {
    const Color& c = camera.m_BackgroundColor;
    // The clear colour is premultiplied by its alpha: white at alpha 0.5 clears to (0.5, 0.5, 0.5,
    // 0.5).
    pass.clearColor = glm::vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  }
  m_Device.BeginPass(pass);

  m_Batch.Clear();
  m_Batch.SetCullBox(view.VisibleWorldBox());
  RenderContext context{m_Batch, view, m_Textures, Time::time, &m_Shaders};
  const auto mask = static_cast<unsigned>(camera.m_CullingMask);
  // Visible is the live list, not a copy, so Submit must not enable or disable a renderer during
  // this loop.
  for (Renderer* renderer : Renderer::Visible()) {
    // Bit n of the mask stands for layer n: layer 3 tests bit value 8. Layers must stay within
    // 0..31 for the shift to be valid.
    if ((mask & (1u << renderer->gameObject().GetLayer())) == 0) continue;
    renderer->Submit(context);
  }
  m_LastDrawings += m_Batch.ItemCount();
  m_List.viewProjection = view.ViewProjection();
  m_Batch.Build(m_List);
  m_Device.Draw(m_List);
}

void RenderStage::AddPostPass(PostPass pass) {
  if (PostPass* existing = FindPostPass(pass.name)) {
    *existing = std::move(pass);
    // The new pass takes the old one's place in the order. Its reported text is emptied so that a
    // problem of the new pass is logged even if the old one had the same.
    m_PostPassReported[static_cast<size_t>(existing - m_PostPasses.data())].clear();
    return;
  }
  m_PostPasses.push_back(std::move(pass));
  m_PostPassReported.emplace_back();
}

bool RenderStage::RemovePostPass(std::string_view name) {
  PostPass* pass = FindPostPass(name);
  if (pass == nullptr) return false;
  const auto index = pass - m_PostPasses.data();
  m_PostPasses.erase(m_PostPasses.begin() + index);
  // Both vectors lose the same index, or later passes would be paired with another pass's report.
  m_PostPassReported.erase(m_PostPassReported.begin() + index);
  return true;
}

PostPass* RenderStage::FindPostPass(std::string_view name) {
  for (PostPass& pass : m_PostPasses) {
    if (pass.name == name) return &pass;
  }
  return nullptr;
}

void RenderStage::RenderPostPasses() {
  PostPassTools tools{m_Device, m_Batch, m_List, m_Textures, m_Shaders};
  for (size_t i = 0; i < m_PostPasses.size(); ++i) {
    if (!m_PostPasses[i].enabled) continue;
    DrawPostPass(m_PostPasses[i], tools, m_PostPassReported[i]);
  }
  for (ScreenPass* component : ScreenPass::Active()) {
    // The pass is rebuilt from the component each frame, so changed fields show in the next one.
    // Only the report text persists, in the component.
    PostPass pass;
    pass.name = component->gameObject().GetName();
    pass.maskCamera = component->m_MaskCamera;
    pass.material = component->m_Material;
    pass.blend = component->m_Blend;
    DrawPostPass(pass, tools, component->m_Reported);
  }
}

void RenderStage::ReleaseUnusedTargets(const std::vector<Camera*>& cameras) {
  for (auto it = m_Targets.begin(); it != m_Targets.end();) {
    const bool used = std::any_of(cameras.begin(), cameras.end(), [&](const Camera* camera) {
      return camera->Id() == it->first && camera->m_TargetTextureSize.x > 0.0f;
    });
    if (used) {
      ++it;
      continue;
    }
    m_Device.DestroyRenderTarget(it->second.handle);
    // Erasing returns the next entry, so the loop advances by itself only when it keeps one.
    it = m_Targets.erase(it);
  }
}

}  // namespace platform
