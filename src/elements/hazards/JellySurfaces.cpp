/// @file JellySurfaces: the freeze on touch.
#include "elements/hazards/JellySurfaces.h"

#include "structure/nodes/Ball.h"

void JellySurfaces::OnBallCollision(Ball& ball) {
  BallDetector::OnBallCollision(ball);
  ball.Freeze(true, true);
}
