/// @file StructureParams: the tuning of the structure the node manager reads.
#pragma once

#include "platform/assets/DataAsset.h"

/// Link previews, preview reach, fixing-point snap range and the workers' arrival distance.
/// The link search itself uses fixed constants equal to these defaults.
class StructureParams : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Negative distances and counts are content errors: logged and replaced by the defaults; a
  /// link count above c_MaxLinkCountLimit is logged and brought down to it.
  void OnValidate() override;

  /// The most link previews a node manager makes (one object each) and updates every frame of a
  /// drag; the link search itself finds at most 5 candidates.
  static constexpr int c_MaxLinkCountLimit = 32;

  /// Link previews created and updated while a node is dragged.
  int m_MaxLinkCount = 5;
  /// Degrees; read by no operation.
  float m_DetectionAngleRange = 22.5f;
  /// Units; squared, the distance under which a worker has arrived.
  float m_MinDistance = 1.0f;
  /// Units; squared, the longest link previewed while dragging.
  float m_MaxDistance = 4.5f;
  /// Units; radius in which a dragged node finds a fixing point or dispenser.
  float m_FixPointDetectionRange = 0.75f;
  /// Units; read by no operation.
  float m_MaxDistanceMargin = 2.0f;

 private:
  void KeepLinkCountWithinLimit();
};
