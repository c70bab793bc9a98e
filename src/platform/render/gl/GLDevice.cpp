/// @file The GL render device.
#include "platform/render/gl/GLDevice.h"

#include "platform/log/Log.h"
#include "platform/render/gl/SpriteShader.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

namespace {

// Carries out draw lists through a table of GL functions and owns the textures, render targets and
// shader programs behind integer handles. A frame starts a pass, which binds a target and sets its
// viewport, then draws lists into it, and finally ends the frame. Handles that are not found fall
// back to something drawable: white for a texture, the sprite program for a shader, the screen for
// a target. The screen is either the window's framebuffer or, in offscreen mode, a render target
// of the device's own. Callers give rectangles from the top left; they are turned over for GL
// here.
GLint MinFilter(const TextureSampling& sampling) {
  if (sampling.filter == TextureFilter::NEAREST)
    return sampling.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  return sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
}

const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "unknown GL error";
  }
}

}  // namespace

std::unique_ptr<GLDevice> GLDevice::Create(const GLFunctions& gl, ShaderDialect dialect,
                                           bool offscreenScreen) {
  if (!gl.Complete()) {
    Log::Error("GLDevice: the GL function table is incomplete; no renderer");
    return nullptr;
  }
  std::unique_ptr<GLDevice> device(new GLDevice(gl, dialect, offscreenScreen));
  // If Init fails, the unique_ptr destroys the half-built device, so Init has no clean-up of its
  // own.
  if (!device->Init()) return nullptr;
  return device;
}

GLDevice::GLDevice(const GLFunctions& gl, ShaderDialect dialect, bool offscreenScreen)
    : m_Gl(gl), m_Dialect(dialect), m_OffscreenScreen(offscreenScreen) {}

// Builds what the fallbacks and draws rely on: the sprite program, one vertex array with its two
// buffers, and the white texture. Program() dereferences the sprite program without a check, so a
// device without one must not leave Create.
bool GLDevice::Init() {
  m_SpriteProgram = GLProgram::Build(m_Gl, m_Dialect, SpriteShaderSource());
  if (!m_SpriteProgram) {
    Log::Error("GLDevice: the built-in sprite shader does not build; no renderer");
    return false;
  }
  m_Gl.GenVertexArrays(1, &m_VertexArray);
  m_Gl.GenBuffers(1, &m_VertexBuffer);
  m_Gl.GenBuffers(1, &m_IndexBuffer);
  m_Gl.BindVertexArray(m_VertexArray);
  // VertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so this
  // binding must precede the attribute calls. The index buffer binding is stored in the vertex
  // array itself.
  m_Gl.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
  m_Gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  m_Gl.EnableVertexAttribArray(0);
  m_Gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, position)));
  m_Gl.EnableVertexAttribArray(1);
  m_Gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  m_Gl.EnableVertexAttribArray(2);
  // GL_TRUE normalises the four colour bytes, so 255 reaches the shader as 1.0. They are read in
  // memory order, which is why Vertex fixes its packing as r, g, b, a.
  m_Gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, color)));
  // Unbound so that a later index buffer binding made elsewhere cannot replace the one stored in
  // this vertex array.
  m_Gl.BindVertexArray(0);

  m_Gl.GenTextures(1, &m_White.id);
  Upload(m_White, Image(1, 1, {255, 255, 255, 255}));
  ResizeOffscreenScreen();
  return CheckErrors("device set-up") == 0;
}

GLDevice::~GLDevice() {
  // Only the framebuffers go here. Each target's colour texture was made by CreateTexture, so it
  // is in m_Textures and is deleted by the next loop.
  for (auto& [id, target] : m_Targets) m_Gl.DeleteFramebuffers(1, &target.framebuffer);
  for (auto& [id, texture] : m_Textures) m_Gl.DeleteTextures(1, &texture.id);
  m_Programs.clear();
  m_SpriteProgram.reset();
  m_Gl.DeleteTextures(1, &m_White.id);
  m_Gl.DeleteBuffers(1, &m_VertexBuffer);
  m_Gl.DeleteBuffers(1, &m_IndexBuffer);
  m_Gl.DeleteVertexArrays(1, &m_VertexArray);
}

