/// @file NodeAccessory attachment.
#include "structure/accessories/NodeAccessory.h"

#include "structure/nodes/Ball.h"

void NodeAccessory::AttachToBall(Ball& ball) {
  m_AttachedBall = &ball;
  ball.AttachAccessory(*this);
}
