/// @file FireArea: sets the nodes that touch it on fire.
#pragma once

#include "elements/hazards/BallDetector.h"

/// A node touching it burns away in m_FireDuration seconds and spreads the fire m_SpreadCount
/// nodes along its links (a frozen node does not catch).
class FireArea : public BallDetector {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void OnBallCollision(Ball& ball) override;

  float m_FireDuration = 2.0f;
  int m_SpreadCount = 2;
};
