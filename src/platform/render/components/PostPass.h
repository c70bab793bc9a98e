/// @file Full-screen material passes drawn after the world, such as the darkness of dark levels.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/device/RenderTypes.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {

class Camera;
class RenderDevice;
class ShaderLibrary;
class SpriteBatch;
class TextureLibrary;
struct DrawList;

/// A material drawn over the whole screen after the screen's cameras, before the overlays, with
/// the picture of `maskCamera` as u_Mask (unit 1). For a dark level the mask camera draws into
/// its own texture, frames the same view as the main camera and sees only the lights' layer; the
/// material (MakeDarknessMaterial) then darkens everything the lights do not cover.
struct PostPass {
  /// Passes are kept and drawn in the order first added; adding a name again replaces it.
  std::string name;
  /// Never set: no mask, u_Mask reads white (the darkness material then darkens nothing).
  Ref<Camera> maskCamera;
  /// Null: MakeDarknessMaterial's default night.
  std::shared_ptr<Material> material;
  BlendMode blend = BlendMode::ALPHA;
  bool enabled = true;
};

/// The "screen-mask" material: `darkness` (straight alpha: how dark) wherever the mask is clear.
std::shared_ptr<Material> MakeDarknessMaterial(Color darkness = Color(0.02f, 0.03f, 0.08f, 0.85f));

/// Everything a post pass draws with.
struct PostPassTools {
  RenderDevice& device;
  SpriteBatch& batch;
  DrawList& list;
  TextureLibrary& textures;
  const ShaderLibrary& shaders;
};

/// Draws one pass on the screen. A mask camera that is gone or draws no texture of its own is a
/// content error: reported and the pass skipped. `reported` is the pass's last reported problem,
/// so each problem is logged once, not every frame.
void DrawPostPass(const PostPass& pass, PostPassTools& tools, std::string& reported);

}  // namespace platform