// Reads GL's error flags until none is left and returns how many there were. Reading clears them,
// so an error raised by an earlier unchecked call is counted and logged under this `where`.
int GLDevice::CheckErrors(const char* where) {
  int count = 0;
  // Bounded: a lost context can report errors forever.
  for (GLenum error = m_Gl.GetError(); error != GL_NO_ERROR && count < 16;
       error = m_Gl.GetError()) {
    Log::Error("GL error {} ({:#x}) during {}", ErrorName(error), error, where);
    ++count;
  }
  return count;
}

// Fills every level of a texture whose id and sampling are already set, replacing earlier contents
// and size. It leaves the texture bound to unit 0; Draw binds its own textures at its first call,
// so that does no harm there.
void GLDevice::Upload(Texture& texture, const Image& image) {
  m_Gl.ActiveTexture(GL_TEXTURE0);
  m_Gl.BindTexture(GL_TEXTURE_2D, texture.id);
  // Rows are tightly packed. At an alignment of 8, a row of 3 pixels (12 bytes) would be read as
  // if it took 16.
  m_Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL's first row is v = 0, the bottom: flipped, an uploaded picture has the same orientation as
  // one a render target drew, and texture coordinates are y up like the world. Mipmap levels are
  // made here rather than by glGenerateMipmap, which costs a software driver a compiled blit
  // shader (a sixth of a second at start-up on llvmpipe) and gives the same box filter.
  Image level = image;
  for (GLint index = 0;; ++index) {
    // The flip works on a copy, so `level` keeps its row order for the next halving.
    Image bottomFirst = level;
    bottomFirst.FlipRows();
    m_Gl.TexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, bottomFirst.Data());
    // With mipmaps the chain has to run down to 1x1, because GL treats a texture with missing
    // levels as incomplete when its filter uses them.
    if (!texture.sampling.mipmaps || (level.Width() == 1 && level.Height() == 1)) break;
    level = level.HalfSize();
  }
  const GLint wrap = texture.sampling.wrap == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // GL's default minifying filter expects mipmaps, so a texture with a single level must have this
  // set before it can be sampled.
  m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.sampling));
  m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                     texture.sampling.filter == TextureFilter::NEAREST ? GL_NEAREST : GL_LINEAR);
  m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Taken from `image`, since `level` has been halved by now when there are mipmaps.
  texture.size = {image.Width(), image.Height()};
  ++m_Stats.textureUploads;
}

TextureHandle GLDevice::CreateTexture(const Image& image, const TextureSampling& sampling) {
  if (image.Empty()) {
    Log::Warning("GLDevice: empty picture; using white");
    return {};
  }
  Texture texture;
  texture.sampling = sampling;
  m_Gl.GenTextures(1, &texture.id);
  Upload(texture, image);
  if (CheckErrors("texture upload") != 0) {
    m_Gl.DeleteTextures(1, &texture.id);
    return {};
  }
  // Textures, render targets and shaders draw their ids from the same counter. Ids are not handed
  // out again after a destroy, so an old handle finds nothing instead of a newer object.
  const TextureHandle handle{m_NextId++};
  m_Textures[handle.id] = texture;
  return handle;
}

void GLDevice::UpdateTexture(TextureHandle handle, const Image& image) {
  auto it = m_Textures.find(handle.id);
  if (it == m_Textures.end() || image.Empty()) {
    Log::Warning("GLDevice: update of unknown texture {} ignored", handle.id);
    return;
  }
  // The GL name and the sampling stay as they were, so existing handles show the new picture,
  // which may have another size.
  Upload(it->second, image);
  CheckErrors("texture update");
}

void GLDevice::DestroyTexture(TextureHandle handle) {
  auto it = m_Textures.find(handle.id);
  if (it == m_Textures.end()) return;
  m_Gl.DeleteTextures(1, &it->second.id);
  m_Textures.erase(it);
}

// An empty handle answers the white texture's size, since that is what gets drawn for it; a handle
// that is not found answers 0x0.
glm::ivec2 GLDevice::TextureSize(TextureHandle handle) const {
  if (!handle) return m_White.size;
  auto it = m_Textures.find(handle.id);
  return it == m_Textures.end() ? glm::ivec2{0, 0} : it->second.size;
}

GLuint GLDevice::TextureId(TextureHandle handle) const {
  auto it = m_Textures.find(handle.id);
  return it == m_Textures.end() ? m_White.id : it->second.id;
}

