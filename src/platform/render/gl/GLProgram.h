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
  void SetUniforms(const UniformSet& uniforms);

 private:
  struct Active {
    GLint location = -1;
    GLenum type = 0;
  };

  GLProgram(const GLFunctions& gl, GLuint id, std::string name);
  void ReadActiveUniforms();

  const GLFunctions& m_Gl;
  GLuint m_Id = 0;
  std::string m_Name;
  GLint m_ViewProjection = -1;
  std::map<std::string, Active, std::less<>> m_Uniforms;
  std::set<std::string, std::less<>> m_Reported;
};

}  // namespace platform
