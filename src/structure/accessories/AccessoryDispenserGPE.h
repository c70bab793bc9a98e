/// @file AccessoryDispenserGPE: a snap area that gives accessories to the node it catches.
#pragma once

#include "structure/accessories/AccessoryStock.h"
#include "structure/accessories/GPESnap.h"

/// Shows its stock like the dispenser dragged nodes reach, but gives it to a placed, linked
/// node that enters its catch area; it switches off once it has given its maximum. The refill
/// runs while the area is on (the area switches itself off at its first catch).
class AccessoryDispenserGPE : public GPESnap, public AccessoryStock {
 public:
  void OnValidate() override;
  void Start() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// The area switches off and fires its effect, then the node takes every accessory left.
  void ApplyBall(Ball& ball) override;
};
