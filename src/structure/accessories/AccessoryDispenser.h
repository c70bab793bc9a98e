/// @file AccessoryDispenser: gives accessories to a dragged node that reaches it.
#pragma once

#include "platform/scene/Component.h"
#include "structure/accessories/AccessoryStock.h"

class Ball;

/// Sits on a level object whose collider is on the node manager's fixing-point layer. It shows
/// its stock as previews; the first dragged node to reach it takes every accessory left, and a
/// dispenser with a positive maximum switches off once it has given that many.
class AccessoryDispenser : public platform::Component, public AccessoryStock {
 public:
  void OnValidate() override;
  void Start() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Gives `ball` every accessory left. Nothing when the dispenser has given its maximum, or
  /// the node is gone or already linked (only a dragged node takes accessories).
  void RequestAccessory(Ball* ball);
};
