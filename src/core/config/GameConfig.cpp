/*
 * Converts heights between world units and displayed metres, and checks and prepares the loaded
 * configuration. DescribeFields binds the stored fields, OnValidate logs bad content and swaps an
 * unusable curve for a straight line, and Initialize then builds the inverse curve and fills the
 * bands' draw bags. FromUnitToMeter reads the authored curve directly, while FromMeterToUnit and
 * GetMaxHeightPos read its mirror and build it on demand if Initialize has not run. Past the last
 * key both directions switch from the curve to one linear rule and its algebraic inverse.
 */
#include "core/config/GameConfig.h"

#include "core/zoning/SkyZoningObject.h"

#include "platform/scene/CurveField.h"
#include "platform/scene/ColorField.h"
#include "platform/assets/AssetField.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The extension past the last key, as authored: v + (10v - v) * x / (10v).
float ExtendBeyond(float lastValue, float x) {
  // With v = 0 the general form would divide 0 by 0 and give NaN; 0.9·x is what v + 0.9·x leaves
  // there.
  if (lastValue == 0.0f) return 0.9f * x;  // invalid content (logged on load): stay finite
  return lastValue + (10.0f * lastValue - lastValue) * x / (10.0f * lastValue);
}

// Solves ExtendBeyond(lastValue, x) = y for x.
float InverseOfExtension(float lastValue, float y) {
  if (lastValue == 0.0f) return y / 0.9f;
  // Undoes the forward rule: for v = 100, y = 199 gives 99 · 1000 / 900 = 110, and
  // ExtendBeyond(100, 110) is 199 again.
  return (y - lastValue) * (10.0f * lastValue) / (10.0f * lastValue - lastValue);
}

bool IsStrictlyIncreasing(const platform::AnimationCurve& curve) {
  const auto& keys = curve.keys();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The negated test also rejects a NaN value, which a plain <= would let through. Equal
    // neighbours fail too, since one metre value would then stand for two heights.
    if (!(keys[i].value > keys[i - 1].value)) return false;
  }
  return !keys.empty();
}

}  // namespace

void GameConfig::DescribeFields(platform::FieldList& fields) {
  // The sky bands' templates carry SkyZoningObject: it must be known before they are read.
  SkyZoningObject::EnsureRegistered();
  // m_MeterToUnitCurve is not listed, because it is derived from m_UnitToMeterCurve.
  fields.Add("m_SuccessViewShowDelay", m_SuccessViewShowDelay);
  fields.Add("m_UnitToMeterCurve", m_UnitToMeterCurve);
  fields.Add("m_SkyZoningConfig", m_SkyZoningConfig);
  fields.Add("m_EndingLayers", m_EndingLayers);
  fields.Add("m_Landmarks", m_Landmarks);
  fields.Add("m_UpdateCurrency", m_UpdateCurrency);
  fields.Add("m_AllowSilhouette", m_AllowSilhouette);
  fields.Add("m_ForceLandmarkUnlock", m_ForceLandmarkUnlock);
}

void GameConfig::OnValidate() {
  if (!IsStrictlyIncreasing(m_UnitToMeterCurve)) {
    platform::Log::Error(
        "{}: field 'm_UnitToMeterCurve' must have keys with strictly increasing metres so that "
        "it can be inverted; using a 1:1 line from 0 to 100 units",
        GetPath());
    // Replacing the curve here, before Initialize mirrors it, keeps both directions on the same
    // line.
    m_UnitToMeterCurve = platform::AnimationCurve::Linear(0, 0, 100, 100);
  } else if (m_UnitToMeterCurve.keys().back().value == 0.0f) {
    platform::Log::Error("{}: field 'm_UnitToMeterCurve' ends at 0 m; heights beyond it are not valid",
                         GetPath());
  }
  // Landmarks out of order are only reported and keep their places; equal heights pass.
  for (std::size_t i = 1; i < m_Landmarks.size(); ++i) {
    if (m_Landmarks[i].Height < m_Landmarks[i - 1].Height) {
      platform::Log::Error("{}: field 'm_Landmarks[{}]' ({}) is lower than the landmark before it",
                           GetPath(), i, m_Landmarks[i].ID);
    }
  }
  for (std::size_t i = 0; i < m_EndingLayers.size(); ++i) {
    if (m_EndingLayers[i].skyObjects.empty()) {
      platform::Log::Error("{}: field 'm_EndingLayers[{}].skyObjects' is empty; the band '{}' needs "
                           "at least one sky object",
                           GetPath(), i, m_EndingLayers[i].name);
    }
  }
}

