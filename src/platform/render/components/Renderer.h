/// @file The base of every component that draws into the world: sorting and the list of what
/// is currently visible.
#pragma once

#include "platform/render/components/RenderContext.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {

/// Draws itself when enabled on an active object. Painted by sorting layer, then order in layer,
/// then distance from the camera; equal keys paint in creation order.
class Renderer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Derived types call this first, then add their own fields.
  void DescribeFields(FieldList& fields) override;

  /// Adds this renderer's geometry for one camera.
  virtual void Submit(RenderContext& context) = 0;

  /// Every renderer enabled on an active object, in creation order.
  static const std::vector<Renderer*>& Visible() { return s_Visible; }

  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;

 private:
  static inline std::vector<Renderer*> s_Visible;
};

}  // namespace platform
