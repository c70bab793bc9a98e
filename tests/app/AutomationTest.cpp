/*
 * Tests script automation from text to result. ParseScript turns lines into commands or one error,
 * ScriptRunner carries the commands out on an AutomationHost, and CheckExpectation decides whether
 * a compared value passes. RecordingHost stands in for the game, so the runner's effects can be
 * read from its log and frame count. StateDump is tested apart: its providers are shared static
 * state, which the test resets before and after use.
 */
#include "automation/Expectation.h"
#include "automation/ScriptCommand.h"
#include "automation/ScriptRunner.h"
#include "automation/StateDump.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace app {
namespace {

TEST(ScriptParseTest, EveryCommandParsesWithItsArguments) {
  const ParsedScript script = ParseScript(
      "# a comment\n"
      "\n"
      "frames 3\n"
      "wait 0.5\n"
      "down 0.5 0.25\n"
      "move 0.5 0.3\n"
      "up 0.5 0.3\n"
      "drag 0.1 0.9 0.2 0.8 0.25\n"
      "world-down 1 2\nworld-move 1.5 2\nworld-up 2 2\n"
      "press PlayButton\n"
      "screenshot shot.png\n"
      "dump state.json\n"
      "expect phase == MAIN_MENU\n"
      "expect max_height_m >= 12.5\n"
      "expect views != \"Game View\"\n"
      "debug Sandbox Freeze the tower\n",
      "play.txt");
  ASSERT_FALSE(script.error) << *script.error;
  // The comment and the blank line yield no command, while each of the three world lines counts,
  // so the press command has index 9.
  ASSERT_EQ(script.commands.size(), 16u);
  EXPECT_EQ(script.commands[0].line, 3) << "lines are counted with comments and blanks";
  // The order is start x and y, end x and y, then the seconds.
  EXPECT_THAT(script.commands[5].numbers, ::testing::ElementsAre(0.1f, 0.9f, 0.2f, 0.8f, 0.25f));
  EXPECT_EQ(script.commands[9].word, "PlayButton");
  EXPECT_EQ(script.commands[12].value, "MAIN_MENU") << "a bare word is a text";
  // Unquoted digits become a number, not the text "12.5", so the comparison is numeric.
  EXPECT_EQ(script.commands[13].value, 12.5);
  EXPECT_EQ(script.commands[13].op, CompareOp::GREATER_EQUAL);
  EXPECT_EQ(script.commands[14].value, "Game View") << "a quoted text may hold spaces";
  EXPECT_EQ(script.commands[15].verb, ScriptVerb::DEBUG);
  EXPECT_EQ(script.commands[15].word, "Sandbox");
  EXPECT_EQ(script.commands[15].action, "Freeze the tower") << "the action's name may hold spaces";
}

TEST(ScriptParseTest, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"frames", "frames takes 1 argument(s)"},
      {"frames -2", "whole number"},
      {"frames 1.5", "whole number"},
      {"down 0.5", "down takes 2 argument(s)"},
      {"down 0.5 abc", "'abc' is not a number"},
      {"wait nan", "is not a number"},
      {"wait -1", "cannot be negative"},
      {"expect phase", "expect needs KEY OP VALUE"},
      {"expect phase =~ GAME", "unknown comparison '=~'"},
      {"debug Sandbox", "debug needs CATEGORY NAME"},
  };
  for (const Case& c : cases) {
    // The bad line stands third, after a valid command and a comment, so the expected "s.txt:3:"
    // also shows that comments are counted. The valid line after it must not hide the error.
    const ParsedScript script = ParseScript(std::string("frames 1\n# note\n") + c.line + "\nframes 1\n", "s.txt");
    ASSERT_TRUE(script.error) << c.line << " should be refused";
    EXPECT_THAT(*script.error, ::testing::HasSubstr("s.txt:3:")) << "the line number of: " << c.line;
    EXPECT_THAT(*script.error, ::testing::HasSubstr(c.reason)) << c.line;
  }
}

TEST(ExpectationTest, ComparesNumbersTextsAndLists) {
  using nlohmann::json;
  struct Case {
    json actual;
    CompareOp op;
    json expected;
    bool passes;
  };
  // The rows fix the less obvious rules: 3 equals 3.0 across number types, texts have no order
  // ("GAME" is not less than "HOME"), null is not greater than 0, and for a list EQUAL means that
  // it contains the value and NOT_EQUAL that it does not.
  const Case cases[] = {
      {3, CompareOp::EQUAL, 3.0, true},
      {2.5, CompareOp::LESS, 3, true},
      {3, CompareOp::LESS, 3, false},
      {3, CompareOp::LESS_EQUAL, 3, true},
      {4, CompareOp::GREATER, 3, true},
      {4, CompareOp::GREATER_EQUAL, 5, false},
      {"GAME", CompareOp::EQUAL, "GAME", true},
      {"GAME", CompareOp::NOT_EQUAL, "MAIN_MENU", true},
      {"GAME", CompareOp::LESS, "HOME", false},
      {nullptr, CompareOp::EQUAL, nullptr, true},
      {nullptr, CompareOp::GREATER, 0, false},
      {json::array({"Main", "Game"}), CompareOp::EQUAL, "Game", true},
      {json::array({"Main"}), CompareOp::NOT_EQUAL, "Game", true},
      {json::array({"Main"}), CompareOp::EQUAL, "Game", false},
      {true, CompareOp::EQUAL, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckExpectation(c.actual, c.op, c.expected).passed, c.passes)
        << c.actual.dump() << " " << ToString(c.op) << " " << c.expected.dump();
  }
}

