/*
 * Measures the launch once, at the first frame that finds the game in the main menu, and logs the
 * time and memory use. AfterFrame is polled and returns early until then.
 */
#include "StartupReport.h"

#include "core/phases/FSMManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <fstream>
#include <string>

namespace app {
namespace {

// Set during static initialisation, so it leaves out the time the system took to load the
// executable.
const std::chrono::steady_clock::time_point s_ProcessStart = std::chrono::steady_clock::now();

// Resident and peak resident memory in MB, from the kernel's own account; -1 where there is none.
struct Resident {
  double now = -1.0;
  double peak = -1.0;
};

Resident ReadResident() {
  Resident resident;
#if defined(__linux__)
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // Reads the number after the colon; the conversion skips blanks and stops at the unit, so
    // "VmRSS: 204800 kB" gives 200 MB.
    const auto kilobytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024.0; };
    if (line.rfind("VmRSS:", 0) == 0) resident.now = kilobytes();
    if (line.rfind("VmHWM:", 0) == 0) resident.peak = kilobytes();
  }
#endif
  return resident;
}

}  // namespace

std::chrono::steady_clock::time_point StartupReport::ProcessStart() {
  return s_ProcessStart;
}

void StartupReport::AfterFrame() {
  if (m_Reported) return;
  const FSMManager* phases = FSMManager::Instance();
  // Without a manager, or in another phase, nothing is marked as reported, so the next frame
  // checks again.
  if (phases == nullptr || phases->currentPhase() != GamePhase::MAIN_MENU) return;
  m_Reported = true;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Launch).count();
  const Resident memory = ReadResident();
  platform::Log::Info("Main menu shown after {:.3f} s, frame {}; memory {:.0f} MB, peak {:.0f} MB", seconds,
                      platform::Time::frameCount, memory.now, memory.peak);
}

}  // namespace app
