/// @file MainMenuCamera: the passive camera of the main menu's background.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "level/zoning/ZoningView.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

/// Exposes its camera, which the background set-up reads, and clears to the top colour of the
/// current level's sky; it never moves on its own.
class MainMenuCamera : public SingletonMB<MainMenuCamera>, public ZoningMenuBackground {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  platform::Camera* Camera() const { return m_Cam.Get(); }

  /// The camera it exposes (authored; its own object's camera when left empty).
  platform::Ref<platform::Camera> m_Cam;

  void Awake() override;
  /// ZoningMenuBackground: the camera's background colour.
  void SetZoningBackground(platform::Color color) override;
};
