/*
 * Turns script text into commands, line by line, and stops at the first line it cannot accept.
 * Lines are trimmed and split on whitespace; `expect` and `debug` are handled first because their
 * last argument may hold spaces, and the other verbs are checked against a table of argument
 * counts. After an error the commands read before it stay in the result, so a caller has to test
 * the error before using them.
 */
#include "automation/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_map>

namespace app {
namespace {

struct VerbShape {
  ScriptVerb verb;
  int numbers;     // count of numeric arguments
  bool takesWord;  // one word argument (NAME or FILE)
};

// `expect` and `debug` have no row because ParseScript deals with them before it looks here. A
// verb added only to the enum stays unknown to scripts until it gets a row.
const std::unordered_map<std::string, VerbShape>& Verbs() {
  static const std::unordered_map<std::string, VerbShape> verbs = {
      {"frames", {ScriptVerb::FRAMES, 1, false}},
      {"wait", {ScriptVerb::WAIT, 1, false}},
      {"down", {ScriptVerb::DOWN, 2, false}},
      {"move", {ScriptVerb::MOVE, 2, false}},
      {"up", {ScriptVerb::UP, 2, false}},
      {"drag", {ScriptVerb::DRAG, 5, false}},
      {"world-down", {ScriptVerb::WORLD_DOWN, 2, false}},
      {"world-move", {ScriptVerb::WORLD_MOVE, 2, false}},
      {"world-up", {ScriptVerb::WORLD_UP, 2, false}},
      {"press", {ScriptVerb::PRESS, 0, true}},
      {"key", {ScriptVerb::KEY, 0, true}},
      {"screenshot", {ScriptVerb::SCREENSHOT, 0, true}},
      {"dump", {ScriptVerb::DUMP, 0, true}},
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

// Quotes mean nothing here: "a b" in quotes gives two tokens, so arguments with spaces are cut
// from the line instead.
std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> tokens;
  for (std::string token; stream >> token;) tokens.push_back(token);
  return tokens;
}

std::string Trim(const std::string& text) {
  // The \r matters for files with Windows line endings, where getline leaves it at the end of the
  // line.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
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
    // Counted before blank lines and comments are skipped, so errors name the line as the file
    // numbers it.
    ++lineNumber;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& reason) {
      script.error = sourceName + ":" + std::to_string(lineNumber) + ": " + reason + ": " + line;
      return script;
    };
    const std::vector<std::string> tokens = Tokens(line);
    ScriptCommand command;
    command.line = lineNumber;
    command.text = line;

    if (tokens[0] == "expect") {
      if (tokens.size() < 4) return fail("expect needs KEY OP VALUE");
      const std::optional<CompareOp> op = ParseOp(tokens[2]);
      if (!op) return fail("unknown comparison '" + tokens[2] + "' (use == != < <= > >=)");
      command.verb = ScriptVerb::EXPECT;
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
    // The verb itself counts as one token: drag expects 1 + 5 + 0 = 6, and the message below
    // reports 5. The exact match is also what makes the token indexes further down valid.
    const std::size_t expected = 1 + static_cast<std::size_t>(shape.numbers) + (shape.takesWord ? 1 : 0);
    if (tokens.size() != expected) {
      return fail(tokens[0] + " takes " + std::to_string(expected - 1) + " argument(s)");
    }
    command.verb = shape.verb;
    if (shape.takesWord) command.word = tokens[1];
    for (int i = 0; i < shape.numbers; ++i) {
      const std::optional<float> number = ParseNumber(tokens[1 + static_cast<std::size_t>(i)]);
      if (!number) return fail("'" + tokens[1 + static_cast<std::size_t>(i)] + "' is not a number");
      command.numbers.push_back(*number);
    }
    // The runner casts this number to int, so 2.5 is refused here rather than cut to 2.
    if (shape.verb == ScriptVerb::FRAMES &&
        (command.numbers[0] < 0 || command.numbers[0] != std::floor(command.numbers[0]))) {
      return fail("frames takes a whole number of frames, 0 or more");
    }
    // For drag, index 4 is the duration, after the two points. Coordinates are not range checked
    // and may be negative.
    if ((shape.verb == ScriptVerb::WAIT && command.numbers[0] < 0) ||
        (shape.verb == ScriptVerb::DRAG && command.numbers[4] < 0)) {
      return fail("seconds cannot be negative");
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
