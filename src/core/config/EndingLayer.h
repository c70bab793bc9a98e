/// @file EndingLayer: one vertical band of sky objects above the level, with its draw bag.
#pragma once

#include "core/config/TemplateAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class FieldList;
class SceneObject;
}  // namespace platform

/// A band of the sky between two heights, filled with copies of its sky objects. Draws come from
/// a bag, so every sky object of the band is used once before any is used again.
struct EndingLayer {
  std::string name;
  /// Bottom and top of the band as fractions of the unit-to-metre curve's range.
  float minHeightResolution = 0.0f;
  float maxHeightResolution = 1.0f;
  /// The same in metres, derived from the fractions when the configuration is authored.
  float minHeightMeter = 0.0f;
  float maxHeightMeter = 0.0f;
  /// Vertical gap, in units, between two sky objects of the band.
  float chunkMargin = 0.0f;
  std::vector<TemplateAsset> skyObjects;
  /// The draw bag; filled by Initialize, not stored.
  std::vector<TemplateAsset> remainingSkyObjects;

  void DescribeFields(platform::FieldList& fields);

  /// Fills the draw bag with every sky object.
  void Initialize();
  /// A random sky object not drawn since the bag was last refilled; refills the bag when it
  /// empties. Nullptr (logged) when the band has no sky objects.
  std::shared_ptr<platform::SceneObject> GetRandomAvailableSkyObject();
  /// A uniform draw from every sky object; nullptr (logged) when there are none.
  std::shared_ptr<platform::SceneObject> GetRandomSkyObject() const;
};