// Makes a colour texture and a framebuffer that draws into it; there is no depth or stencil
// attachment. The texture is registered like any other, so it can be used as a draw's texture
// through RenderTargetTexture.
RenderTargetHandle GLDevice::CreateRenderTarget(glm::ivec2 size, const TextureSampling& sampling) {
  if (size.x <= 0 || size.y <= 0) {
    Log::Warning("GLDevice: render target of size {}x{} refused; drawing goes to the window",
                 size.x, size.y);
    return {};
  }
  TextureSampling noMipmaps = sampling;
  noMipmaps.mipmaps = false;  // a target's picture changes every frame; mipmaps would be stale
  const TextureHandle texture = CreateTexture(Image(size.x, size.y), noMipmaps);
  if (!texture) return {};
  Target target{0, texture};
  m_Gl.GenFramebuffers(1, &target.framebuffer);
  m_Gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  m_Gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, TextureId(texture),
                            0);
  const GLenum status = m_Gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  // Undoes the binding made above before either way out, so creating a target in the middle of a
  // pass does not redirect its drawing.
  BindTarget(m_CurrentTarget);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(
        "GLDevice: render target {}x{} is incomplete (status {:#x}); drawing goes to the window",
        size.x, size.y, status);
    m_Gl.DeleteFramebuffers(1, &target.framebuffer);
    DestroyTexture(texture);
    return {};
  }
  const RenderTargetHandle handle{m_NextId++};
  m_Targets[handle.id] = target;
  return handle;
}

TextureHandle GLDevice::RenderTargetTexture(RenderTargetHandle handle) const {
  auto it = m_Targets.find(handle.id);
  return it == m_Targets.end() ? TextureHandle{} : it->second.texture;
}

void GLDevice::DestroyRenderTarget(RenderTargetHandle handle) {
  auto it = m_Targets.find(handle.id);
  if (it == m_Targets.end()) return;
  // Leaves the target while it still exists. Otherwise m_CurrentTarget would name an erased entry,
  // and GL would fall back to framebuffer 0 even when the screen is offscreen.
  if (m_CurrentTarget == handle) BindTarget({});
  m_Gl.DeleteFramebuffers(1, &it->second.framebuffer);
  DestroyTexture(it->second.texture);
  m_Targets.erase(it);
}

ShaderHandle GLDevice::CreateShader(const ShaderSource& source) {
  std::unique_ptr<GLProgram> program = GLProgram::Build(m_Gl, m_Dialect, source);
  if (!program) {
    Log::Error("GLDevice: shader '{}' replaced by the sprite shader", source.name);
    return {};
  }
  const ShaderHandle handle{m_NextId++};
  m_Programs[handle.id] = std::move(program);
  return handle;
}

void GLDevice::DestroyShader(ShaderHandle handle) {
  m_Programs.erase(handle.id);
}

// Several handles can lead to the sprite program: the empty one and any that was destroyed. Draw
// therefore tracks programs by GL id as well as by handle.
GLProgram& GLDevice::Program(ShaderHandle handle) {
  auto it = m_Programs.find(handle.id);
  return it == m_Programs.end() ? *m_SpriteProgram : *it->second;
}

void GLDevice::SetScreenSize(glm::ivec2 size) {
  // A window can report 0x0, which CreateRenderTarget would refuse, so each side is at least 1.
  size = glm::max(size, glm::ivec2(1));
  // In offscreen mode an unchanged size still goes on when there is no screen target, so a failed
  // creation is tried again.
  if (size == m_ScreenSize && (m_ScreenTarget || !m_OffscreenScreen)) return;
  m_ScreenSize = size;
  ResizeOffscreenScreen();
}

void GLDevice::ResizeOffscreenScreen() {
  if (!m_OffscreenScreen) return;
  // An empty m_CurrentTarget means the screen is bound, so its replacement has to be bound at the
  // end.
  const bool bound = !m_CurrentTarget;
  if (m_ScreenTarget) {
    RenderTargetHandle old = m_ScreenTarget;
    m_ScreenTarget = {};
    DestroyRenderTarget(old);
  }
  m_ScreenTarget = CreateRenderTarget(m_ScreenSize, {});
  if (!m_ScreenTarget) {
    Log::Error("GLDevice: no {}x{} offscreen screen; drawing goes to the window surface",
               m_ScreenSize.x, m_ScreenSize.y);
  }
  // CreateRenderTarget restored the binding before m_ScreenTarget held the new handle, so that
  // bound framebuffer 0. Only now does ScreenFramebuffer find the new one.
  if (bound) BindTarget({});
}

