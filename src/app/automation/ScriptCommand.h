/// @file One line of an automation script, parsed.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptVerb {
  FRAMES,      // frames N (a whole number, at most c_MaxScriptFrames)
  WAIT,        // wait SECONDS (at most c_MaxScriptSeconds)
  DOWN,        // down X Y   (screen fractions, y down)
  MOVE,        // move X Y
  UP,          // up X Y
  DRAG,        // drag X0 Y0 X1 Y1 SECONDS (at most c_MaxScriptSeconds)
  WORLD_DOWN,  // world-down X Y (world units)
  WORLD_MOVE,  // world-move X Y
  WORLD_UP,    // world-up X Y
  PRESS,       // press NAME
  KEY,         // key NAME (a keyboard key, pressed and released)
  SCREENSHOT,  // screenshot FILE
  DUMP,        // dump FILE
  EXPECT,      // expect KEY OP VALUE
  UNTIL,       // until KEY OP VALUE (runs frames until it holds, at most c_UntilFrameLimit)
  DEBUG,       // debug CATEGORY NAME (an action of the debug overlay's panel; NAME may hold spaces)
};

/// The most frames one `frames N` may ask for: about 46 hours of game at 60 frames a second.
constexpr int c_MaxScriptFrames = 10'000'000;
/// The most seconds one `wait` or `drag` may last: about 28 hours.
constexpr float c_MaxScriptSeconds = 100'000.0f;
/// How many frames `until` runs at most before it fails: 10 s at 60 frames a second.
constexpr int c_UntilFrameLimit = 600;

enum class CompareOp { EQUAL, NOT_EQUAL, LESS, LESS_EQUAL, GREATER, GREATER_EQUAL };

/// A parsed command with its source line, kept for error messages.
struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::FRAMES;
  int line = 0;
  std::string text;            // the line as written
  int frames = 0;              // the N of `frames N`
  std::vector<float> numbers;  // coordinates and seconds
  std::string word;            // NAME, FILE, KEY or CATEGORY
  std::string action;          // the debug action's NAME
  CompareOp op = CompareOp::EQUAL;
  nlohmann::json value;        // the expected VALUE
};

/// A script, or the first malformed line.
struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<std::string> error;  // "<source>:<line>: <reason>: <text>"
};

/// Parses a whole script. Blank lines (any of isspace's characters) and lines starting with '#'
/// are skipped. Counts out of range are refused here, so the runner never meets them.
ParsedScript ParseScript(const std::string& text, const std::string& sourceName);

const char* ToString(CompareOp op);

}  // namespace app
