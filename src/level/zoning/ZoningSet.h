/// @file ZoningSet: one visual theme of a level, the looks of its terrain and its colours.
#pragma once

#include "core/config/ZoningColor.h"

#include <memory>

namespace platform {
class SplineShapeProfile;
}

/// A level's theme: the background colours bottom to top (from ZoningColor), the look of the
/// procedural platforms and of the level's first terrain piece, and the look of the authored
/// terrain and chunks.
class ZoningSet : public ZoningColor {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Logs a missing look: pieces given none keep their own.
  void OnValidate() override;

  std::shared_ptr<platform::SplineShapeProfile> m_ProceduralSpriteshape;
  std::shared_ptr<platform::SplineShapeProfile> m_ManualSpriteshape;
};
