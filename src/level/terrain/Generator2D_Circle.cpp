/// @file Circle outlines: a rim of points wandering in a band, closed through the centre for a
/// slice.
#include "level/terrain/Generator2D_Circle.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Generator2D_Circle);

namespace {

/// A half-angle above this is a whole disc: no end point, no centre, one step fewer.
constexpr float c_CircleFullRange = 179.0f;
/// Rim points one circle may get (a tenth of a degree apart round a whole disc).
constexpr int c_CircleMaxSteps = 3600;
/// The plain rim, without noise, of a circle whose spacing is unusable.
constexpr float c_CircleFallbackSpacing = 10.0f;

glm::vec2 CircleRimPoint(float degrees, float radius) {
  const float radians = degrees * platform::Mathf::Deg2Rad;
  return glm::vec2(std::cos(radians), -std::sin(radians)) * radius;
}

}  // namespace

void Generator2D_Circle::DescribeFields(platform::FieldList& fields) {
  Generator2D::DescribeFields(fields);
  fields.Add("m_Radius", m_Radius);
  fields.Add("m_Margin", m_Margin);
  fields.Add("m_Range", m_Range);
  fields.Add("m_SlopeSwitchProba", m_SlopeSwitchProba);
  fields.Add("m_MinMaxSlope", m_MinMaxSlope);
  fields.Add("m_PointOffset", m_PointOffset);
}

glm::vec2 Generator2D_Circle::GetSize() {
  const float outer = std::max(m_Radius, m_Radius - m_Margin);
  m_Size = glm::vec2(2.0f * outer);
  return m_Size;
}

void Generator2D_Circle::SetSize(glm::vec2 size) {
  const float s = std::max(size.x, size.y);
  m_Radius = m_Margin > 0.0f ? s * 0.5f : s * 0.5f + m_Margin;
}

void Generator2D_Circle::Generate() {
  Generator2D::Generate();
  const std::vector<glm::vec2> outline = BuildOutline();
  const glm::vec3 position = transform().position();
  AddShape({position.x, position.y}, outline);
}

std::vector<glm::vec2> Generator2D_Circle::BuildOutline() const {
  const float range = m_Range;
  const float mid = m_Radius - m_Margin * 0.5f;
  const float bandMin = std::min(m_Radius, m_Radius - m_Margin);
  const float bandMax = std::max(m_Radius, m_Radius - m_Margin);
  const bool full = range > c_CircleFullRange;
  const bool noisy = m_PointOffset > 0.0f;
  if (!noisy) {
    platform::Log::Error("{} [Generator2D_Circle]: m_PointOffset {} must be above 0; its rim is "
                         "plain, {} degrees apart",
                         gameObject().GetName(), m_PointOffset, c_CircleFallbackSpacing);
  }
  const float spacing = noisy ? m_PointOffset : c_CircleFallbackSpacing;
  const float total = 2.0f * range;

  std::vector<glm::vec2> outline;
  outline.push_back(CircleRimPoint(-range, mid));
  bool up = noisy && platform::Random::Range(0, 2) == 0;
  float offset = 0.0f;
  float angle = -range;
  float radius = mid;

  // Whole steps in the range; a remainder within c_EndEpsilon of 0 or of a whole step is a
  // rounding of a whole number of steps, whose last step is the end itself.
  int steps = platform::Mathf::FloorToInt(total / spacing);
  float remainder = total - static_cast<float>(steps) * spacing;
  if (remainder >= spacing - c_EndEpsilon) {
    ++steps;
    remainder = 0.0f;
  }
  const bool endsOnStep = std::fabs(remainder) <= c_EndEpsilon;
  if (full) --steps;
  if (steps > c_CircleMaxSteps) {
    platform::Log::Warning("{} [Generator2D_Circle]: m_PointOffset {} over a range of {} would "
                           "make {} rim points; using {}",
                           gameObject().GetName(), spacing, range, steps, c_CircleMaxSteps);
    steps = c_CircleMaxSteps;
  }
  for (int k = 0; k < steps; ++k) {
    angle += spacing;
    if (noisy) {
      const float r = platform::Random::Range(m_MinMaxSlope.x, m_MinMaxSlope.y);
      offset += up ? r : -r;
      if (std::clamp((angle + range) / total, 0.0f, 1.0f) > 0.8f) offset *= 0.5f;
    }
    radius = mid + offset;
    if (!noisy) {
      // The plain rim of a content error: no draws.
    } else if (radius > bandMax) {
      radius = bandMax;
      up = false;
    } else if (radius < bandMin) {
      radius = bandMin;
      up = true;
    } else if (platform::Random::Range(0, m_SlopeSwitchProba) == 0) {
      up = !up;
    }
    outline.push_back(CircleRimPoint(angle, radius));
  }
  if (!full) {
    if (!endsOnStep) outline.push_back(CircleRimPoint(range, radius));
    outline.push_back({0.0f, 0.0f});
  }
  return outline;
}
