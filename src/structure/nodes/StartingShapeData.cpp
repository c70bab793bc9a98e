/// @file StartingShapeData fields and its default square.
#include "structure/nodes/StartingShapeData.h"

#include "platform/scene/FieldList.h"

// Exposes the node list as a field and fills an empty one.
void StartingShapeData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_Balls", m_Balls);
}

void StartingShapeData::OnValidate() {
  if (!m_Balls.empty()) return;
  const float half = c_SquareSize * 0.5f;
  // The corners run round the square, each 2 units from the one before.
  m_Balls = {BallData(-half, -half, false), BallData(-half, half, false),
             BallData(half, half, false), BallData(half, -half, false)};
}
