/// @file FireArea: the fire it lights.
#include "elements/hazards/FireArea.h"

#include "platform/scene/FieldList.h"
#include "structure/nodes/Ball.h"

// Sets a node alight on contact, after the base handler has raised OnCollision, so listeners hear
// of the touch before SetOnFire runs.
void FireArea::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_FireDuration", m_FireDuration);
  fields.Add("m_SpreadCount", m_SpreadCount);
}

void FireArea::OnBallCollision(Ball& ball) {
  BallDetector::OnBallCollision(ball);
  ball.SetOnFire(m_FireDuration, m_SpreadCount);
}
