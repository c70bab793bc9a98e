/// @file FrameStats: the recent frame times behind the overlay's frame rate and graph.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

/// The last c_HistorySize unscaled frame deltas, oldest first.
class FrameStats {
 public:
  static constexpr std::size_t c_HistorySize = 120;

  /// Adds one frame's real duration in seconds; non-finite or negative values count as 0.
  void AddFrame(float unscaledDelta);
  /// Frames per second over the kept history (frames / their total time); 0 before any time.
  float AverageFps() const;
  /// Mean frame time in milliseconds; 0 with no frames.
  float AverageMilliseconds() const;
  /// Longest kept frame in milliseconds.
  float WorstMilliseconds() const;
  std::size_t Count() const { return m_Count; }
  /// Frame times in milliseconds, oldest first, in a buffer of Count() values (for a graph).
  const float* Milliseconds() const { return m_Ordered.data(); }

 private:
  std::array<float, c_HistorySize> m_Seconds{};
  std::array<float, c_HistorySize> m_Ordered{};
  std::size_t m_Next = 0;
  std::size_t m_Count = 0;
};

}  // namespace platform
