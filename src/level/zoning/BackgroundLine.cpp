/// @file BackgroundLine: the gradient's keys and the line's points.
#include "level/zoning/BackgroundLine.h"

#include "platform/log/Log.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

// Turns a list of colours into gradient keys and evenly spaced points and hands both to the line
// renderer on the same object. SetupGradient does the whole job in one call: GradientOf computes
// the keys, the members keep the results, and Line supplies the renderer. Calling it again
// repaints the same line.
REGISTER_COMPONENT(BackgroundLine);

void BackgroundLine::Awake() {
  m_Renderer = GetComponent<platform::LineRenderer>();
}

void BackgroundLine::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_PointCount", m_PointCount);
}

// Looks the renderer up again while the reference is empty, so SetupGradient also works before
// Awake has run; null when the object has none.
platform::LineRenderer* BackgroundLine::Line() {
  if (!m_Renderer) m_Renderer = GetComponent<platform::LineRenderer>();
  return m_Renderer.Get();
}

platform::ColorGradient BackgroundLine::GradientOf(const std::vector<platform::Color>& colors) {
  std::vector<platform::GradientKey> keys;
  std::vector<platform::GradientAlphaKey> alpha;
  const std::size_t n = colors.size();
  // One colour has no span to spread over: it holds from 0 to 1 (i / (n - 1) would be 0 / 0).
  if (n == 1) {
    keys = {{0.0f, colors[0]}, {1.0f, colors[0]}};
    alpha = {{0.0f, colors[0].a}, {1.0f, colors[0].a}};
  } else {
    // The keys run from exactly 0 to exactly 1: three colours land at 0, 0.5 and 1.
    for (std::size_t i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n - 1);
      keys.push_back({t, colors[i]});
      alpha.push_back({t, colors[i].a});
    }
  }
  return platform::ColorGradient(std::move(keys), std::move(alpha));
}

void BackgroundLine::SetupGradient(const std::vector<platform::Color>& colors, glm::vec3 from, glm::vec3 to) {
  if (colors.empty()) {
    platform::Log::Error("{} [BackgroundLine]: no colours to paint; the gradient is left as it was",
                         gameObject().GetName());
    return;
  }
  m_LineGradient = GradientOf(colors);
  m_NewGradientColors = m_LineGradient.Keys();
  m_NewGradientAlpha = m_LineGradient.AlphaKeys();
  // With two points or more, count - 1 below is never zero; three points from height 0 to 10 lie
  // at 0, 5 and 10.
  const int count = std::max(m_PointCount, 2);
  m_LinePositions.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    m_LinePositions[static_cast<std::size_t>(i)] = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1));
  }
  if (platform::LineRenderer* line = Line()) {
    // The points are world positions, so the object's own transform must not shift them.
    line->m_UseWorldSpace = true;
    line->SetColorGradient(m_LineGradient);
    line->SetPositions(m_LinePositions);
  } else {
    platform::Log::Error("{} [BackgroundLine]: no LineRenderer on the object; nothing is drawn", gameObject().GetName());
  }
}
