/// @file One linked shader program and what the renderer needs to feed it.
#pragma once

#include "platform/render/device/DrawList.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/gl/GLFunctions.h"
#include "platform/render/gl/ShaderHeader.h"

#include <glm/mat4x4.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// A program built from a ShaderSource, with its active uniforms looked up once at link time.
class GLProgram {
 public:
  /// Compiles both stages with the dialect's header and links; logs the shader log text and
  /// answers null on failure.
  static std::unique_ptr<GLProgram> Build(const GLFunctions& gl, ShaderDialect dialect,
                                          const ShaderSource& source);
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  GLuint Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }

  void SetViewProjection(const glm::mat4& viewProjection) const;
  /// Sets material properties by name and declared type; an unknown name is reported once.
  /// Uniforms the previous set changed and this one leaves out go back to their defaults, so a
  /// draw never inherits another material's values.
  void SetUniforms(const UniformSet& uniforms);

 private:
  struct Active {
    GLint location = -1;
    GLenum type = 0;
  };

  GLProgram(const GLFunctions& gl, GLuint id, std::string name);
  void ReadActiveUniforms(const ShaderSource& source);
  /// Uploads one value to a float/vec uniform; false when the program has no such uniform.
  bool Upload(const std::string& name, const glm::vec4& value);

  const GLFunctions& m_Gl;
  GLuint m_Id = 0;
  std::string m_Name;
  GLint m_ViewProjection = -1;
  std::map<std::string, Active, std::less<>> m_Uniforms;
  /// The source's defaults (absent uniforms default to zero).
  UniformSet m_Defaults;
  /// Names the last SetUniforms set, whose values may differ from their defaults.
  std::vector<std::string> m_Changed;
  std::set<std::string, std::less<>> m_Reported;
};

}  // namespace platform
