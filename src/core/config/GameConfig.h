/// @file GameConfig: the global configuration, and the conversions between units and metres.
#pragma once

#include "core/config/EndingLayer.h"
#include "core/config/Landmark.h"
#include "core/config/ZoningColor.h"
#include "platform/assets/DataAsset.h"
#include "platform/math/AnimationCurve.h"

#include <memory>
#include <vector>

/// The configuration every level reads: the curve from world units to displayed metres, the sky
/// colours, the sky-object bands of the ending, the landmarks and a few switches. Loaded once at
/// start-up; only the inverse curve and the bands' draw bags change after loading.
class GameConfig : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  /// Checks the curve (increasing, not ending at 0 m) and the bands; a bad curve is replaced by
  /// a 1:1 line so every conversion still answers.
  void OnValidate() override;

  /// Builds the inverse curve, then fills every band's draw bag.
  void Initialize();
  /// Mirrors every key of the unit-to-metre curve (time and value swapped, slopes inverted).
  void GenerateInverseCurve();

  /// Metres shown for a height in units. Beyond the curve's last key (time T, value v):
  /// v + (10v − v)·x / (10v), i.e. v + 0.9·x, from x itself, not from x − T.
  float FromUnitToMeter(float unit) const;
  /// Units for a height in metres: the inverse curve up to its last key, and beyond it the exact
  /// inverse of the forward rule, so a height shown in metres is reached at the units returned.
  float FromMeterToUnit(float meter);
  /// The height in units at which the unit-to-metre curve ends: the top of the sky.
  float GetMaxHeightPos();
  /// Metres at a fraction of the curve's range: a + clamp(r, 0, 1)·(b − a), with a the curve at
  /// time 0 and b its last value.
  float GetHeightWithNormalizedValue(float resolution) const;
  /// Recomputes every band's metre heights from its fractions (authoring and debug tools only).
  void RecomputeEndingLayerHeights();

  const std::shared_ptr<ZoningColor>& CurrentSkyZoningConfig() const { return m_SkyZoningConfig; }
  std::vector<EndingLayer>& EndingLayers() { return m_EndingLayers; }
  const std::vector<Landmark>& Landmarks() const { return m_Landmarks; }
  bool IsInitialized() const { return !m_MeterToUnitCurve.keys().empty(); }

  /// Seconds before the success screen is shown.
  float m_SuccessViewShowDelay = 1.0f;
  /// Height in units (key time) to metres (key value); strictly increasing.
  platform::AnimationCurve m_UnitToMeterCurve = platform::AnimationCurve::Linear(0, 0, 100, 100);
  std::shared_ptr<ZoningColor> m_SkyZoningConfig;
  std::vector<EndingLayer> m_EndingLayers;
  std::vector<Landmark> m_Landmarks;
  /// Landmark rewards go to the coin balance, animated.
  bool m_UpdateCurrency = true;
  /// A reached landmark's picture stands as a silhouette beside the tower.
  bool m_AllowSilhouette = true;
  /// Authored but read by no operation.
  bool m_ForceLandmarkUnlock = false;
  /// Built by GenerateInverseCurve; empty until Initialize.
  platform::AnimationCurve m_MeterToUnitCurve;

 private:
  void EnsureInverseCurve();
};
