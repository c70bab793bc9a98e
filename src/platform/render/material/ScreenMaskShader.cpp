/// @file Source of the screen mask shader.
#include "platform/render/material/ScreenMaskShader.h"

#include "platform/render/gl/SpriteShader.h"

namespace platform {

ShaderSource ScreenMaskShaderSource() {
  ShaderSource source;
  source.name = "screen-mask";
  // The same vertex stage as every 2D drawing; only the fragment stage reads the mask.
  const ShaderSource sprite = SpriteShaderSource();
  source.vertex = sprite.vertex;
  source.defaults = sprite.defaults;
  source.fragment = R"(in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform sampler2D u_Mask;
uniform vec4 u_Color;
out vec4 o_Color;
void main() {
  float lit = texture(u_Mask, v_Uv).a;
  o_Color = texture(u_Texture, v_Uv) * v_Color * u_Color * (1.0 - lit);
}
)";
  return source;
}

}  // namespace platform
