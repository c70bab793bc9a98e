/*
 * Tests script-driven automation from text to result. ParseScript turns text into numbered
 * commands or an error, and ScriptRunner plays the commands against an AutomationHost until one
 * fails, then reports that line. RecordingHost stands in for the game with fixed answers and
 * reports its own frame count as state, so a script can compare against the frames it has run.
 * File reading, comparisons and the state dump are also tested on their own; the dump's providers
 * outlive a single call, so its test resets them.
 */
#include "automation/Expectation.h"
#include "automation/ScriptCommand.h"
#include "automation/ScriptFile.h"
#include "automation/ScriptRunner.h"
#include "automation/StateDump.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <stdexcept>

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
  // Dereferencing the error in the message is fine although it is absent on success: gtest
  // evaluates the streamed part only when the assertion fails.
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.commands.size(), 16u);
  EXPECT_EQ(script.commands[0].line, 3) << "lines are counted with comments and blanks";
  // A drag holds its start point, its end point and its seconds, in that order. The comparison is
  // exact, so each number must parse to the same float as the literal here.
  EXPECT_THAT(script.commands[5].numbers, ::testing::ElementsAre(0.1f, 0.9f, 0.2f, 0.8f, 0.25f));
  EXPECT_EQ(script.commands[9].word, "PlayButton");
  EXPECT_EQ(script.commands[12].value, "MAIN_MENU") << "a bare word is a text";
  EXPECT_EQ(script.commands[13].value, 12.5);
  EXPECT_EQ(script.commands[13].op, CompareOp::GREATER_EQUAL);
  EXPECT_EQ(script.commands[14].value, "Game View") << "a quoted text may hold spaces";
  EXPECT_EQ(script.commands[15].verb, ScriptVerb::DEBUG);
  EXPECT_EQ(script.commands[15].word, "Sandbox");
  // Only the first word after debug is the category; the rest of the line is one name.
  EXPECT_EQ(script.commands[15].action, "Freeze the tower") << "the action's name may hold spaces";
}

TEST(ScriptParseTest, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // The reasons separate bad form from bad size. Counts too large for 32 or even 64 bits must
  // still get the limit message, so they cannot be narrowed first. For seconds, 1e9 is a number
  // over the limit, while 1e39 does not fit a float (largest about 3.4e38) and is refused as no
  // number at all.
  const Case cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"frames", "frames takes 1 argument(s)"},
      {"frames -2", "whole number"},
      {"frames 1.5", "whole number"},
      {"frames 1e30", "whole number"},
      {"frames 1.0", "whole number"},
      {"frames 0x10", "whole number"},
      {"frames 10000001", "frames takes at most 10000000 frames"},
      {"frames 2147483648", "frames takes at most 10000000 frames"},
      {"frames 3000000000", "frames takes at most 10000000 frames"},
      {"frames 99999999999999999999999", "frames takes at most 10000000 frames"},
      {"down 0.5", "down takes 2 argument(s)"},
      {"down 0.5 abc", "'abc' is not a number"},
      {"wait nan", "is not a number"},
      {"wait -1", "cannot be negative"},
      {"wait 1e9", "seconds can be at most 100000"},
      {"wait 100000.5", "seconds can be at most 100000"},
      {"wait 1e39", "'1e39' is not a number"},
      {"drag 0 0 1 1 1e9", "seconds can be at most 100000"},
      {"drag 0 0 1 1 -0.5", "cannot be negative"},
      {"expect phase", "expect needs KEY OP VALUE"},
      {"expect phase =~ GAME", "unknown comparison '=~'"},
      {"debug Sandbox", "debug needs CATEGORY NAME"},
      {"until phase", "until needs KEY OP VALUE"},
      {"until phase =~ GAME", "unknown comparison '=~'"},
  };
  for (const Case& c : cases) {
    // The bad line is the third of the text but would be only the second command, so the expected
    // 3 shows that the comment line is counted. The good line after it must not hide the error.
    const ParsedScript script = ParseScript(std::string("frames 1\n# note\n") + c.line + "\nframes 1\n", "s.txt");
    ASSERT_TRUE(script.error) << c.line << " should be refused";
    EXPECT_THAT(*script.error, ::testing::HasSubstr("s.txt:3:")) << "the line number of: " << c.line;
    EXPECT_THAT(*script.error, ::testing::HasSubstr(c.reason)) << c.line;
  }
}

