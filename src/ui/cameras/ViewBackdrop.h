/// @file ViewBackdrop: a picture that always fills the main camera's view (the sky's glow).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}

class MainCamera;

/// Sits on a child of the main camera with a sprite renderer, and after every frame's updates
/// sizes the sprite to the view (times m_Overscan), so a gradient keeps its shape while the
/// camera zooms out on success.
class ViewBackdrop : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;
  void LateUpdate() override;

  /// How much larger than the view the picture is, so no edge shows during a move.
  float m_Overscan = 1.1f;

 private:
  platform::Ref<platform::SpriteRenderer> m_Renderer;
  platform::Ref<MainCamera> m_Camera;
};
