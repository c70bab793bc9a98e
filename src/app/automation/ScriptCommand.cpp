#include "automation/ScriptCommand.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>

namespace app {
namespace {

struct VerbShape {
  ScriptVerb verb;
  int numbers;         // count of numeric arguments
  bool takesWord;      // one word argument (NAME or FILE)
  bool takesFrames;    // one whole count of frames
  bool endsInSeconds;  // the last number is a duration
};

const std::unordered_map<std::string, VerbShape>& Verbs() {
  static const std::unordered_map<std::string, VerbShape> verbs = {
      {"frames", {ScriptVerb::FRAMES, 0, false, true, false}},
      {"wait", {ScriptVerb::WAIT, 1, false, false, true}},
      {"down", {ScriptVerb::DOWN, 2, false, false, false}},
      {"move", {ScriptVerb::MOVE, 2, false, false, false}},
      {"up", {ScriptVerb::UP, 2, false, false, false}},
      {"drag", {ScriptVerb::DRAG, 5, false, false, true}},
      {"world-down", {ScriptVerb::WORLD_DOWN, 2, false, false, false}},
      {"world-move", {ScriptVerb::WORLD_MOVE, 2, false, false, false}},
      {"world-up", {ScriptVerb::WORLD_UP, 2, false, false, false}},
      {"press", {ScriptVerb::PRESS, 0, true, false, false}},
      {"key", {ScriptVerb::KEY, 0, true, false, false}},
      {"screenshot", {ScriptVerb::SCREENSHOT, 0, true, false, false}},
      {"dump", {ScriptVerb::DUMP, 0, true, false, false}},
  };
  return verbs;
}

// Takes the token only if all of it is one finite number. "1.5s" fails because parsing stops at
// the s, short of the end; "inf" parses but is not finite; "+3" fails because from_chars takes no
// plus sign.
std::optional<float> ParseNumber(const std::string& token) {
  float value = 0.0f;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A count of frames: digits only, read as an integer (a float cannot hold every count exactly).
// Answers the reason when the token is not one.
std::optional<std::string> ParseFrames(const std::string& token, int& frames) {
  long long value = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  const bool digits = !token.empty() && token[0] != '-' && ptr == end;
  if (digits && (ec == std::errc::result_out_of_range || value > c_MaxScriptFrames)) {
    return "frames takes at most " + std::to_string(c_MaxScriptFrames) + " frames";
  }
  if (!digits || ec != std::errc()) {
    return "frames takes a whole number of frames, 0 to " + std::to_string(c_MaxScriptFrames);
  }
  frames = static_cast<int>(value);
  return std::nullopt;
}

std::optional<CompareOp> ParseOp(const std::string& token) {
  static const std::unordered_map<std::string, CompareOp> ops = {
      {"==", CompareOp::EQUAL}, {"!=", CompareOp::NOT_EQUAL},  {"<", CompareOp::LESS},
      {"<=", CompareOp::LESS_EQUAL}, {">", CompareOp::GREATER}, {">=", CompareOp::GREATER_EQUAL}};
  const auto it = ops.find(token);
  if (it == ops.end()) return std::nullopt;
  return it->second;
}

// VALUE is a JSON literal (number, true, false, null, "quoted text") or else a bare word.
nlohmann::json ParseValue(const std::string& text) {
  // The false turns exceptions off, so a bare word such as Game comes back discarded and is kept
  // as text. Objects and lists are kept as text too: [1] becomes the string "[1]".
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_discarded() && !parsed.is_object() && !parsed.is_array()) return parsed;
  return text;
}

// What separates tokens and is trimmed from lines: all of isspace's characters in the C locale
// (space, tab, line feed, vertical tab, form feed, carriage return). Trimming and splitting use
// this one test, so a line that trims to something always has a first token.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  for (auto at = line.begin(); at != line.end();) {
    at = std::find_if_not(at, line.end(), IsSpace);
    const auto end = std::find_if(at, line.end(), IsSpace);
    if (at != end) tokens.emplace_back(at, end);
    at = end;
  }
  return tokens;
}

