/// @file PowerUpSpots: one power-up slot of a chunk, a kind and the places it may appear.
#pragma once

#include "level/powerups/EPowerUpType.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class FieldList;
}

/// A power-up slot: the kind it spawns and its candidate places, in the chunk's local space.
struct PowerUpSpots {
  EPowerUpType m_PowerUpType = EPowerUpType::MORE_NODES;
  std::vector<glm::vec2> m_Positions;

  void DescribeFields(platform::FieldList& fields);
};
