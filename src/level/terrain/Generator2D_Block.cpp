/// @file Block outlines: four sides, each straight or wandering in its band.
#include "level/terrain/Generator2D_Block.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

// Builds a closed outline around the shape's centre, clockwise from the upper-left corner, and
// hands it to the base class to become a shape. The margins fix each side's line and its band; a
// marked side is then walked point by point with random offsets held inside that band. The sides
// draw from platform::Random in turn, so an extra draw on one shifts the noise of those after it.
REGISTER_COMPONENT(Generator2D_Block);

namespace {

/// Noise points one side may get: a tiny spacing on a long side would otherwise fill memory.
constexpr int c_BlockMaxSidePoints = 2048;

/// One side of the block: where it starts and ends, which axis it runs along and its band.
struct BlockSide {
  glm::vec2 start;
  glm::vec2 end;
  bool horizontal;
  float bandMin;
  float bandMax;
  bool noisy;
};

}  // namespace

void Generator2D_Block::DescribeFields(platform::FieldList& fields) {
  Generator2D::DescribeFields(fields);
  fields.Add("m_Modifiers", m_Modifiers);
  fields.Add("m_Margin", m_Margin);
  fields.Add("m_SlopeSwitchProba", m_SlopeSwitchProba);
  fields.Add("m_MinMaxSlope", m_MinMaxSlope);
  fields.Add("m_PointOffset", m_PointOffset);
}

// Only negative margins can enlarge the size, since they push a band outwards: width 10 with left
// -1 and right -2 gives 13, while positive margins leave it at 10.
glm::vec2 Generator2D_Block::GetSize() {
  return {std::max(m_Size.x, m_Size.x - m_Margin.x - m_Margin.y),
          std::max(m_Size.y, m_Size.y - m_Margin.z - m_Margin.w)};
}

// The base call removes the old shapes, so it has to come before AddShape or the new shape would
// go too.
void Generator2D_Block::Generate() {
  Generator2D::Generate();
  const std::vector<glm::vec2> outline = BuildOutline();
  const glm::vec3 position = transform().position();
  AddShape({position.x, position.y}, outline);
}

std::vector<glm::vec2> Generator2D_Block::BuildOutline() const {
  const float a = m_Size.x * 0.5f;
  const float b = m_Size.y * 0.5f;
  const float marginLeft = m_Margin.x, marginRight = m_Margin.y;
  const float marginTop = m_Margin.z, marginBottom = m_Margin.w;
  // Corners sit in the middle of the bands, so a walk has half a margin of room each way: height 4
  // with a top margin of 1 gives top = 1.5 in a band from 1 to 2.
  const float left = -a + marginLeft * 0.5f;
  const float right = a - marginRight * 0.5f;
  const float top = b - marginTop * 0.5f;
  const float bottom = -b + marginBottom * 0.5f;
  const auto band = [](float x, float y) { return std::pair{std::min(x, y), std::max(x, y)}; };
  const auto [topMin, topMax] = band(b - marginTop, b);
  const auto [rightMin, rightMax] = band(a - marginRight, a);
  const auto [bottomMin, bottomMax] = band(-b, -b + marginBottom);
  const auto [leftMin, leftMax] = band(-a, -a + marginLeft);
  const BlockSide sides[] = {
      {{left, top}, {right, top}, true, topMin, topMax, (m_Modifiers & Top) != 0},
      {{right, top}, {right, bottom}, false, rightMin, rightMax, (m_Modifiers & Right) != 0},
      {{right, bottom}, {left, bottom}, true, bottomMin, bottomMax, (m_Modifiers & Bottom) != 0},
      {{left, bottom}, {left, top}, false, leftMin, leftMax, (m_Modifiers & Left) != 0},
  };
  // A content error: no noise rather than a walk that never ends.
  const bool spacingOk = m_PointOffset > 0.0f;
  if (!spacingOk && (m_Modifiers & (Top | Bottom | Left | Right)) != 0) {
    platform::Log::Error("{} [Generator2D_Block]: m_PointOffset {} must be above 0; its sides get "
                         "no noise",
                         gameObject().GetName(), m_PointOffset);
  }

  std::vector<glm::vec2> outline;
  for (const BlockSide& side : sides) {
    // Only the start is added: a side's end is the next side's start, and the left side ends on
    // the first point.
    outline.push_back(side.start);
    if (!side.noisy || !spacingOk) continue;
    const int along = side.horizontal ? 0 : 1;
    const int across = 1 - along;
    const float delta = side.end[along] - side.start[along];
    const float length = std::fabs(delta);
    const float step = delta >= 0.0f ? m_PointOffset : -m_PointOffset;
    bool up = platform::Random::Range(0, 2) == 0;
    float offset = 0.0f;
    float walked = 0.0f;
    // One less than the whole steps, so that no point lands on the end corner: length 10 at
    // spacing 1 gives 9 points, and at spacing 3 gives 2, at 3 and 6. A side shorter than two
    // spacings gets none.
    const int wanted = platform::Mathf::FloorToInt(length / m_PointOffset) - 1;
    const int count = std::min(wanted, c_BlockMaxSidePoints);
    if (wanted > c_BlockMaxSidePoints) {
      platform::Log::Warning("{} [Generator2D_Block]: a side of {} at m_PointOffset {} would get "
                             "{} points; using {}",
                             gameObject().GetName(), length, m_PointOffset, wanted, count);
    }
    glm::vec2 point = side.start;
    for (int k = 0; k < count; ++k) {
      walked += m_PointOffset;
      // Past 80% of the side the offset is halved at each point instead of drawn, which leads the
      // line back towards the corner's level.
      if (std::clamp(walked / length, 0.0f, 1.0f) > 0.8f) {
        offset *= 0.5f;
      } else {
        const float r = platform::Random::Range(m_MinMaxSlope.x, m_MinMaxSlope.y);
        offset += up ? r : -r;
      }
      point[along] += step;
      point[across] = side.start[across] + offset;
      // The clamp changes the point but not offset, which keeps its overshoot until later steps in
      // the turned direction work it off.
      if (point[across] > side.bandMax) {
        point[across] = side.bandMax;
        up = false;
      } else if (point[across] < side.bandMin) {
        point[across] = side.bandMin;
        up = true;
      } else if (platform::Random::Range(0, m_SlopeSwitchProba) == 0) {
        up = !up;
      }
      outline.push_back(point);
    }
  }
  return outline;
}
