/// @file StepSamples: per-step times of a world, taken in blocks, reported as a median.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// Step times of one world, taken in blocks so each world runs with its own data in the caches,
/// as the game's one world does. The median is what is reported: other programs on the machine
/// make some steps slow, and the median does not move with them.
class StepSamples {
 public:
  static constexpr int c_DefaultBlock = 25;

  /// Steps `world` (anything with Step()) `steps` times; returns the block's mean step time in
  /// seconds.
  template <class World>
  double Block(World& world, int steps = c_DefaultBlock) {
    double total = 0.0;
    for (int i = 0; i < steps; ++i) {
      const auto start = std::chrono::steady_clock::now();
      world.Step();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      m_Seconds.push_back(seconds);
      total += seconds;
    }
    return steps > 0 ? total / steps : 0.0;
  }

  double MedianMs() {
    if (m_Seconds.empty()) return 0.0;
    std::nth_element(m_Seconds.begin(), m_Seconds.begin() + m_Seconds.size() / 2, m_Seconds.end());
    return 1000.0 * m_Seconds[m_Seconds.size() / 2];
  }

 private:
  std::vector<double> m_Seconds;
};
