/// @file Frame rate and frame times over the recent history.
#include "platform/debug/stats/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FrameStats::AddFrame(float unscaledDelta) {
  const float seconds = std::isfinite(unscaledDelta) && unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
  m_Seconds[m_Next] = seconds;
  m_Next = (m_Next + 1) % c_HistorySize;
  m_Count = std::min(m_Count + 1, c_HistorySize);
  // Keep a copy in time order, so the graph reads one plain buffer.
  const std::size_t first = (m_Next + c_HistorySize - m_Count) % c_HistorySize;
  for (std::size_t i = 0; i < m_Count; ++i) {
    m_Ordered[i] = m_Seconds[(first + i) % c_HistorySize] * 1000.0f;
  }
}

float FrameStats::AverageFps() const {
  double total = 0.0;
  for (std::size_t i = 0; i < m_Count; ++i) total += m_Seconds[i];
  return total > 0.0 ? static_cast<float>(static_cast<double>(m_Count) / total) : 0.0f;
}

float FrameStats::AverageMilliseconds() const {
  if (m_Count == 0) return 0.0f;
  double total = 0.0;
  for (std::size_t i = 0; i < m_Count; ++i) total += m_Seconds[i];
  return static_cast<float>(total * 1000.0 / static_cast<double>(m_Count));
}

float FrameStats::WorstMilliseconds() const {
  float worst = 0.0f;
  for (std::size_t i = 0; i < m_Count; ++i) worst = std::max(worst, m_Seconds[i]);
  return worst * 1000.0f;
}

}  // namespace platform
