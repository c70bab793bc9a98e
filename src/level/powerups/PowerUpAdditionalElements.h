/// @file PowerUpAdditionalElements: a chunk's extra scenery for one kind of special power-up.
#pragma once

#include "level/powerups/EPowerUpType.h"
#include "platform/scene/Component.h"

/// Marks an object of a chunk (a rail, a cage, a sign) that belongs with one kind of special
/// power-up. Authored inactive; the chunk switches it on when it spawns that kind.
class PowerUpAdditionalElements : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  EPowerUpType m_PowerUpType = EPowerUpType::BOMB;
};
