/// @file UIStage: the frame stage that runs the UI's pointer events and draws the UI over the
/// world.
#pragma once

#include "platform/engine/FrameStage.h"
#include "platform/input/InputSystem.h"
#include "platform/render/device/RenderDevice.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/texture/TextureLibrary.h"
#include "platform/ui/draw/UIRenderer.h"
#include "platform/ui/text/TextFace.h"

#include <memory>

namespace platform::ui {

/// Add it to the engine after the input stage (its PlatformEvents reads the frame's input) and
/// after the world's render stage (its Render draws on top). Each frame:
///  - PlatformEvents: the screen size from the device, the layout pass, then EventSystem::Main()
///    processes the input, so onClick handlers and EventSystem::IsPointerOverUI are settled
///    before any FixedUpdate or Update;
///  - Render: the layout pass again (Update may have changed the UI), then one draw list of
///    every canvas, drawn into the window's framebuffer without clearing it.
/// To draw as one of the render stage's overlays instead (so the debug overlay, added after it,
/// draws over the UI), turn SetDrawsInRender off and call Draw from the overlay.
/// While it lives it is what UIResources hands out: its textures and the fonts' faces.
class UIStage : public platform::FrameStage {
 public:
  /// `textures` and `fonts` may be null (white images, unmeasured-but-laid-out text).
  UIStage(platform::RenderDevice& device, platform::TextureLibrary* textures,
          platform::FontLibrary* fonts, platform::InputSystem& input);
  ~UIStage() override;
  UIStage(const UIStage&) = delete;
  UIStage& operator=(const UIStage&) = delete;

  void PlatformEvents() override;
  void Render() override;
  /// Lays out, builds and draws the UI now.
  void Draw();
  /// Whether Render draws (on by default).
  void SetDrawsInRender(bool draws) { m_DrawsInRender = draws; }

  /// Lays out and builds the frame's UI draw list without drawing it.
  const platform::DrawList& BuildDrawList();
  const platform::DrawList& LastDrawList() const { return m_List; }
  /// Graphic pieces drawn in the last frame.
  std::size_t LastDrawingCount() const { return m_Renderer.DrawingCount(); }

 private:
  void RefreshScreen();

  platform::RenderDevice& m_Device;
  platform::InputSystem& m_Input;
  platform::TextureLibrary* m_Textures;
  std::unique_ptr<TextFaces> m_Faces;
  UIRenderer m_Renderer;
  platform::DrawList m_List;
  bool m_DrawsInRender = true;
};

}  // namespace platform::ui