std::string Trim(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

// What follows the first `count` tokens of `line`, trimmed: for arguments that may hold spaces.
std::string RestAfter(const std::string& line, const std::vector<std::string>& tokens, std::size_t count) {
  std::size_t at = 0;
  // Each search starts where the last token ended, so a repeated word is not matched twice. In
  // `debug debug Reset now` the second search starts at 5, finds the word at 6 and leaves `Reset
  // now`. The tokens must come from this same line, and count may not exceed their number.
  for (std::size_t i = 0; i < count; ++i) at = line.find(tokens[i], at) + tokens[i].size();
  return Trim(line.substr(at));
}

}  // namespace

const char* ToString(CompareOp op) {
  switch (op) {
    case CompareOp::EQUAL: return "==";
    case CompareOp::NOT_EQUAL: return "!=";
    case CompareOp::LESS: return "<";
    case CompareOp::LESS_EQUAL: return "<=";
    case CompareOp::GREATER: return ">";
    case CompareOp::GREATER_EQUAL: return ">=";
  }
  return "?";
}

ParsedScript ParseScript(const std::string& text, const std::string& sourceName) {
  ParsedScript script;
  std::istringstream stream(text);
  int lineNumber = 0;
  for (std::string raw; std::getline(stream, raw);) {
    ++lineNumber;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& reason) {
      script.error = sourceName + ":" + std::to_string(lineNumber) + ": " + reason + ": " + line;
      return script;
    };
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) continue;  // cannot happen after Trim, but never read a missing token
    ScriptCommand command;
    command.line = lineNumber;
    command.text = line;

    if (tokens[0] == "expect" || tokens[0] == "until") {
      if (tokens.size() < 4) return fail(tokens[0] + " needs KEY OP VALUE");
      const std::optional<CompareOp> op = ParseOp(tokens[2]);
      if (!op) return fail("unknown comparison '" + tokens[2] + "' (use == != < <= > >=)");
      command.verb = tokens[0] == "expect" ? ScriptVerb::EXPECT : ScriptVerb::UNTIL;
      command.word = tokens[1];
      command.op = *op;
      // The value is the rest of the line, so quoted texts may hold spaces.
      command.value = ParseValue(RestAfter(line, tokens, 3));
      script.commands.push_back(std::move(command));
      continue;
    }

    if (tokens[0] == "debug") {
      if (tokens.size() < 3) return fail("debug needs CATEGORY NAME");
      command.verb = ScriptVerb::DEBUG;
      command.word = tokens[1];
      // The name is the rest of the line: action names hold spaces.
      command.action = RestAfter(line, tokens, 2);
      script.commands.push_back(std::move(command));
      continue;
    }

    const auto verb = Verbs().find(tokens[0]);
    if (verb == Verbs().end()) return fail("unknown command '" + tokens[0] + "'");
    const VerbShape& shape = verb->second;
    const std::size_t expected = 1 + static_cast<std::size_t>(shape.numbers) + (shape.takesWord ? 1 : 0) +
                                 (shape.takesFrames ? 1 : 0);
    if (tokens.size() != expected) {
      return fail(tokens[0] + " takes " + std::to_string(expected - 1) + " argument(s)");
    }
    command.verb = shape.verb;
    if (shape.takesWord) command.word = tokens[1];
    if (shape.takesFrames) {
      if (const std::optional<std::string> reason = ParseFrames(tokens[1], command.frames)) return fail(*reason);
    }
    for (int i = 0; i < shape.numbers; ++i) {
      const std::optional<float> number = ParseNumber(tokens[1 + static_cast<std::size_t>(i)]);
      if (!number) return fail("'" + tokens[1 + static_cast<std::size_t>(i)] + "' is not a number");
      command.numbers.push_back(*number);
    }
    if (shape.endsInSeconds) {
      const float seconds = command.numbers.back();
      if (seconds < 0) return fail("seconds cannot be negative");
      if (seconds > c_MaxScriptSeconds) {
        return fail("seconds can be at most " + std::to_string(static_cast<int>(c_MaxScriptSeconds)));
      }
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
