/*
 * Turns a requirement into a value in two steps: GetPercent places it between the requirement
 * bounds, then GetValue shapes that share by the curve and blends the value bounds with it.
 */
#include "core/tuning/MinMaxValueBasedOnRequirement.h"

#include "platform/scene/CurveField.h"
#include "platform/scene/ColorField.h"
#include "platform/math/Mathf.h"
#include "platform/scene/FieldList.h"

void MinMaxValueBasedOnRequirement::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MinMaxValue", m_MinMaxValue);
  fields.Add("m_MinMaxRequirement", m_MinMaxRequirement);
  fields.Add("m_Curve", m_Curve);
}

float MinMaxValueBasedOnRequirement::GetPercent(float requirement) const {
  const float span = m_MinMaxRequirement.y - m_MinMaxRequirement.x;
  // Equal bounds would divide by zero: the requirement is then simply met or not.
  if (span == 0.0f) return requirement >= m_MinMaxRequirement.y ? 1.0f : 0.0f;
  // With bounds 10 and 30, a requirement of 15 gives 5 / 20 = 0.25, while 40 gives 1.5 and is held
  // at 1.
  return platform::Mathf::Clamp01((requirement - m_MinMaxRequirement.x) / span);
}

float MinMaxValueBasedOnRequirement::GetValue(float requirement) const {
  // The second clamp keeps a curve that overshoots [0, 1] from leaving the value bounds. Bounds 2
  // and 6 with a shaped share of 0.25 give 2 + 4 × 0.25 = 3.
  const float shaped = platform::Mathf::Clamp01(m_Curve.Evaluate(GetPercent(requirement)));
  return m_MinMaxValue.x + (m_MinMaxValue.y - m_MinMaxValue.x) * shaped;
}