// Trimming and splitting agree on what whitespace is: every character isspace knows.
TEST(ScriptParseTest, EveryWhitespaceCharacterIsBlankAndSeparates) {
  for (const char* blank : {"\v", "\f", "\t", "\r", " \v\f\t\r ", "\v# a comment"}) {
    const ParsedScript script = ParseScript(std::string("frames 1\n") + blank + "\nframes 2\n", "w.txt");
    ASSERT_FALSE(script.error) << "a line of only whitespace is blank: " << *script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[1].line, 3);
  }
  for (const char* separator : {"\v", "\f", "\t", " \v \f "}) {
    // Whitespace is placed before the verb, between words and after the last value, so trimming at
    // both ends and splitting are tested in one text.
    const ParsedScript script =
        ParseScript(std::string("\f frames") + separator + "2\v\nexpect" + separator + "phase == GAME\f\n", "w.txt");
    ASSERT_FALSE(script.error) << *script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].frames, 2);
    EXPECT_EQ(script.commands[1].word, "phase");
    EXPECT_EQ(script.commands[1].value, "GAME") << "the value is trimmed of every whitespace";
  }
}

TEST(ScriptParseTest, CountsAreReadExactlyUpToTheirLimits) {
  // The limits are inclusive, zero frames is a valid count, and leading zeros are accepted: 007
  // gives 7.
  const ParsedScript script = ParseScript("frames 10000000\nframes 0\nframes 007\nwait 100000\ndrag 0 0 1 1 100000\n"
                                          "until phase == GAME\n",
                                          "l.txt");
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.commands.size(), 6u);
  EXPECT_EQ(script.commands[0].frames, 10'000'000);
  EXPECT_EQ(script.commands[1].frames, 0);
  EXPECT_EQ(script.commands[2].frames, 7);
  EXPECT_EQ(script.commands[3].numbers[0], 100000.0f);
  EXPECT_EQ(script.commands[5].verb, ScriptVerb::UNTIL);
  EXPECT_EQ(script.commands[5].value, "GAME");
}

TEST(ExpectationTest, ComparesNumbersTextsAndLists) {
  using nlohmann::json;
  struct Case {
    json actual;
    CompareOp op;
    json expected;
    bool passes;
  };
  // Numbers compare by value whatever their JSON type, so 3 equals 3.0. Texts have no order: GAME
  // < HOME fails although it would hold alphabetically. Against a list, EQUAL asks whether an
  // element matches and NOT_EQUAL whether none does, so the list of Main and Game equals Game.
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
  // Counts the frame and logs it, so a test can check both how many frames ran and where they fell
  // between pointer actions.
  void RunFrame() override {
    ++m_Frames;
    m_Log.push_back("frame");
  }
  // A tenth of a second per frame keeps the sums short: 0.2 seconds are two frames.
  float FrameDelta() const override { return 0.1f; }
  // Logs the action and x alone; to_string writes six decimals, so the first four characters turn
  // 0.5 into 0.50.
  void ScreenPointer(ScriptPointer action, glm::vec2 p) override {
    m_Log.push_back(std::string(action == ScriptPointer::DOWN ? "down" : action == ScriptPointer::MOVE ? "move" : "up") +
                    " " + std::to_string(p.x).substr(0, 4));
  }
  bool WorldPointer(ScriptPointer, glm::vec2) override {
    m_Log.push_back("world");
    return true;
  }
  // Knows a single button, so any other name lets a test see how the runner handles a refusal. The
  // key and debug handlers below work the same way.
  bool PressButton(const std::string& name) override { return name == "Play"; }
  bool PressKey(const std::string& name) override { return name == "F1"; }
  bool RunDebugAction(const std::string& category, const std::string& name) override {
    return category == "Sandbox" && name == "Start again";
  }
  // Fails whatever the path, so a screenshot line always stops a run on this host.
  bool Screenshot(const std::string&) override { return false; }
  // The frame entry follows m_Frames, which is how expect and until lines can watch the run
  // advance. The name ends in the byte 0xFF, which never occurs in UTF-8, to test how messages
  // cope with such a state.
  nlohmann::json State() override {
    if (m_StateThrows) throw std::runtime_error("the state is not ready");
    return {{"frame", m_Frames}, {"phase", "GAME"}, {"name", "Tower\xff"}};
  }

  int m_Frames = 0;
  // Set by a test before the run to make each read of the state throw.
  bool m_StateThrows = false;
  std::vector<std::string> m_Log;
};