// Answers 0, the window's own framebuffer, when there is no offscreen screen.
GLuint GLDevice::ScreenFramebuffer() const {
  auto it = m_Targets.find(m_ScreenTarget.id);
  return it == m_Targets.end() ? 0 : it->second.framebuffer;
}

glm::ivec2 GLDevice::TargetSize(RenderTargetHandle handle) const {
  if (!handle) return m_ScreenSize;
  return TextureSize(RenderTargetTexture(handle));
}

// Keeps the rule that m_CurrentTarget is either empty, meaning the screen, or a target that
// exists. The screen target's own handle is stored as empty too, so resizing the screen cannot
// leave a stale handle here.
void GLDevice::BindTarget(RenderTargetHandle handle) {
  auto it = m_Targets.find(handle.id);
  m_CurrentTarget =
      it == m_Targets.end() || handle == m_ScreenTarget ? RenderTargetHandle{} : handle;
  // `it` is read only when m_CurrentTarget is set, which the line above allows only for a handle
  // that was found.
  m_Gl.BindFramebuffer(GL_FRAMEBUFFER,
                       m_CurrentTarget ? it->second.framebuffer : ScreenFramebuffer());
}

// Turns a rectangle measured from the top left into GL's, measured from the bottom left. In a
// target 600 high, y = 10 with height 100 becomes 600 - 110 = 490. It uses the bound target's
// height, so the target must be bound first.
IntRect GLDevice::ToGl(const IntRect& rect) const {
  const int height = TargetSize(m_CurrentTarget).y;
  return {rect.x, height - (rect.y + rect.height), rect.width, rect.height};
}

void GLDevice::BeginPass(const PassDesc& pass) {
  ++m_Stats.passes;
  if (pass.target && m_Targets.count(pass.target.id) == 0) {
    Log::Warning("GLDevice: unknown render target {}; drawing goes to the window", pass.target.id);
  }
  BindTarget(pass.target);
  // Asked for m_CurrentTarget rather than pass.target, so an unknown target gets the size of the
  // screen it fell back to.
  const glm::ivec2 size = TargetSize(m_CurrentTarget);
  // An empty viewport stands for the whole target.
  const IntRect viewport =
      ToGl(pass.viewport.Empty() ? IntRect{0, 0, size.x, size.y} : pass.viewport);
  m_Gl.Viewport(viewport.x, viewport.y, viewport.width, viewport.height);
  if (pass.clearColor) {
    // Clearing ignores the viewport, so the scissor keeps a camera's clear inside its own
    // rectangle.
    m_Gl.Enable(GL_SCISSOR_TEST);
    m_Gl.Scissor(viewport.x, viewport.y, viewport.width, viewport.height);
    m_Gl.ClearColor(pass.clearColor->r, pass.clearColor->g, pass.clearColor->b, pass.clearColor->a);
    m_Gl.Clear(GL_COLOR_BUFFER_BIT);
  }
  m_Gl.Disable(GL_SCISSOR_TEST);
  CheckErrors("pass start");
}

