/// @file What the game does with hostile input from outside: script lines, script files and
/// command-line values that a typo, a broken tool or a curious player could hand it. Each row
/// runs the game in a child process, as a tool would, and checks its exit status, that no signal
/// ended it, and what it said.
#include "automation/ScriptFile.h"

#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <CLI/Error.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

// The folder of one run: the game works in `root` and keeps its data in `data`.
struct RunFolder {
  fs::path root;
  fs::path data;
};

// One hostile input and how the game must answer it.
struct HostileCase {
  std::string name;  // the test's name: letters, digits and '_'
  // Prepares the run's folder; answers the arguments that follow `--headless --data-dir DATA`.
  std::function<std::vector<std::string>(const RunFolder&)> arrange;
  int status;
  std::string output;  // a regular expression some part of the output must match
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

constexpr int c_ScriptFailed = 1;
// CLI11 ends the run with these when a value is refused or an option is unknown.
constexpr int c_BadValue = static_cast<int>(CLI::ExitCodes::ValidationError);
constexpr int c_UnknownOption = static_cast<int>(CLI::ExitCodes::ExtrasError);

const char* const c_Passed = "Script '[^']*script\\.txt' passed";

std::string WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// The script `text`, written in the run's folder and played.
HostileCase Script(std::string name, std::string text, int status, std::string output) {
  return {std::move(name),
          [text](const RunFolder& folder) -> std::vector<std::string> {
            return {"--script", WriteFile(folder.root / "script.txt", text)};
          },
          status, std::move(output)};
}

// --script with the path that `path` makes (or names) for the run's folder.
HostileCase ScriptPath(std::string name, std::function<std::string(const RunFolder&)> path, int status,
                       std::string output) {
  return {std::move(name),
          [path](const RunFolder& folder) -> std::vector<std::string> { return {"--script", path(folder)}; }, status,
          std::move(output)};
}

// Command-line arguments as they are.
HostileCase Options(std::string name, std::vector<std::string> arguments, int status, std::string output) {
  return {std::move(name), [arguments](const RunFolder&) { return arguments; }, status, std::move(output)};
}

std::vector<HostileCase> ScriptCases() {
  return {
      // Every whitespace character isspace knows is blank: such lines are skipped.
      Script("VerticalTabLine", "frames 1\n\v\nframes 1\n", 0, c_Passed),
      Script("FormFeedLine", "frames 1\n\f\n", 0, c_Passed),
      Script("LineOfEveryWhitespace", " \t\v\f\r\nframes\v1\f\n", 0, c_Passed),
      // Text that is not UTF-8 reaches the failure message as U+FFFD.
      Script("ExpectValueNotUtf8", "expect phase == \xff\xfe\n", c_ScriptFailed,
             "script\\.txt:1: expect phase == .*: expected phase == \"\xEF\xBF\xBD\xEF\xBF\xBD\", but it is "),
      // Counts out of range are refused with the line before anything runs.
      Script("FramesThreeBillion", "frames 3000000000\n", c_ScriptFailed,
             "script\\.txt:1: frames takes at most 10000000 frames: frames 3000000000"),
      Script("FramesPastInt", "frames 2147483648\n", c_ScriptFailed,
             "script\\.txt:1: frames takes at most 10000000 frames: frames 2147483648"),
      Script("FramesInExponentForm", "frames 1\nframes 1e30\n", c_ScriptFailed,
             "script\\.txt:2: frames takes a whole number of frames, 0 to 10000000: frames 1e30"),
      Script("WaitBillionSeconds", "wait 1e9\n", c_ScriptFailed,
             "script\\.txt:1: seconds can be at most 100000: wait 1e9"),
      Script("DragBillionSeconds", "drag 0 0 1 1 1e9\n", c_ScriptFailed,
             "script\\.txt:1: seconds can be at most 100000: drag 0 0 1 1 1e9"),
      // Only a regular file of at most 4 MiB is read as a script.
      ScriptPath(
          "ScriptIsAFolder",
          [](const RunFolder& folder) {
            fs::create_directories(folder.root / "script.txt");
            return (folder.root / "script.txt").string();
          },
          c_ScriptFailed, "Cannot read the script '[^']*script\\.txt': it is a folder, not a file"),
      ScriptPath(
          "ScriptIsDevZero", [](const RunFolder&) { return std::string("/dev/zero"); }, c_ScriptFailed,
          "Cannot read the script '/dev/zero': it is not a regular file"),
      ScriptPath(
          "ScriptIsTooLarge",
          [](const RunFolder& folder) {
            return WriteFile(folder.root / "script.txt", std::string(c_MaxScriptBytes + 1, '#'));
          },
          c_ScriptFailed, "Cannot read the script '[^']*script\\.txt': it is larger than 4 MiB"),
      ScriptPath(
          "ScriptIsMissing", [](const RunFolder& folder) { return (folder.root / "script.txt").string(); },
          c_ScriptFailed, "Cannot read the script '[^']*script\\.txt': there is no such file"),
      Script("ScriptIsEmpty", "", 0, c_Passed),
  };
}

std::vector<HostileCase> CommandLineCases() {
  return {
      Options("FixedDtNan", {"--fixed-dt", "nan", "--frames", "1"}, c_BadValue,
              "--fixed-dt: Value nan is not a finite number"),
      Options("FixedDtInf", {"--fixed-dt", "inf", "--frames", "1"}, c_BadValue,
              "--fixed-dt: Value inf is not a finite number"),
      Options("FixedDtZero", {"--fixed-dt", "0", "--frames", "1"}, c_BadValue,
              "--fixed-dt: Value 0 not in range 0\\.0001 to 1"),
      Options("FixedDtNegative", {"--fixed-dt", "-1", "--frames", "1"}, c_BadValue,
              "--fixed-dt: Value -1 not in range 0\\.0001 to 1"),
      Options("FixedDtTwoSeconds", {"--fixed-dt", "2", "--frames", "1"}, c_BadValue,
              "--fixed-dt: Value 2 not in range 0\\.0001 to 1"),
      Options("FramesNegative", {"--frames", "-1"}, c_BadValue, "--frames: Value -1 not in range 0 to 10000000"),
      Options("FramesHuge", {"--frames", "99999999999"}, c_BadValue,
              "--frames: Value 99999999999 not in range 0 to 10000000"),
      Options("LevelNegative", {"--level", "-1"}, c_BadValue, "--level: Value -1 not in range 0 to 2147483647"),
      Options("UnknownOption", {"--unknown"}, c_UnknownOption, "not expected: --unknown"),
      // Accepted, but it must say that it changes nothing yet.
      Options("LevelIsNotUsedYet", {"--level", "2", "--frames", "1"}, 0,
              "\\[warning\\] --level 2 is not used yet outside the level viewer"),
  };
}

// Every row. Rows of a data folder the game finds damaged or locked fit the same shape: their
// `arrange` prepares `folder.data` before the run.
std::vector<HostileCase> AllCases() {
  std::vector<HostileCase> cases = ScriptCases();
  for (HostileCase& c : CommandLineCases()) cases.push_back(std::move(c));
  return cases;
}

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, IsRefusedWithItsStatusAndAMessage) {
  const HostileCase& c = GetParam();
  platform::testing::TempDir dir;
  const RunFolder folder{dir.Path(), dir.Path() / "data"};
  std::vector<std::string> arguments = {"--headless", "--data-dir", folder.data.string()};
  for (std::string& argument : c.arrange(folder)) arguments.push_back(std::move(argument));

  const auto run = platform::testing::RunGame(LINKSPIRE_GAME_EXE, arguments, folder.root.string());
  ASSERT_TRUE(run) << "the game could not be started";
  const std::string tail = run->output.substr(run->output.size() > 3000 ? run->output.size() - 3000 : 0);
  EXPECT_EQ(run->signal, 0) << "the game was killed by signal " << run->signal << ":\n" << tail;
  EXPECT_EQ(run->status, c.status) << tail;
  EXPECT_TRUE(std::regex_search(run->output, std::regex(c.output))) << "no match for /" << c.output << "/ in:\n"
                                                                     << tail;
  if (c.status != 0) {
    EXPECT_THAT(run->output, ::testing::Not(::testing::HasSubstr("passed"))) << "a refused run reports no pass";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInputTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app
