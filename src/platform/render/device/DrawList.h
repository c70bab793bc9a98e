/// @file What a render device draws in one go: vertices, indices and the state-grouped calls over
/// them.
#pragma once

#include "platform/render/device/RenderTypes.h"
#include "platform/render/device/Vertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace platform {

/// A named shader input set for one draw call (material properties such as a tint or a texture
/// offset/scale). Values are always four floats; a float property uses x, a vec2 uses x and y.
struct Uniform {
  std::string name;
  glm::vec4 value{0.0f};
  friend bool operator==(const Uniform&, const Uniform&) = default;
};

/// A material's property values for draw calls; index 0 of a list is always the empty set.
using UniformSet = std::vector<Uniform>;

/// Pixels outside this rectangle (target pixels, top-left origin) are left untouched.
struct Scissor {
  bool enabled = false;
  IntRect rect;
  friend bool operator==(const Scissor&, const Scissor&) = default;
};

/// Everything a draw call binds. Two items with equal state can share one call.
struct DrawState {
  ShaderHandle shader;
  TextureHandle texture;
  /// Second picture (unit 1, `u_Mask`), for material passes that cut or darken by a mask.
  TextureHandle mask;
  BlendMode blend = BlendMode::ALPHA;
  Scissor scissor;
  /// Index into DrawList::uniformSets (0: no extra properties).
  uint32_t uniformSet = 0;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// One draw call: `indexCount` indices (triangles) starting at `firstIndex`.
struct DrawCall {
  DrawState state;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// A sorted, grouped batch ready for a device. Indices address `vertices` directly.
struct DrawList {
  glm::mat4 viewProjection{1.0f};
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCall> calls;
  std::vector<UniformSet> uniformSets{UniformSet{}};
};

}  // namespace platform