// The factors assume premultiplied source colours, as Vertex holds them: the source is not
// multiplied by its alpha again.
void GLDevice::ApplyBlend(BlendMode blend) {
  if (blend == BlendMode::OPAQUE) {
    m_Gl.Disable(GL_BLEND);
    return;
  }
  m_Gl.Enable(GL_BLEND);
  switch (blend) {
    case BlendMode::ADDITIVE:
      // The target is not dimmed by the source's alpha; a half transparent source adds half its
      // light because its colour is already scaled.
      m_Gl.BlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::MULTIPLY:
      // Gives source * target + target * (1 - alpha), so a fully transparent source changes
      // nothing. A target of 0.8 under a premultiplied 0.25 with alpha 0.5 becomes 0.2 + 0.4 =
      // 0.6.
      m_Gl.BlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    default:
      m_Gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// The rectangle is placed within the target bound now, so BeginPass has to come before the draws
// that use it.
void GLDevice::ApplyScissor(const Scissor& scissor) {
  if (!scissor.enabled) {
    m_Gl.Disable(GL_SCISSOR_TEST);
    return;
  }
  const IntRect rect = ToGl(scissor.rect);
  m_Gl.Enable(GL_SCISSOR_TEST);
  // GL rejects a negative size and would keep the previous rectangle; clamped to 0, the scissor
  // lets nothing through.
  m_Gl.Scissor(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
}

// Uploads the whole list once, then walks its calls in order and changes only the state that
// differs from the call before. The order is the painting order, so calls must not be rearranged
// here to save state changes.
void GLDevice::Draw(const DrawList& list) {
  if (list.calls.empty()) return;
  m_Gl.BindVertexArray(m_VertexArray);
  // The vertex array brings back the index buffer but not the GL_ARRAY_BUFFER binding, so
  // BufferData needs this one made again.
  m_Gl.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
  m_Gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                  list.vertices.data(), GL_STREAM_DRAW);
  m_Gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                  list.indices.data(), GL_STREAM_DRAW);

  // State is set fully at the first call: another library (the debug overlay) may have drawn since.
  const DrawState* previous = nullptr;
  // Uniforms belong to a program and survive switching away, so each program needs this list's
  // matrix only once, even if it comes back several calls later.
  std::vector<GLuint> programsWithMatrix;
  for (const DrawCall& call : list.calls) {
    const DrawState& state = call.state;
    GLProgram& program = Program(state.shader);
    const bool newProgram = !previous || !(previous->shader == state.shader);
    if (newProgram) m_Gl.UseProgram(program.Id());
    if (std::find(programsWithMatrix.begin(), programsWithMatrix.end(), program.Id()) ==
        programsWithMatrix.end()) {
      program.SetViewProjection(list.viewProjection);
      programsWithMatrix.push_back(program.Id());
    }
    // A program holds its own property values, so after a switch the set is applied even if its
    // index has not changed.
    if (newProgram || previous->uniformSet != state.uniformSet) {
      if (state.uniformSet < list.uniformSets.size())
        program.SetUniforms(list.uniformSets[state.uniformSet]);
    }
    if (!previous || !(previous->mask == state.mask)) {
      m_Gl.ActiveTexture(GL_TEXTURE1);
      m_Gl.BindTexture(GL_TEXTURE_2D, TextureId(state.mask));
    }
    // A mask change also enters here, because binding the mask left unit 1 active; this makes unit
    // 0 active again.
    if (!previous || !(previous->texture == state.texture) || !(previous->mask == state.mask)) {
      m_Gl.ActiveTexture(GL_TEXTURE0);
      m_Gl.BindTexture(GL_TEXTURE_2D, TextureId(state.texture));
    }
    if (!previous || previous->blend != state.blend) ApplyBlend(state.blend);
    if (!previous || !(previous->scissor == state.scissor)) ApplyScissor(state.scissor);
    // GL takes the start as a byte offset into the index buffer: firstIndex 6 becomes 24.
    m_Gl.DrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<uintptr_t>(call.firstIndex) * sizeof(uint32_t)));
    ++m_Stats.drawCalls;
    m_Stats.triangles += static_cast<int>(call.indexCount / 3);
    previous = &state;
  }
  m_Stats.vertices += static_cast<int>(list.vertices.size());
  // Scissor and vertex array are released so that they do not clip or alter what is drawn next
  // outside this method.
  m_Gl.Disable(GL_SCISSOR_TEST);
  m_Gl.BindVertexArray(0);
  CheckErrors("draw");
}

// A window's swap submits its frame. Mesa keeps the draws into a framebuffer object queued until
// a flush, together with every vertex buffer they read (each frame's buffers are re-specified,
// so the old stores cannot be freed): an off-screen screen that is never read back grew by the
// size of a frame's buffers every frame, about 0.3 MB in the sandbox.
void GLDevice::EndFrame() {
  if (m_OffscreenScreen) m_Gl.Flush();
}

Image GLDevice::ReadPixels(RenderTargetHandle handle) {
  const RenderTargetHandle restore = m_CurrentTarget;
  BindTarget(handle);
  // Read after binding, so a handle that fell back to the screen gets an image of the screen's
  // size.
  const glm::ivec2 size = TargetSize(m_CurrentTarget);
  Image image(size.x, size.y);
  m_Gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  m_Gl.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  // GL returns the bottom row first; flipped, the image has its top row first, as Upload expects.
  image.FlipRows();
  BindTarget(restore);
  CheckErrors("read-back");
  return image;
}

}  // namespace platform
