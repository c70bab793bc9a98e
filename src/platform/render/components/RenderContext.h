/// @file What a renderer component gets when it is asked to draw for one camera.
#pragma once

#include "platform/render/camera/CameraView.h"
#include "platform/render/device/SpriteBatch.h"
#include "platform/render/texture/TextureLibrary.h"

namespace platform {

class Material;
class Renderer;
class ShaderLibrary;

/// One camera's drawing: renderers add their geometry to `batch` with KeyFor's sort keys.
struct RenderContext {
  SpriteBatch& batch;
  const CameraView& camera;
  TextureLibrary& textures;
  /// Game time in seconds, for scrolling textures.
  float time = 0.0f;
  /// Where materials find their shaders; none draws every material with the sprite shader.
  const ShaderLibrary* shaders = nullptr;

  /// The renderer's layer and order, and the distance of `worldPosition` from the camera.
  SortKey KeyFor(const Renderer& renderer, const glm::vec3& worldPosition) const;
  /// Puts a material on a draw: its shader, the pictures it names for the shader's two samplers, and
  /// its values as the call's uniform set. A null material leaves the state as it is.
  void ApplyMaterial(const Material* material, DrawState& state) const;
};

}  // namespace platform
