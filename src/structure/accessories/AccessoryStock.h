/// @file AccessoryStock: the stock both accessory dispensers share.
#pragma once

#include "core/config/TemplateAsset.h"
#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace platform {
class Component;
}

class Ball;
class NodeAccessory;

/// The stock of a dispenser: the template, the limit, what was given and what is shown. The
/// dispenser that catches dragged nodes and the one that is a snap area differ only in when they
/// give, so both keep their stock here and call these steps from their own component.
class AccessoryStock {
 public:
  /// Previews shown by a dispenser without a limit (a negative maximum).
  static constexpr int c_UnlimitedPreviewCount = 10;
  /// The highest maximum a dispenser may have: each accessory is an object, all made at once.
  static constexpr int c_MaxQuantityLimit = 100;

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

 protected:
  /// Brings an authored m_MaxQuantity above c_MaxQuantityLimit down to it, with a warning: the
  /// previews shown at Start and the accessories given in one go are one object each.
  void KeepQuantityWithinLimit(const platform::Component& dispenser);
  /// The stock shown before the first frame: the maximum, 10 without a limit, none at 0.
  void ShowPreviews(platform::Component& dispenser);
  /// Gives `ball` every accessory left, a preview going with each, and switches the dispenser's
  /// object off once it has given its maximum.
  void GiveAll(platform::Component& dispenser, Ball& ball);
  /// Drops given accessories that are gone, showing a preview again for each.
  void Refill(platform::Component& dispenser);

 private:
  /// An accessory from the template at `position`; null (logged) when the template is empty or
  /// holds none.
  NodeAccessory* MakeAccessory(const platform::Component& dispenser, glm::vec3 position) const;
  void AddPreview(platform::Component& dispenser);
};
