/// @file Fresh scene, screen and UI globals per test, and builders for canvases and elements.
#pragma once

#include "platform/engine/Engine.h"
#include "support/InjectedInputStage.h"
#include "platform/engine/FrameStage.h"
#include "platform/input/InputSystem.h"
#include "platform/render/device/NullDevice.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/UIResources.h"
#include "platform/ui/UIStage.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/UIScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::ui::testing {

/// Each test starts with no objects, a 540 x 960 screen with no insets, stand-in faces and no
/// textures. An engine with an input frame stage and the UI stage (on a null device, rendering
/// off) runs whole frames; pointer helpers inject input into it.
class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void ResetAll();

  /// Frames of `delta` real seconds.
  void RunFrames(int count, float delta = 1.0f / 60.0f);
  /// Pointer 0 pressed, moved or released at a canvas point (canvas units = pixels, y up),
  /// then one frame.
  void Pointer(PointerAction action, glm::vec2 canvasPoint);
  /// Press and release at a point, one frame each.
  void Tap(glm::vec2 canvasPoint);
  /// Press at `from`, move to `to` over `steps` frames, release there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps);

  /// A root canvas; with a reference resolution, a CanvasScaler too.
  static Canvas* MakeCanvas(const std::string& name, int sortOrder = 0,
                            glm::vec2 reference = glm::vec2(0.0f), float match = 0.0f);
  /// A child element pinned at `anchor` with its pivot at `pivot`.
  static RectTransform* MakeElement(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
  template <class C>
  static RectTransform* MakeElement(C& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    return MakeElement(parent.gameObject(), name, anchor, pivot, position, size);
  }
  /// A child element covering its parent.
  static RectTransform* MakeFill(SceneObject& parent, const std::string& name);
  template <class C>
  static RectTransform* MakeFill(C& parent, const std::string& name) {
    return MakeFill(parent.gameObject(), name);
  }

  /// One input frame on `input`: pointer 0 pressed, moved or released at a screen point
  /// (pixels, y down). Each call is one frame.
  static void PointerFrame(InputSystem& input, PointerAction action, ScreenPoint point);

  NullDevice m_Device;
  InputSystem m_Input;
  platform::testing::InjectedInputStage m_InputFrames{m_Input};
  std::unique_ptr<UIStage> m_Stage;
  Engine m_Engine;
};

/// The nearest-float string of a rectangle for failure messages.
std::string Describe(const UIRect& rect);

}  // namespace platform::ui::testing
