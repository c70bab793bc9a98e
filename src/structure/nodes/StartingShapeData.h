/// @file StartingShapeData: an authored group of nodes built together (a shape).
#pragma once

#include "platform/assets/DataAsset.h"
#include "structure/nodes/BallData.h"

#include <vector>

/// The nodes of a shape, relative to its origin, in the order the node manager builds them. A
/// file whose list is absent or empty gets the default square.
class StartingShapeData : public platform::DataAsset {
 public:
  /// Side of the default square, in units.
  static constexpr float c_SquareSize = 2.0f;

  void DescribeFields(platform::FieldList& fields) override;
  /// Fills an empty list with the default square: (-1, -1), (-1, 1), (1, 1), (1, -1), none fixed.
  void OnValidate() override;

  std::vector<BallData> m_Balls;
};
