/// @file Image: a UI picture from the texture library, plain, 9-sliced or partly filled.
#pragma once

#include "platform/scene/FieldTraits.h"
#include "platform/ui/draw/Graphic.h"

#include <string>
#include <utility>

namespace platform::ui {

/// Draws the named picture of the texture library ("" draws plain white) over its rectangle,
/// tinted by its colour.
///  - SIMPLE stretches the picture (or fits it, keeping its proportions, with m_PreserveAspect);
///  - SLICED keeps the picture's 9-slice corners (rounded boxes) at their size, scaled by
///    1 / m_PixelsPerUnitMultiplier, and stretches the edges and middle;
///  - FILLED shows m_FillAmount (0..1) of it: horizontally from the left (origin 0) or right
///    (1), vertically from the bottom (0) or top (1), or radially around the centre starting at
///    the bottom (0), right (1), top (2) or left (3), clockwise or not.
class Image : public Graphic {
 public:
  enum class Type { SIMPLE, SLICED, FILLED };
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };

  std::string m_Sprite;
  Type m_Type = Type::SIMPLE;
  bool m_PreserveAspect = false;
  float m_PixelsPerUnitMultiplier = 1.0f;
  FillMethod m_FillMethod = FillMethod::HORIZONTAL;
  int m_FillOrigin = 0;
  float m_FillAmount = 1.0f;
  bool m_FillClockwise = true;

  /// Sizes the rectangle to the picture's pixels (1 canvas unit per pixel).
  void SetNativeSize();

  void Populate(UIMesh& mesh, const UIDrawContext& context) override;
  void DescribeFields(platform::FieldList& fields) override;
};

}  // namespace platform::ui

template <>
struct platform::EnumNames<platform::ui::Image::Type> {
  using E = platform::ui::Image::Type;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::SIMPLE, "SIMPLE"}, {E::SLICED, "SLICED"}, {E::FILLED, "FILLED"}};
};

template <>
struct platform::EnumNames<platform::ui::Image::FillMethod> {
  using E = platform::ui::Image::FillMethod;
  static constexpr std::pair<E, const char*> c_Values[] = {
      {E::HORIZONTAL, "HORIZONTAL"}, {E::VERTICAL, "VERTICAL"}, {E::RADIAL_360, "RADIAL_360"}};
};
