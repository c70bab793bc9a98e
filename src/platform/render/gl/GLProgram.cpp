/// @file Shader compilation, linking and uniform upload.
#include "platform/render/gl/GLProgram.h"

#include "platform/log/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

/// Drivers end their logs with newlines; one log line reads better without them.
std::string Trimmed(const char* text) {
  std::string trimmed = text;
  // The empty check comes first because back() on an empty string is undefined; a log made only of
  // newlines and spaces ends up empty.
  while (!trimmed.empty() &&
         (trimmed.back() == '\n' || trimmed.back() == ' ' || trimmed.back() == '\r')) {
    trimmed.pop_back();
  }
  return trimmed;
}

// GL counts the terminating null in the log length and reports 0 when there is no log. The buffer
// therefore holds at least one zeroed byte, so Trimmed gets a terminated string even then.
std::string ShaderLog(const GLFunctions& gl, GLuint shader) {
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  gl.GetShaderInfoLog(shader, length, nullptr, text.data());
  return Trimmed(text.data());
}

std::string ProgramLog(const GLFunctions& gl, GLuint program) {
  GLint length = 0;
  gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  gl.GetProgramInfoLog(program, length, nullptr, text.data());
  return Trimmed(text.data());
}

// Answers a compiled shader object that the caller must delete, or 0 after logging the driver's
// message. PrepareShader puts the dialect's header in front of the body, so one source serves both
// dialects.
GLuint Compile(const GLFunctions& gl, ShaderDialect dialect, ShaderStage stage,
               const ShaderSource& source) {
  const std::string text = PrepareShader(
      dialect, stage, stage == ShaderStage::VERTEX ? source.vertex : source.fragment, source.name);
  const GLuint shader =
      gl.CreateShader(stage == ShaderStage::VERTEX ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  const char* pointer = text.c_str();
  // The null length array tells GL the string is null-terminated. GL copies the text during this
  // call, so the local string may go away afterwards.
  gl.ShaderSource(shader, 1, &pointer, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("Shader '{}': the {} stage does not compile: {}", source.name,
               stage == ShaderStage::VERTEX ? "vertex" : "fragment", ShaderLog(gl, shader));
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GLProgram> GLProgram::Build(const GLFunctions& gl, ShaderDialect dialect,
                                            const ShaderSource& source) {
  const GLuint vertex = Compile(gl, dialect, ShaderStage::VERTEX, source);
  // The fragment stage is not compiled once the vertex stage has failed, so a zero here stands for
  // either failure and the single check below covers both.
  const GLuint fragment = vertex != 0 ? Compile(gl, dialect, ShaderStage::FRAGMENT, source) : 0;
  if (fragment == 0) {
    if (vertex != 0) gl.DeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vertex);
  gl.AttachShader(program, fragment);
  gl.LinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it when the program that holds it is
  // deleted. Doing it before the link check leaves no shader to release on either path.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("Shader '{}' does not link: {}", source.name, ProgramLog(gl, program));
    gl.DeleteProgram(program);
    return nullptr;
  }
  std::unique_ptr<GLProgram> built(new GLProgram(gl, program, source.name));
  built->ReadActiveUniforms(source);
  return built;
}

GLProgram::GLProgram(const GLFunctions& gl, GLuint id, std::string name)
    : m_Gl(gl), m_Id(id), m_Name(std::move(name)) {}

// Needs the context current, and the function table must still exist because the program holds
// only a reference to it.
GLProgram::~GLProgram() {
  if (m_Id != 0) m_Gl.DeleteProgram(m_Id);
}

void GLProgram::ReadActiveUniforms(const ShaderSource& source) {
  GLint count = 0;
  m_Gl.GetProgramiv(m_Id, GL_ACTIVE_UNIFORMS, &count);
  // The glUniform calls below act on the program in use, so it must be bound first. It is still
  // bound when Build returns.
  m_Gl.UseProgram(m_Id);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    m_Gl.GetActiveUniform(m_Id, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
    const GLint location = m_Gl.GetUniformLocation(m_Id, name);
    m_Uniforms[name] = Active{location, type};
  }
  // Sampler units never change, so they are set once here rather than per draw.
  for (GLint unit = 0; unit < static_cast<GLint>(source.samplers.size()); ++unit) {
    // A sampler's position in the list is its texture unit: the second name reads unit 1. A
    // sampler the linker dropped is skipped without shifting the units of the others.
    if (auto it = m_Uniforms.find(source.samplers[static_cast<size_t>(unit)]); it != m_Uniforms.end())
      m_Gl.Uniform1i(it->second.location, unit);
  }
  if (auto it = m_Uniforms.find("u_ViewProjection"); it != m_Uniforms.end())
    m_ViewProjection = it->second.location;
  // GLSL ES has no uniform initialisers: defaults are uploaded here, the same on every GL.
  m_Defaults = source.defaults;
  for (const Uniform& value : m_Defaults) {
    if (!Upload(value.name, value.value))
      Log::Warning("Shader '{}' has no float/vec2/vec3/vec4 uniform '{}' for its default", m_Name, value.name);
  }
}

// Writes to the program in use, so this one must be bound. The declared type decides how many
// leading floats are read: a vec2 takes x and y and ignores z and w. An unknown name maps to 0,
// which matches no case, so the end iterator is never dereferenced.
bool GLProgram::Upload(const std::string& name, const glm::vec4& value) {
  auto it = m_Uniforms.find(name);
  const float* data = glm::value_ptr(value);
  switch (it == m_Uniforms.end() ? 0 : it->second.type) {
    case GL_FLOAT:
      m_Gl.Uniform1fv(it->second.location, 1, data);
      return true;
    case GL_FLOAT_VEC2:
      m_Gl.Uniform2fv(it->second.location, 1, data);
      return true;
    case GL_FLOAT_VEC3:
      m_Gl.Uniform3fv(it->second.location, 1, data);
      return true;
    case GL_FLOAT_VEC4:
      m_Gl.Uniform4fv(it->second.location, 1, data);
      return true;
    default:
      return false;
  }
}

void GLProgram::SetViewProjection(const glm::mat4& viewProjection) const {
  // The location stays -1 when the shader has no active u_ViewProjection, and the call then does
  // nothing.
  if (m_ViewProjection >= 0)
    m_Gl.UniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// Call with this program in use. If the last set changed A and B and the new one holds only B, A
// returns to its default, B is uploaded, and B alone is remembered for the next call.
void GLProgram::SetUniforms(const UniformSet& uniforms) {
  const auto named = [](const UniformSet& set, const std::string& name) {
    return std::find_if(set.begin(), set.end(), [&](const Uniform& u) { return u.name == name; });
  };
  for (const std::string& name : m_Changed) {
    // Names in the new set need no reset, since the second loop overwrites them.
    if (named(uniforms, name) != uniforms.end()) continue;
    const auto fallback = named(m_Defaults, name);
    Upload(name, fallback != m_Defaults.end() ? fallback->value : glm::vec4(0.0f));
  }
  m_Changed.clear();
  for (const Uniform& uniform : uniforms) {
    if (Upload(uniform.name, uniform.value)) {
      // Only successful uploads are recorded, so the reset loop never meets a name the program
      // lacks.
      m_Changed.push_back(uniform.name);
    } else if (m_Reported.insert(uniform.name).second) {
      Log::Warning("Shader '{}' has no float/vec2/vec3/vec4 uniform '{}'; the property is ignored",
                   m_Name, uniform.name);
    }
  }
}

}  // namespace platform
