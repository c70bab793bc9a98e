/// @file Source of the built-in sprite shader.
#include "platform/render/gl/SpriteShader.h"

namespace platform {

ShaderSource SpriteShaderSource() {
  ShaderSource source;
  source.name = "sprite";
  source.vertex = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
uniform vec4 u_Texture_ST;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv * u_Texture_ST.xy + u_Texture_ST.zw;
  v_Color = a_Color;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";
  source.fragment = R"(in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
  o_Color = texture(u_Texture, v_Uv) * v_Color;
}
)";
  // The material's texture scale and offset ("u_Texture_ST"): none is the picture as it is.
  source.defaults = {{"u_Texture_ST", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f)}};
  return source;
}

}  // namespace platform
