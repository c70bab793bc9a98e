/// @file ZoningView: what the zoning asks of the cameras that show the level and the menu.
#pragma once

#include "platform/math/Color.h"

/// Implemented by the camera that follows the level: the background reaches a view's height
/// beyond the level's ends (half the view plus the zoom-out margin) so no edge ever shows. The
/// camera lives in a folder above the level; without one the margins are 0.
class ZoningView {
 public:
  virtual ~ZoningView() = default;
  /// Half the view's height, in world units.
  virtual float ZoningHalfHeight() const = 0;
  /// What the success pull-back adds to the view's size.
  virtual float ZoningZoomOutMargin() const = 0;
};

/// Implemented by the main menu's camera: its background takes the top colour of the sky.
class ZoningMenuBackground {
 public:
  virtual ~ZoningMenuBackground() = default;
  virtual void SetZoningBackground(platform::Color color) = 0;
};
