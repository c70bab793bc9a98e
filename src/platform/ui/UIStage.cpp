/// @file The UI's frame stage.
#include "platform/ui/UIStage.h"

#include "platform/ui/UIComponents.h"
#include "platform/ui/UIResources.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/UILayout.h"
#include "platform/ui/layout/UIScreen.h"
#include "platform/ui/text/FontFaces.h"

namespace platform::ui {

// Connects the UI to the frame: construction publishes the textures and faces through UIResources,
// PlatformEvents feeds input to the event system, and Render draws. Drawing refreshes the screen
// size, runs layout, then rebuilds m_List, in that order because the list is built from laid-out
// elements.
UIStage::UIStage(RenderDevice& device, TextureLibrary* textures, FontLibrary* fonts,
                 InputSystem& input)
    : m_Device(device), m_Input(input), m_Textures(textures) {
  RegisterUIComponents();
  if (fonts != nullptr) m_Faces = std::make_unique<FontFaces>(*fonts);
  UIResources::SetTextures(m_Textures);
  UIResources::SetFaces(m_Faces.get());
}

UIStage::~UIStage() {
  if (UIResources::Textures() == m_Textures) UIResources::SetTextures(nullptr);
  // m_Faces is destroyed right after this body, so the shared pointer must be cleared first. Faces
  // set since by someone else are left in place.
  if (m_Faces != nullptr && &UIResources::Faces() == m_Faces.get()) UIResources::SetFaces(nullptr);
}

void UIStage::RefreshScreen() {
  UIScreen::SetPixelSize(m_Device.TargetSize({}));
}

void UIStage::PlatformEvents() {
  RefreshScreen();
  EventSystem::Main().Process(m_Input);
}

const DrawList& UIStage::BuildDrawList() {
  RefreshScreen();
  UILayout::Run();
  m_Renderer.Build(m_List, UIScreen::PixelSize());
  return m_List;
}

void UIStage::Render() {
  if (m_DrawsInRender) Draw();
}

void UIStage::Draw() {
  BuildDrawList();
  // An empty list begins no pass.
  if (m_List.calls.empty()) return;
  PassDesc pass;  // the window, whole, not cleared: the UI goes over the world
  m_Device.BeginPass(pass);
  m_Device.Draw(m_List);
}

}  // namespace platform::ui
