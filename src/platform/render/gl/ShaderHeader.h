/// @file The version header each GL flavour needs in front of our shared shader bodies.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Which GLSL a context speaks. Shader bodies are written to the common subset of both.
enum class ShaderDialect { GL_330_CORE, GLES_300 };

enum class ShaderStage { VERTEX, FRAGMENT };

/// The lines put before a shader body: version, and on GLES the default precisions.
std::string ShaderHeader(ShaderDialect dialect, ShaderStage stage);

/// Header plus body. A `#version` line the body brings itself is dropped with a warning, since
/// the header's must come first.
std::string PrepareShader(ShaderDialect dialect, ShaderStage stage, std::string_view body,
                          std::string_view shaderName);

/// The dialect a context reports in its GL_VERSION string ("OpenGL ES ..." is GLES).
ShaderDialect DialectFromVersion(std::string_view versionString);

}  // namespace platform
