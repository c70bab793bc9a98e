/// @file ScreenPass: a full-screen material pass that lives on an object, such as the darkness.
#pragma once

#include "platform/render/device/RenderTypes.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Camera;

/// A material drawn over the whole screen after the screen's cameras and the stage's own post
/// passes, while the component is enabled on an active object: switching it switches the pass.
/// With a mask camera, that camera's picture is bound to the shader's second sampler (unit 1)
/// when the pass is drawn, which is the first moment it exists in a frame: a camera's target is
/// made, and remade after a resize, by the render stage as it draws.
class ScreenPass : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldList& fields) override;

  /// Every enabled pass on an active object, in drawing order (m_Order, then creation).
  static std::vector<ScreenPass*> Active();

  /// Null: the stage's default darkness.
  std::shared_ptr<Material> m_Material;
  /// Empty: no mask (the second sampler reads white).
  Ref<Camera> m_MaskCamera;
  BlendMode m_Blend = BlendMode::ALPHA;
  /// Lower draws first.
  int m_Order = 0;

  /// The mask problem last reported, so each is logged once; not saved.
  std::string m_Reported;

 private:
  static inline std::vector<ScreenPass*> s_Active;
};

}  // namespace platform
