/// @file Plays an automation script against the running game.
#pragma once

#include "automation/AutomationHost.h"
#include "automation/Expectation.h"
#include "automation/ScriptCommand.h"

#include <string>

namespace app {

struct ScriptOutcome {
  bool passed = true;
  std::string message;  // for a failure: the line, what was expected and what was found
};

/// Runs the commands in order. `frames N` runs N frames; `wait S` runs frames for S real
/// seconds (so it ends also at time scale 0); `drag` presses, moves once per frame along the
/// line for S seconds, and releases; `until` checks its comparison before each frame and runs
/// frames until it holds, at most c_UntilFrameLimit. A failed `expect`, `until`, `press` or
/// `screenshot` stops the run. No exception leaves Run: one thrown by the host stops the run as
/// a failure of the line that caused it.
class ScriptRunner {
 public:
  explicit ScriptRunner(AutomationHost& host) : m_Host(host) {}

  ScriptOutcome Run(const ParsedScript& script, const std::string& sourceName);

 private:
  bool Execute(const ScriptCommand& command, std::string& failure);
  ExpectationResult Check(const ScriptCommand& command);
  bool RunUntil(const ScriptCommand& command, std::string& failure);
  void RunFramesFor(float seconds);
  void Drag(glm::vec2 from, glm::vec2 to, float seconds);

  AutomationHost& m_Host;
};

/// Writes the state JSON (pretty-printed) to `file`; false with a logged reason on failure.
/// Never throws.
bool WriteStateFile(const nlohmann::json& state, const std::string& file);

}  // namespace app
