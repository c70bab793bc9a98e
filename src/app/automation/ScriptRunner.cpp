/*
 * Plays parsed commands one after another against the host: Run hands each to Execute, which sends
 * input, runs frames or checks the state, and the first failure or exception ends the script with
 * a message. Frames pass only in the frame, wait, drag and until commands; the others return
 * without asking the host for one. Each check collects the state anew, so it sees what the frames
 * before it changed.
 */
#include "automation/ScriptRunner.h"

#include "automation/Expectation.h"
#include "automation/StateDump.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <fstream>

namespace app {
namespace {

// Frames that cover `seconds` at `delta` seconds a frame, never more than INT_MAX (the parser's
// limits keep it far below). A delta that is not a positive number counts as 0.1 ms.
int FramesFor(float seconds, float delta) {
  // The negated test also catches NaN, which a plain "less than" would let through to the
  // division.
  if (!(delta >= 1e-4f)) delta = 1e-4f;
  // A part of a frame counts as a whole one: 0.05 s at 0.02 s a frame is 2.5, so 3 frames. The
  // small subtraction keeps a quotient that rounding left just above a whole number, such as
  // 60.00001, from costing an extra frame.
  const float frames = std::ceil(seconds / delta - 1e-4f);
  if (!(frames > 0.0f)) return 0;
  // Converting a float beyond int's range is undefined, so this must come before the cast. The
  // parser's longest wait at the smallest delta, 100000 / 0.0001, is about 1e9 and still fits.
  if (frames >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(frames);
}

// "KEY OP VALUE" as the script wrote it, for failure messages.
std::string Comparison(const ScriptCommand& command) {
  // The value goes through JSON, so a bare word comes back in quotes: views == Game reads views ==
  // "Game".
  return command.word + " " + ToString(command.op) + " " + JsonText(command.value);
}

}  // namespace

bool WriteStateFile(const nlohmann::json& state, const std::string& file) {
  try {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << JsonText(state, 2) << '\n';
    // Closing flushes what is still buffered, so a full disk shows in the test below instead of
    // going unseen in the destructor. A failed open needs no check of its own, as the stream stays
    // failed through the write.
    out.close();
    if (out) return true;
  } catch (const std::exception& error) {
    platform::Log::Error("Could not write the state to '{}': {}", file, error.what());
    return false;
  }
  platform::Log::Error("Could not write the state to '{}'", file);
  return false;
}

ScriptOutcome ScriptRunner::Run(const ParsedScript& script, const std::string& sourceName) {
  // A script with one malformed line runs nothing at all, even though the commands before that
  // line were parsed.
  if (script.error) return {false, *script.error};
  for (const ScriptCommand& command : script.commands) {
    std::string failure;
    // Stays false when Execute throws, so an exception takes the same way out as an ordinary
    // failure.
    bool done = false;
    try {
      done = Execute(command, failure);
    } catch (const std::exception& error) {
      failure = std::string("stopped by an error: ") + error.what();
    } catch (...) {
      failure = "stopped by an unknown error";
    }
    if (!done) {
      return {false, sourceName + ":" + std::to_string(command.line) + ": " + command.text + ": " + failure};
    }
  }
  return {true, {}};
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& failure) {
  // Reads a pair without a bounds check, relying on ParseScript to have enforced each verb's
  // argument count. A drag holds five numbers: point(0) is the start, point(2) the end and
  // numbers[4] the seconds.
  const auto point = [&](std::size_t first) { return glm::vec2(command.numbers[first], command.numbers[first + 1]); };
  switch (command.verb) {
    case ScriptVerb::FRAMES:
      for (int i = 0; i < command.frames; ++i) m_Host.RunFrame();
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
      const ExpectationResult result = Check(command);
      if (result.passed) return true;
      failure = "expected " + Comparison(command) + ", but it is " + result.actual;
      return false;
    }
    case ScriptVerb::UNTIL: return RunUntil(command, failure);
  }
  failure = "unknown command";
  return false;
}

ExpectationResult ScriptRunner::Check(const ScriptCommand& command) {
  // An absent key or a mistyped path is compared as null rather than reported as unknown.
  return CheckExpectation(StateDump::Lookup(m_Host.State(), command.word), command.op, command.value);
}

bool ScriptRunner::RunUntil(const ScriptCommand& command, std::string& failure) {
  for (int frame = 0;; ++frame) {
    const ExpectationResult result = Check(command);
    if (result.passed) return true;
    // The limit is tested after the check, so the state left by the last frame still counts: up to
    // 600 frames run and 601 checks are made.
    if (frame == c_UntilFrameLimit) {
      failure = Comparison(command) + " did not happen within " + std::to_string(c_UntilFrameLimit) +
                " frames: it is " + result.actual;
      return false;
    }
    m_Host.RunFrame();
  }
}

void ScriptRunner::RunFramesFor(float seconds) {
  const int frames = FramesFor(seconds, m_Host.FrameDelta());
  for (int i = 0; i < frames; ++i) m_Host.RunFrame();
}

void ScriptRunner::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
  // At least one step, so a drag of 0 seconds still reaches its end and the division below never
  // has a zero divisor. With 0.5 s at 0.1 s a frame there are 5 moves, at t = 0.2 to 1, and 6
  // frames with the one after the press.
  const int steps = std::max(1, FramesFor(seconds, m_Host.FrameDelta()));
  m_Host.ScreenPointer(ScriptPointer::DOWN, from);
  m_Host.RunFrame();
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    m_Host.ScreenPointer(ScriptPointer::MOVE, from + (to - from) * t);
    m_Host.RunFrame();
  }
  // No frame runs after the release; a script that wants to check what later frames make of it
  // must run them itself.
  m_Host.ScreenPointer(ScriptPointer::UP, to);
}

}  // namespace app
