/// @file Source of the light mask shader.
#include "platform/render/material/LightMaskShader.h"

#include "platform/render/gl/SpriteShader.h"

namespace platform {

ShaderSource LightMaskShaderSource() {
  ShaderSource source;
  source.name = "light-mask";
  const ShaderSource sprite = SpriteShaderSource();
  source.vertex = sprite.vertex;
  source.defaults = sprite.defaults;
  source.defaults.push_back({"_HeightToWidth", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)});
  source.samplers = {"_MainTex", "_Mask"};
  // Written to the common subset of GLSL 3.30 and GLSL ES 3.00 (no uniform initialisers).
  source.fragment = R"(in vec2 v_Uv;
uniform sampler2D _Mask;
uniform vec4 _DarkColor;
uniform vec4 _RangeColor;
uniform float _HeightToWidth;
out vec4 o_Color;
void main() {
  float light = clamp(texture(_Mask, v_Uv).a, 0.0, 1.0);
  vec2 fromCentre = (v_Uv - vec2(0.5)) * vec2(_HeightToWidth, 1.0);
  float vignette = smoothstep(0.3, 0.8, length(fromCentre));
  float dark = clamp(1.0 - smoothstep(0.12, 0.85, light) + 0.3 * vignette, 0.0, 1.0);
  float rim = smoothstep(0.02, 0.35, light) * (1.0 - smoothstep(0.35, 0.8, light));
  o_Color = _DarkColor * dark * (1.0 - rim) + _RangeColor * rim;
}
)";
  return source;
}

}  // namespace platform