// Records what a script does to the game.
class RecordingHost : public AutomationHost {
 public:
  void RunFrame() override {
    // The count also feeds State, which lets a script expect a frame number.
    ++m_Frames;
    m_Log.push_back("frame");
  }
  // A fixed step makes frame counts predictable: a wait of 0.3 s is three frames.
  float FrameDelta() const override { return 0.1f; }
  void ScreenPointer(ScriptPointer action, glm::vec2 p) override {
    // std::to_string writes six decimals, so four characters of "0.500000" leave "0.50". The y
    // coordinate is not logged.
    m_Log.push_back(std::string(action == ScriptPointer::DOWN ? "down" : action == ScriptPointer::MOVE ? "move" : "up") +
                    " " + std::to_string(p.x).substr(0, 4));
  }
  bool WorldPointer(ScriptPointer, glm::vec2) override {
    m_Log.push_back("world");
    return true;
  }
  // This and the next two methods accept a single name each and log nothing, so a test can provoke
  // a refusal with any other name.
  bool PressButton(const std::string& name) override { return name == "Play"; }
  bool PressKey(const std::string& name) override { return name == "F1"; }
  bool RunDebugAction(const std::string& category, const std::string& name) override {
    return category == "Sandbox" && name == "Start again";
  }
  // Reports failure every time, which the test of failed screenshots relies on.
  bool Screenshot(const std::string&) override { return false; }
  nlohmann::json State() override { return {{"frame", m_Frames}, {"phase", "GAME"}}; }

  int m_Frames = 0;
  std::vector<std::string> m_Log;
};

TEST(ScriptRunnerTest, AFailedExpectStopsTheRunAndNamesTheLine) {
  RecordingHost host;
  const ParsedScript script = ParseScript("frames 2\nexpect frame == 2\nexpect phase == SUCCESS\nframes 5\n", "run.txt");
  const ScriptOutcome outcome = ScriptRunner(host).Run(script, "run.txt");
  EXPECT_FALSE(outcome.passed);
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("run.txt:3: expect phase == SUCCESS"));
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("but it is \"GAME\""));
  // The first expect passes at frame 2 and the second stops the run; had the last line run too,
  // the count would be 7.
  EXPECT_EQ(host.m_Frames, 2) << "nothing after the failed line runs";
}

TEST(ScriptRunnerTest, DragAndWaitRunFramesForTheirSeconds) {
  RecordingHost host;
  const ScriptOutcome outcome =
      ScriptRunner(host).Run(ParseScript("drag 0 0 1 0 0.2\nwait 0.3\npress Play\ndebug Sandbox Start again\n", "d.txt"), "d.txt");
  ASSERT_TRUE(outcome.passed) << outcome.message;
  // The pointer goes down and gets a frame, then 0.2 s at 0.1 s a frame gives two moves, to 0.5
  // and 1.0, each followed by a frame. The three frames after the release are the wait. The press
  // and the debug action leave no entry, so their success shows in the outcome.
  EXPECT_THAT(host.m_Log, ::testing::ElementsAre("down 0.00", "frame", "move 0.50", "frame", "move 1.00", "frame",
                                                 "up 1.00", "frame", "frame", "frame"));
}

TEST(ScriptRunnerTest, UnpressableButtonsAndFailedScreenshotsStopTheRun) {
  // Each line asks for something RecordingHost refuses, and a new host per line keeps the cases
  // apart.
  for (const char* line : {"press Missing", "screenshot x.png", "key NoSuchKey", "debug Sandbox Fly away"}) {
    RecordingHost host;
    const ScriptOutcome outcome = ScriptRunner(host).Run(ParseScript(line, "f.txt"), "f.txt");
    EXPECT_FALSE(outcome.passed) << line;
    EXPECT_THAT(outcome.message, ::testing::HasSubstr("f.txt:1:")) << line;
  }
}

TEST(StateDumpTest, EveryDocumentedKeyIsWrittenAndUnknownOnesAreNull) {
  // Drops providers left by other code in this process, which could otherwise fill the keys
  // expected to be null.
  StateDump::Reset();
  StateDump::Provide("frame", [] { return 12; });
  // The exception must stay inside Collect and cost this one key, while "frame" still gets its
  // value.
  StateDump::Provide("phase", []() -> nlohmann::json { throw std::runtime_error("not ready"); });
  const nlohmann::json state = StateDump::Collect();
  for (const std::string& key : StateDump::DocumentedKeys()) EXPECT_TRUE(state.contains(key)) << key;
  EXPECT_EQ(state["frame"], 12);
  EXPECT_TRUE(state["phase"].is_null()) << "a provider that fails gives null, not a crash";
  // No provider was registered for this key, yet it is present with null rather than left out.
  EXPECT_TRUE(state["coins"].is_null());
  // "frame" holds a number, so a path that goes below it finds nothing and gives null instead of
  // throwing.
  EXPECT_TRUE(StateDump::Lookup(state, "frame.nested").is_null());

  platform::testing::TempDir dir;
  const std::string file = (dir.Path() / "state.json").string();
  ASSERT_TRUE(WriteStateFile(state, file));
  std::ifstream in(file);
  // Reading the file back and comparing the whole object shows that nulls survive the round trip
  // as well.
  EXPECT_EQ(nlohmann::json::parse(in), state);
  StateDump::Reset();
}

}  // namespace
}  // namespace app
