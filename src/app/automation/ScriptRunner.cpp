/*
 * Plays parsed commands in order against the host and stops at the first one that fails. Run hands
 * each command to Execute, which turns it into host calls and supplies a reason on failure; Run
 * puts the source, line number and text in front of it. Only the frame, wait and drag commands ask
 * for frames here, so a script that wants the game to run on after another command must request
 * them.
 */
#include "automation/ScriptRunner.h"

#include "automation/Expectation.h"
#include "automation/StateDump.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace app {

bool WriteStateFile(const nlohmann::json& state, const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << state.dump(2) << '\n';
  // Closing before the test flushes the buffer, so an error in the last bytes is seen too. A
  // failed open also ends up here, as the stream stays in its failed state.
  out.close();
  if (!out) {
    platform::Log::Error("Could not write the state to '{}'", file);
    return false;
  }
  return true;
}

ScriptOutcome ScriptRunner::Run(const ParsedScript& script, const std::string& sourceName) {
  // A script with a malformed line runs nothing, not even the commands before that line.
  if (script.error) return {false, *script.error};
  for (const ScriptCommand& command : script.commands) {
    std::string failure;
    if (!Execute(command, failure)) {
      return {false, sourceName + ":" + std::to_string(command.line) + ": " + command.text + ": " + failure};
    }
  }
  return {true, {}};
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& failure) {
  // Relies on the parser having checked the argument count: a drag reads its points from 0 and 2.
  const auto point = [&](std::size_t first) { return glm::vec2(command.numbers[first], command.numbers[first + 1]); };
  switch (command.verb) {
    case ScriptVerb::FRAMES:
      for (int i = 0; i < static_cast<int>(command.numbers[0]); ++i) m_Host.RunFrame();
      return true;
    case ScriptVerb::WAIT:
      RunFramesFor(command.numbers[0]);
      return true;
    case ScriptVerb::DOWN: m_Host.ScreenPointer(ScriptPointer::DOWN, point(0)); return true;
    case ScriptVerb::MOVE: m_Host.ScreenPointer(ScriptPointer::MOVE, point(0)); return true;
    case ScriptVerb::UP: m_Host.ScreenPointer(ScriptPointer::UP, point(0)); return true;
    case ScriptVerb::WORLD_DOWN:
    case ScriptVerb::WORLD_MOVE:
    case ScriptVerb::WORLD_UP: {
      const ScriptPointer action = command.verb == ScriptVerb::WORLD_DOWN   ? ScriptPointer::DOWN
                                   : command.verb == ScriptVerb::WORLD_MOVE ? ScriptPointer::MOVE
                                                                            : ScriptPointer::UP;
      if (m_Host.WorldPointer(action, point(0))) return true;
      failure = "no camera to place a world position on screen";
      return false;
    }
    case ScriptVerb::DRAG:
      Drag(point(0), point(2), command.numbers[4]);
      return true;
    case ScriptVerb::PRESS:
      if (m_Host.PressButton(command.word)) return true;
      failure = "no button named '" + command.word + "' can be pressed";
      return false;
    case ScriptVerb::KEY:
      if (m_Host.PressKey(command.word)) return true;
      failure = "no key named '" + command.word + "'";
      return false;
    case ScriptVerb::DEBUG:
      if (m_Host.RunDebugAction(command.word, command.action)) return true;
      failure = "no debug action '" + command.action + "' in '" + command.word + "'";
      return false;
    case ScriptVerb::SCREENSHOT:
      if (m_Host.Screenshot(command.word)) return true;
      failure = "the screenshot could not be saved";
      return false;
    case ScriptVerb::DUMP:
      if (WriteStateFile(m_Host.State(), command.word)) return true;
      failure = "the state could not be written";
      return false;
    case ScriptVerb::EXPECT: {
      // The state is collected anew for each expect. An absent key reads as null, so it can be
      // tested with `== null`.
      const nlohmann::json actual = StateDump::Lookup(m_Host.State(), command.word);
      const ExpectationResult result = CheckExpectation(actual, command.op, command.value);
      if (result.passed) return true;
      failure = "expected " + command.word + " " + ToString(command.op) + " " + command.value.dump() +
                ", but it is " + result.actual;
      return false;
    }
  }
  failure = "unknown command";
  return false;
}

void ScriptRunner::RunFramesFor(float seconds) {
  // The lower bound keeps a zero frame delta from dividing by zero.
  const float delta = std::max(m_Host.FrameDelta(), 1e-4f);
  // Rounds up to whole frames, less a small tolerance for float error: a quotient of 3.00001 gives
  // 3 frames, 3.2 gives 4, and 0 seconds gives none.
  const int frames = static_cast<int>(std::ceil(seconds / delta - 1e-4f));
  for (int i = 0; i < frames; ++i) m_Host.RunFrame();
}

void ScriptRunner::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
  const float delta = std::max(m_Host.FrameDelta(), 1e-4f);
  // At least one step, so a drag of 0 seconds still moves to its end and t never divides by zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / delta - 1e-4f)));
  m_Host.ScreenPointer(ScriptPointer::DOWN, from);
  m_Host.RunFrame();
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 makes the last t exactly 1: four steps give 0.25, 0.5, 0.75 and 1.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    m_Host.ScreenPointer(ScriptPointer::MOVE, from + (to - from) * t);
    m_Host.RunFrame();
  }
  // No frame follows the release; the next command that runs frames provides it.
  m_Host.ScreenPointer(ScriptPointer::UP, to);
}

}  // namespace app
