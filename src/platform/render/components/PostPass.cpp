/// @file Full-screen passes over the finished world picture.
#include "platform/render/components/PostPass.h"

#include "platform/log/Log.h"
#include "platform/render/camera/CameraView.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderContext.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/material/ShaderLibrary.h"

namespace platform {

namespace {

/// Why a pass cannot find its mask, or "" when it can.
std::string MaskProblem(const PostPass& pass) {
  // This test has to come first, because the next line reads through the reference and needs a
  // live camera.
  if (pass.maskCamera.Get() == nullptr) return "its mask camera no longer exists";
  if (!pass.maskCamera->targetTexture())
    return "its mask camera draws to the screen, not a texture (give it m_TargetTextureSize)";
  return {};
}

}  // namespace

std::shared_ptr<Material> MakeDarknessMaterial(Color darkness) {
  auto material = std::make_shared<Material>(ShaderLibrary::c_ScreenMask);
  material->SetColor("u_Color", darkness);
  return material;
}

void DrawPostPass(const PostPass& pass, PostPassTools& tools, std::string& reported) {
  // This asks whether a camera was ever set, not whether it still lives. An unset reference draws
  // without a mask, while a set reference to a camera that is gone counts as a problem and skips
  // the pass.
  const bool wantsMask = !(pass.maskCamera.Handle() == HandleId{});
  const std::string problem = wantsMask ? MaskProblem(pass) : std::string();
  if (problem != reported && !problem.empty())
    Log::Warning("Post pass '{}' is skipped: {}", pass.name, problem);
  // Stored even when empty, so a problem that goes away and later returns is logged again.
  reported = problem;
  if (!problem.empty()) return;
  static const std::shared_ptr<Material> s_Darkness = MakeDarknessMaterial();
  const Material* material = pass.material ? pass.material.get() : s_Darkness.get();

  // RenderStage lends the same batch and list it uses for its cameras, so the last camera's
  // drawings must be dropped first or they would be painted again.
  tools.batch.Clear();
  // The pass covers clip space directly: its own camera would only restate the identity.
  CameraView fullScreen;
  RenderContext context{tools.batch, fullScreen, tools.textures, 0.0f, &tools.shaders};
  DrawState state;
  state.blend = pass.blend;
  context.ApplyMaterial(material, state);
  // Set after ApplyMaterial, so the camera's picture wins over a u_Mask texture named by the
  // material, and before AddRect, which takes the finished state.
  if (wantsMask) state.mask = pass.maskCamera->targetTexture();
  tools.batch.AddRect({}, state, {-1.0f, -1.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                      0xFFFFFFFFu);
  tools.list.viewProjection = glm::mat4(1.0f);
  tools.batch.Build(tools.list);
  // The default pass has no target and no clear colour, so the quad blends over the world already
  // on the screen.
  tools.device.BeginPass({});
  tools.device.Draw(tools.list);
}

}  // namespace platform
