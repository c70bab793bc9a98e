/// @file Canvas: the root of a screen-space UI tree, drawn over the world in sort order.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace platform::ui {

/// A screen-space overlay: the object carrying it (with its RectTransform) covers the whole
/// screen, in canvas units of scaleFactor() pixels each (a CanvasScaler on the same object sets
/// it from a reference resolution; without one a canvas unit is a pixel). Canvases paint in
/// ascending m_SortOrder, the later-made one on top when equal, and are hit-tested the other way
/// round. A Canvas below another canvas is part of that canvas (its sort order is not used).
class Canvas : public platform::Component {
 public:
  int m_SortOrder = 0;

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas's size in canvas units (the screen divided by the scale factor).
  glm::vec2 size() const;
  /// Changes whenever size() does.
  std::uint32_t sizeVersion() const;
  /// True unless another Canvas sits on a parent object.
  bool isRootCanvas() const;

  /// Every enabled root canvas on an active object, in painting order (bottom first).
  static std::vector<Canvas*> RootCanvases();

  void DescribeFields(platform::FieldList& fields) override;

 private:
  void Refresh() const;

  mutable std::uint32_t m_ScreenVersion = 0;
  mutable float m_Scale = 0.0f;
  mutable glm::vec2 m_Size{0.0f};
  mutable std::uint32_t m_Version = 0;
};

}  // namespace platform::ui