void GameConfig::Initialize() {
  GenerateInverseCurve();
  for (EndingLayer& layer : m_EndingLayers) layer.Initialize();
}

// Mirroring relies on strictly increasing metres, because they become the key times of the new
// curve. A key at 10 units and 25 m with slope 2 becomes time 25, value 10, slope 0.5. Call this
// again whenever m_UnitToMeterCurve changes, as EnsureInverseCurve rebuilds only an empty inverse.
void GameConfig::GenerateInverseCurve() {
  std::vector<platform::Keyframe> keys;
  keys.reserve(m_UnitToMeterCurve.keys().size());
  // The reciprocal of a slope is the slope of the mirrored curve; 1/0 gives an infinite slope.
  for (const platform::Keyframe& key : m_UnitToMeterCurve.keys()) {
    platform::Keyframe mirrored(key.value, key.time);
    if (key.inTangent < 0.0f) {
      mirrored.inTangent = 1.0f / key.outTangent;
      mirrored.outTangent = 1.0f / key.inTangent;
    } else {
      mirrored.inTangent = 1.0f / key.inTangent;
      mirrored.outTangent = 1.0f / key.outTangent;
    }
    keys.push_back(mirrored);
  }
  m_MeterToUnitCurve = platform::AnimationCurve(std::move(keys));
}

float GameConfig::FromUnitToMeter(float unit) const {
  const auto& keys = m_UnitToMeterCurve.keys();
  if (keys.empty()) return unit;
  const platform::Keyframe& last = keys.back();
  // The last key itself still belongs to the curve. With the default 0 to 100 line, 100 units give
  // 100 m, while 110 units give 100 + 0.9 · 110 = 199 m.
  if (unit <= last.time) return m_UnitToMeterCurve.Evaluate(unit);
  return ExtendBeyond(last.value, unit);
}

float GameConfig::FromMeterToUnit(float meter) {
  EnsureInverseCurve();
  const auto& keys = m_MeterToUnitCurve.keys();
  if (keys.empty()) return meter;
  const platform::Keyframe& last = keys.back();  // (last metres, last units)
  if (meter <= last.time) return m_MeterToUnitCurve.Evaluate(meter);
  // Past the curve the forward rule jumps from v to v + 0.9·T at T units; metres in that gap
  // are first reached just above T.
  const float lastUnits = last.value;
  const float inverse = InverseOfExtension(last.time, meter);
  if (inverse > lastUnits) return inverse;
  return std::nextafter(lastUnits, std::numeric_limits<float>::infinity());
}

float GameConfig::GetMaxHeightPos() {
  EnsureInverseCurve();
  const auto& keys = m_MeterToUnitCurve.keys();
  // The mirrored key holds units as its value, so the last value is the end time of the authored
  // curve.
  return keys.empty() ? 0.0f : keys.back().value;
}

float GameConfig::GetHeightWithNormalizedValue(float resolution) const {
  const auto& keys = m_UnitToMeterCurve.keys();
  if (keys.empty()) return 0.0f;
  // The bottom is the curve at 0 units, not its first key. For a curve from 0 to 200 m, 0.25 gives
  // 50 m and 1.5 is clamped to 200 m.
  const float bottom = m_UnitToMeterCurve.Evaluate(0.0f);
  const float top = keys.back().value;
  return bottom + platform::Mathf::Clamp01(resolution) * (top - bottom);
}

void GameConfig::RecomputeEndingLayerHeights() {
  for (EndingLayer& layer : m_EndingLayers) {
    layer.minHeightMeter = GetHeightWithNormalizedValue(layer.minHeightResolution);
    layer.maxHeightMeter = GetHeightWithNormalizedValue(layer.maxHeightResolution);
  }
}

void GameConfig::EnsureInverseCurve() {
  // Does nothing when the inverse exists or when there is no curve to mirror; in the latter case
  // the callers fall back on their empty-key results.
  if (!m_MeterToUnitCurve.keys().empty() || m_UnitToMeterCurve.keys().empty()) return;
  platform::Log::Warning("{}: metres converted before Initialize; building the inverse curve now",
                         GetPath().empty() ? std::string("GameConfig") : GetPath());
  GenerateInverseCurve();
}
