/// @file One line of an automation script, parsed.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptVerb {
  FRAMES,      // frames N
  WAIT,        // wait SECONDS (game time)
  DOWN,        // down X Y   (screen fractions, y down)
  MOVE,        // move X Y
  UP,          // up X Y
  DRAG,        // drag X0 Y0 X1 Y1 SECONDS
  WORLD_DOWN,  // world-down X Y (world units)
  WORLD_MOVE,  // world-move X Y
  WORLD_UP,    // world-up X Y
  PRESS,       // press NAME
  KEY,         // key NAME (a keyboard key, pressed and released)
  SCREENSHOT,  // screenshot FILE
  DUMP,        // dump FILE
  EXPECT,      // expect KEY OP VALUE
  DEBUG,       // debug CATEGORY NAME (an action of the debug overlay's panel; NAME may hold spaces)
};

enum class CompareOp { EQUAL, NOT_EQUAL, LESS, LESS_EQUAL, GREATER, GREATER_EQUAL };

/// A parsed command with its source line, kept for error messages.
struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::FRAMES;
  int line = 0;
  std::string text;            // the line as written
  std::vector<float> numbers;  // coordinates, counts, seconds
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

/// Parses a whole script. Blank lines and lines starting with '#' are skipped.
ParsedScript ParseScript(const std::string& text, const std::string& sourceName);

const char* ToString(CompareOp op);

}  // namespace app
