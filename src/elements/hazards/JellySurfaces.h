/// @file JellySurfaces: freezes the nodes that touch it.
#pragma once

#include "elements/hazards/BallDetector.h"

/// A node touching the jelly is held where it is, in its frozen look.
class JellySurfaces : public BallDetector {
 public:
  void OnBallCollision(Ball& ball) override;
};
