/// @file Source of the screen mask shader.
#include "platform/render/material/ScreenMaskShader.h"

namespace platform {

ShaderSource ScreenMaskShaderSource() {
  ShaderSource source;
  source.name = "screen-mask";
  source.vertex = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv;
  v_Color = a_Color;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";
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
