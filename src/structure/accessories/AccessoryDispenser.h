/// @file AccessoryDispenser: gives accessories to a dragged node that reaches it.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

class Ball;
class NodeAccessory;

/// Sits on a level object whose collider is on the node manager's fixing-point layer. It shows
/// its stock as previews; the first dragged node to reach it takes every accessory left, and a
/// dispenser with a positive maximum switches off once it has given that many.
class AccessoryDispenser : public platform::Component {
 public:
  /// Previews shown by a dispenser without a limit (a negative maximum).
  static constexpr int c_UnlimitedPreviewCount = 10;

  void Start() override;
  void LateUpdate() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Gives `ball` every accessory left. Nothing when the dispenser has given its maximum, or
  /// the node is gone or already linked (only a dragged node takes accessories).
  void RequestAccessory(Ball* ball);
  int DispensedAccessoryCount() const { return static_cast<int>(m_DispensedAccessories.size()); }

  // --- Authored --------------------------------------------------------------------------------
  /// Template of a NodeAccessory.
  TemplateAsset m_AccessoryPrefab;
  /// How many accessories it gives; 0 or below has no limit on previews (10 shown below 0, none
  /// at 0) but gives nothing.
  int m_MaxQuantity = 1;

  // --- Run time --------------------------------------------------------------------------------
  /// Given and still counted.
  std::vector<platform::Ref<NodeAccessory>> m_DispensedAccessories;
  /// Shown at the dispenser.
  std::vector<platform::Ref<NodeAccessory>> m_Previews;

 private:
  /// An accessory from the template at `position`; null (logged) when the template is empty or
  /// holds none.
  NodeAccessory* MakeAccessory(glm::vec3 position) const;
  void AddPreview();
};
