/// @file Plays a punch or shake path on top of the value its target had at start.
#pragma once

#include "platform/tween/TweenPlugin.h"
#include "platform/tween/shortcuts/VibrationPath.h"

#include <functional>
#include <utility>

namespace platform {

/// Reads the rest value (`Rest`: a position, a scale, a rotation) when the tween starts, then
/// hands the writer that rest value and the path's offset each frame. At the end the offset is
/// zero, so the target is back at rest.
template <class Rest>
class VibrationPlugin : public TweenPlugin {
 public:
  VibrationPlugin(VibrationPath path, std::function<Rest()> read,
                  std::function<void(const Rest&, glm::vec3)> write)
      : m_Path(std::move(path)), m_Read(std::move(read)), m_Write(std::move(write)) {}

  void Startup(bool) override { m_Rest = m_Read(); }
  void Apply(float progress, int) override { m_Write(m_Rest, m_Path.Evaluate(progress)); }

 private:
  VibrationPath m_Path;
  std::function<Rest()> m_Read;
  std::function<void(const Rest&, glm::vec3)> m_Write;
  Rest m_Rest{};
};

}  // namespace platform