// Counts frames only, with a frame delta of its choosing.
class FrameCountingHost : public RecordingHost {
 public:
  explicit FrameCountingHost(float delta) : m_Delta(delta) {}
  // Leaves out the log entry, as some cases run thousands of frames and need only the count.
  void RunFrame() override { ++m_Frames; }
  float FrameDelta() const override { return m_Delta; }

 private:
  float m_Delta;
};

TEST(ScriptRunnerTest, AFailedExpectStopsTheRunAndNamesTheLine) {
  RecordingHost host;
  const ParsedScript script = ParseScript("frames 2\nexpect frame == 2\nexpect phase == SUCCESS\nframes 5\n", "run.txt");
  const ScriptOutcome outcome = ScriptRunner(host).Run(script, "run.txt");
  EXPECT_FALSE(outcome.passed);
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("run.txt:3: expect phase == SUCCESS"));
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("but it is \"GAME\""));
  EXPECT_EQ(host.m_Frames, 2) << "nothing after the failed line runs";
}

TEST(ScriptRunnerTest, DragAndWaitRunFramesForTheirSeconds) {
  RecordingHost host;
  const ScriptOutcome outcome =
      ScriptRunner(host).Run(ParseScript("drag 0 0 1 0 0.2\nwait 0.3\npress Play\ndebug Sandbox Start again\n", "d.txt"), "d.txt");
  ASSERT_TRUE(outcome.passed) << outcome.message;
  // At 0.1 seconds a frame the drag makes 0.2 / 0.1 = 2 moves, at x 0.5 and 1. The press and each
  // move are followed by a frame, the release is not; the last three frames belong to the wait.
  // The press and debug lines leave no entry, so their success shows only in the outcome.
  EXPECT_THAT(host.m_Log, ::testing::ElementsAre("down 0.00", "frame", "move 0.50", "frame", "move 1.00", "frame",
                                                 "up 1.00", "frame", "frame", "frame"));
}

TEST(ScriptRunnerTest, UnpressableButtonsAndFailedScreenshotsStopTheRun) {
  for (const char* line : {"press Missing", "screenshot x.png", "key NoSuchKey", "debug Sandbox Fly away"}) {
    RecordingHost host;
    const ScriptOutcome outcome = ScriptRunner(host).Run(ParseScript(line, "f.txt"), "f.txt");
    EXPECT_FALSE(outcome.passed) << line;
    EXPECT_THAT(outcome.message, ::testing::HasSubstr("f.txt:1:")) << line;
  }
}

// Script text reaches JSON dumps in failure messages: bytes that are not UTF-8 are written as
// U+FFFD instead of throwing out of the run.
TEST(ScriptRunnerTest, TextThatIsNotUtf8FailsWithAMessageInsteadOfThrowing) {
  // The bad bytes come from both sides: in most cases from the script, but in expect name == Tower
  // from the host's state. In the quoted text, 0xC3 opens a two-byte character that the M after it
  // cannot complete.
  for (const char* line : {"expect phase == \xff\xfe", "expect phase == \"GA\xc3ME\"", "expect name == Tower",
                           "until phase == \xff"}) {
    RecordingHost host;
    // Declared outside the macro, which runs its statement in a block of its own; the checks below
    // still need the value.
    ScriptOutcome outcome;
    ASSERT_NO_THROW(outcome = ScriptRunner(host).Run(ParseScript(line, "u.txt"), "u.txt")) << line;
    EXPECT_FALSE(outcome.passed) << line;
    EXPECT_THAT(outcome.message, ::testing::HasSubstr("u.txt:1:")) << line;
    EXPECT_THAT(outcome.message, ::testing::HasSubstr("\xEF\xBF\xBD")) << "the bad bytes show as U+FFFD: " << line;
  }
}

