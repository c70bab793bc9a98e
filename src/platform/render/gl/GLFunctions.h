/// @file The GL entry points the renderer uses, loaded at run time from the context's loader.
#pragma once

// Types and constants only: no prototypes are declared, so nothing can call GL behind the table.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__) || defined(LINKSPIRE_GLES)
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

#include <string>
#include <vector>

namespace platform {

// Each entry: member name, and the upper-case name of its Khronos function-pointer type.
// Only functions of the common subset of GL 3.3 core and GLES 3.0 belong here.
#define LINKSPIRE_GL_FUNCTIONS(X)                     \
  X(ActiveTexture, ACTIVETEXTURE)                     \
  X(AttachShader, ATTACHSHADER)                       \
  X(BindBuffer, BINDBUFFER)                           \
  X(BindFramebuffer, BINDFRAMEBUFFER)                 \
  X(BindTexture, BINDTEXTURE)                         \
  X(BindVertexArray, BINDVERTEXARRAY)                 \
  X(BlendFunc, BLENDFUNC)                             \
  X(BufferData, BUFFERDATA)                           \
  X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS)   \
  X(Clear, CLEAR)                                     \
  X(ClearColor, CLEARCOLOR)                           \
  X(CompileShader, COMPILESHADER)                     \
  X(CreateProgram, CREATEPROGRAM)                     \
  X(CreateShader, CREATESHADER)                       \
  X(DeleteBuffers, DELETEBUFFERS)                     \
  X(DeleteFramebuffers, DELETEFRAMEBUFFERS)           \
  X(DeleteProgram, DELETEPROGRAM)                     \
  X(DeleteShader, DELETESHADER)                       \
  X(DeleteTextures, DELETETEXTURES)                   \
  X(DeleteVertexArrays, DELETEVERTEXARRAYS)           \
  X(Disable, DISABLE)                                 \
  X(DrawElements, DRAWELEMENTS)                       \
  X(Enable, ENABLE)                                   \
  X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) \
  X(Finish, FINISH)                                   \
  X(Flush, FLUSH)                                     \
  X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D)       \
  X(GenBuffers, GENBUFFERS)                           \
  X(GenFramebuffers, GENFRAMEBUFFERS)                 \
  X(GenTextures, GENTEXTURES)                         \
  X(GenVertexArrays, GENVERTEXARRAYS)                 \
  X(GetActiveUniform, GETACTIVEUNIFORM)               \
  X(GetError, GETERROR)                               \
  X(GetIntegerv, GETINTEGERV)                         \
  X(GetProgramInfoLog, GETPROGRAMINFOLOG)             \
  X(GetProgramiv, GETPROGRAMIV)                       \
  X(GetShaderInfoLog, GETSHADERINFOLOG)               \
  X(GetShaderiv, GETSHADERIV)                         \
  X(GetString, GETSTRING)                             \
  X(GetUniformLocation, GETUNIFORMLOCATION)           \
  X(LinkProgram, LINKPROGRAM)                         \
  X(PixelStorei, PIXELSTOREI)                         \
  X(ReadPixels, READPIXELS)                           \
  X(Scissor, SCISSOR)                                 \
  X(ShaderSource, SHADERSOURCE)                       \
  X(TexImage2D, TEXIMAGE2D)                           \
  X(TexParameteri, TEXPARAMETERI)                     \
  X(Uniform1fv, UNIFORM1FV)                           \
  X(Uniform1i, UNIFORM1I)                             \
  X(Uniform2fv, UNIFORM2FV)                           \
  X(Uniform3fv, UNIFORM3FV)                           \
  X(Uniform4fv, UNIFORM4FV)                           \
  X(UniformMatrix4fv, UNIFORMMATRIX4FV)               \
  X(UseProgram, USEPROGRAM)                           \
  X(VertexAttribPointer, VERTEXATTRIBPOINTER)         \
  X(Viewport, VIEWPORT)

/// Function table of the current GL context (GLFunctions gl; gl.Clear(...)). Loading through the
/// context's own loader keeps one code path for desktop GL and GLES.
struct GLFunctions {
  using Loader = void* (*)(const char* name);

#define LINKSPIRE_GL_MEMBER(name, type) PFNGL##type##PROC name = nullptr;
  LINKSPIRE_GL_FUNCTIONS(LINKSPIRE_GL_MEMBER)
#undef LINKSPIRE_GL_MEMBER

  /// Fills the table; returns the names that could not be found (empty: all loaded).
  std::vector<std::string> Load(Loader loader);
  bool Complete() const;
};

}  // namespace platform
