/// @file Version headers for shader bodies.
#include "platform/render/gl/ShaderHeader.h"

#include "platform/log/Log.h"

namespace platform {

std::string ShaderHeader(ShaderDialect dialect, ShaderStage stage) {
  if (dialect == ShaderDialect::GL_330_CORE) return "#version 330 core\n";
  // GLES fragment shaders have no default float precision; highp keeps UV maths exact on big
  // textures.
  std::string header = "#version 300 es\n";
  if (stage == ShaderStage::FRAGMENT) header += "precision highp float;\nprecision mediump int;\n";
  header += "precision highp sampler2D;\n";
  return header;
}

std::string PrepareShader(ShaderDialect dialect, ShaderStage stage, std::string_view body,
                          std::string_view shaderName) {
  std::string text = ShaderHeader(dialect, stage);
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view line = body.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line.substr(first).starts_with("#version")) {
      Log::Warning("Shader '{}': its own '{}' line is replaced by the renderer's header",
                   shaderName, line);
      text += "\n";  // keeps line numbers in compile errors matching the body
    } else {
      text.append(line);
      text += "\n";
    }
    start = end + 1;
  }
  return text;
}

ShaderDialect DialectFromVersion(std::string_view versionString) {
  return versionString.find("OpenGL ES") != std::string_view::npos ? ShaderDialect::GLES_300
                                                                   : ShaderDialect::GL_330_CORE;
}

}  // namespace platform