TEST(ScriptRunnerTest, AnExceptionFromTheGameFailsTheLineThatMetIt) {
  RecordingHost host;
  host.m_StateThrows = true;
  ScriptOutcome outcome;
  ASSERT_NO_THROW(outcome = ScriptRunner(host).Run(ParseScript("frames 1\nexpect frame == 1\n", "x.txt"), "x.txt"));
  EXPECT_FALSE(outcome.passed);
  EXPECT_THAT(outcome.message, ::testing::HasSubstr("x.txt:2: expect frame == 1: stopped by an error: the state is not ready"));
}

TEST(ScriptRunnerTest, UntilRunsFramesTillItsComparisonHolds) {
  struct Case {
    const char* line;
    bool passes;
    int frames;  // frames run
  };
  // The comparison is tried before the first frame and again after each one, up to 600 frames. So
  // frame >= 600 still passes, on the check after the last frame, while frame >= 601 gives up with
  // 600 frames run.
  const Case cases[] = {
      {"until phase == GAME", true, 0},  // holds at once: no frame runs
      {"until frame == 3", true, 3},
      {"until frame >= 599", true, 599},
      {"until frame >= 600", true, 600},
      {"until frame >= 601", false, 600},
      {"until phase == SUCCESS", false, 600},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    const ScriptOutcome outcome = ScriptRunner(host).Run(ParseScript(c.line, "t.txt"), "t.txt");
    EXPECT_EQ(outcome.passed, c.passes) << c.line << ": " << outcome.message;
    EXPECT_EQ(host.m_Frames, c.frames) << c.line;
  }
  RecordingHost host;
  const ScriptOutcome outcome = ScriptRunner(host).Run(ParseScript("frames 1\nuntil phase == SUCCESS\nframes 9\n", "t.txt"), "t.txt");
  EXPECT_EQ(outcome.message,
            "t.txt:2: until phase == SUCCESS: phase == \"SUCCESS\" did not happen within 600 frames: it is \"GAME\"");
  // One frame from the first line and 600 from the until; the nine of the last line are never
  // reached.
  EXPECT_EQ(host.m_Frames, 601) << "nothing after the failed line runs";
}

// The frames of a `wait` or a `drag` come from seconds over the host's delta, which no delta may
// overflow: one that is not a positive number counts as 0.1 ms.
TEST(ScriptRunnerTest, WaitAndDragFramesStayBoundedWhateverTheFrameDelta) {
  struct Case {
    float delta;
    const char* line;
    int frames;
  };
  // With the substitute delta, 0.5 / 0.0001 gives 5000 frames, and a drag of 0.01 seconds 100
  // moves. Infinity does count as a positive number, so 100000 seconds divided by it are no frames
  // at all. For the delta of 1e30 the drag's quotient is practically zero and is raised to one
  // move, which with the press frame makes 2.
  const Case cases[] = {
      {0.1f, "wait 0.3", 3},
      {0.5f, "wait 0", 0},
      {std::numeric_limits<float>::quiet_NaN(), "wait 0.5", 5000},
      {0.0f, "wait 0.5", 5000},
      {-1.0f, "wait 0.5", 5000},
      {std::numeric_limits<float>::infinity(), "wait 100000", 0},
      {std::numeric_limits<float>::quiet_NaN(), "drag 0 0 1 1 0.01", 101},  // a press frame, then 100 moves
      {1e30f, "drag 0 0 1 1 5", 2},  // at least one move
  };
  for (const Case& c : cases) {
    FrameCountingHost host(c.delta);
    const ScriptOutcome outcome = ScriptRunner(host).Run(ParseScript(c.line, "d.txt"), "d.txt");
    ASSERT_TRUE(outcome.passed) << c.line << ": " << outcome.message;
    EXPECT_EQ(host.m_Frames, c.frames) << c.line << " at a delta of " << c.delta;
  }
}

// What --script refuses before reading a byte of it, or after reading one byte past the limit.
TEST(ScriptFileTest, OnlyRegularFilesUpToTheLimitAreRead) {
  // Removes its folder when it goes out of scope, so it has to outlive the loop that reads the
  // files.
  platform::testing::TempDir dir;
  const auto write = [&](const std::string& name, std::size_t size) {
    const std::string path = (dir.Path() / name).string();
    // The stream is a temporary that closes at the end of the statement, so all bytes are written
    // before the path is handed out.
    std::ofstream(path, std::ios::binary) << std::string(size, '#');
    return path;
  };
  struct Case {
    std::string path;
    const char* error;  // nullptr: read
    std::size_t size;
  };
  // The files are created while this table is built. An empty file is a valid script, and one of
  // exactly the limit is still read; a single byte more is refused. /dev/zero never ends, so it
  // has to be refused by its kind and not by its size.
  const Case cases[] = {
      {write("empty.txt", 0), nullptr, 0},
      {write("largest.txt", c_MaxScriptBytes), nullptr, c_MaxScriptBytes},
      {write("too-large.txt", c_MaxScriptBytes + 1), "it is larger than 4 MiB", 0},
      {dir.Path().string(), "it is a folder, not a file", 0},
      {"/dev/zero", "it is not a regular file", 0},
      {(dir.Path() / "missing.txt").string(), "there is no such file", 0},
  };
  for (const Case& c : cases) {
    const ScriptFile file = ReadScriptFile(c.path);
    if (c.error == nullptr) {
      EXPECT_FALSE(file.error) << c.path << ": " << *file.error;
      EXPECT_EQ(file.text.size(), c.size) << c.path;
    } else {
      ASSERT_TRUE(file.error) << c.path << " should be refused";
      EXPECT_THAT(*file.error, ::testing::HasSubstr("Cannot read the script '" + c.path + "': " + c.error));
      // A refused file must give no text, not even the part that was read before the limit was
      // passed.
      EXPECT_TRUE(file.text.empty()) << c.path;
    }
  }
}

TEST(StateDumpTest, EveryDocumentedKeyIsWrittenAndUnknownOnesAreNull) {
  // Providers are shared by the whole process; clearing them here and at the end keeps this test
  // independent of others and leaves nothing behind.
  StateDump::Reset();
  StateDump::Provide("frame", [] { return 12; });
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // void, which gives no value to store.
  StateDump::Provide("phase", []() -> nlohmann::json { throw std::runtime_error("not ready"); });
  const nlohmann::json state = StateDump::Collect();
  for (const std::string& key : StateDump::DocumentedKeys()) EXPECT_TRUE(state.contains(key)) << key;
  EXPECT_EQ(state["frame"], 12);
  EXPECT_TRUE(state["phase"].is_null()) << "a provider that fails gives null, not a crash";
  // No provider was given for this key. The state is const, and reading an absent key of a const
  // JSON object is undefined, so this relies on Collect writing null for it.
  EXPECT_TRUE(state["coins"].is_null());
  // A dotted path that goes on below a plain number finds nothing and gives null, without an
  // error.
  EXPECT_TRUE(StateDump::Lookup(state, "frame.nested").is_null());

  platform::testing::TempDir dir;
  const std::string file = (dir.Path() / "state.json").string();
  ASSERT_TRUE(WriteStateFile(state, file));
  std::ifstream in(file);
  // Parsing the file back must give an equal document, which also covers the keys written as null.
  EXPECT_EQ(nlohmann::json::parse(in), state);
  StateDump::Reset();
}

TEST(StateDumpTest, AStateHoldingTextThatIsNotUtf8IsStillWritten) {
  platform::testing::TempDir dir;
  const std::string file = (dir.Path() / "state.json").string();
  bool written = false;
  ASSERT_NO_THROW(written = WriteStateFile({{"name", "Tower\xff"}}, file));
  ASSERT_TRUE(written);
  std::ifstream in(file);
  // Only the bad byte is replaced, by the three bytes that encode U+FFFD; the text before it
  // stays.
  EXPECT_EQ(nlohmann::json::parse(in)["name"], "Tower\xEF\xBF\xBD");
  // JsonText gives the quoted JSON form, and a lead byte cut off at the end of the text is
  // replaced in the same way.
  EXPECT_EQ(JsonText("\xc3"), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace app
