/*
 * Checks how a command line becomes either a set of options or an exit code that ends the run.
 * Parse puts the program name in front and hands the list to ParseOptions; a present exitCode
 * means the line was refused, an absent one that the options can be read. Where the logged wording
 * matters, a LogCapture is created before the parse so that it sees the messages.
 */
#include "AppOptions.h"

#include "platform/log/Log.h"
#include "sandbox/SandboxContents.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Takes the arguments without the program name and inserts one, since ParseOptions expects the
// layout main receives. No null pointer follows the last argument here, so the count is the only
// end marker.
ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "linkspire");
  return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(AppOptionsTest, ReadsEveryOption) {
  const ParsedOptions parsed = Parse({"--headless", "--frames", "30", "--fixed-dt", "0.02", "--data-dir", "d",
                                      "--script", "s.txt", "--dump-state", "state.json", "--screenshot", "p.png",
                                      "--level", "4"});
  ASSERT_FALSE(parsed.exitCode);
  const AppOptions& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dumpState, "state.json");
  EXPECT_EQ(o.screenshot, "p.png");
  EXPECT_EQ(o.level, 4);
  EXPECT_FALSE(o.sandbox);
  // Parsed separately because --sandbox is refused together with --level, which the long line
  // above contains.
  EXPECT_TRUE(Parse({"--sandbox", "--headless"}).options.sandbox);
}

// A bare --demo is the engine demo; the game itself runs when no demo is asked for.
TEST(AppOptionsTest, DemoNamesTheSceneToShow) {
  struct Case {
    std::vector<const char*> args;
    const char* demo;
  };
  // The third case shows that a following word starting with dashes is read as the next option and
  // not as the demo's name.
  for (const Case& c : {Case{{"--headless"}, ""}, Case{{"--demo"}, "engine"}, Case{{"--demo", "--headless"}, "engine"},
                        Case{{"--demo", "structures"}, "structures"}}) {
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_FALSE(parsed.exitCode) << c.args.size() << " arguments, demo " << c.demo;
    EXPECT_EQ(parsed.options.demo, c.demo);
  }
}

TEST(AppOptionsTest, BadValuesEndTheRunWithAnError) {
  // Each list must fail on its own. The large counts probe both the limit and the integer type:
  // 10000001 is one past the accepted maximum, 2147483648 one past a 32-bit int, so narrowing
  // before the range check could let it slip through as a negative number.
  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--frames", "-1"}, {"--fixed-dt", "0"}, {"--fixed-dt", "2"}, {"--level", "x"}, {"--unknown"},
           {"--sandbox", "--demo"}, {"--sandbox", "--level", "2"}, {"--demo", "castle"},
           // Not a finite number: nan passes every comparison of a range check.
           {"--fixed-dt", "nan"}, {"--fixed-dt", "NaN"}, {"--fixed-dt", "-nan"}, {"--fixed-dt", "inf"},
           {"--fixed-dt", "-inf"}, {"--fixed-dt", "1e400"}, {"--fixed-dt", "0.5s"}, {"--fixed-dt", ""},
           {"--frames", "10000001"}, {"--frames", "2147483648"}, {"--frames", "99999999999"}, {"--frames", "nan"},
           {"--frames", "1.5"}, {"--level", "-1"}, {"--level", "2147483648"}, {"--level", "nan"}}) {
    const ParsedOptions parsed = Parse(args);
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(parsed.exitCode) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_NE(*parsed.exitCode, 0) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
}

TEST(AppOptionsTest, TheLimitsThemselvesAreAccepted) {
  // These are the inclusive ends of the ranges: one frame more, or a level of -1, is refused in
  // the test above.
  const ParsedOptions parsed = Parse({"--frames", "10000000", "--fixed-dt", "1", "--level", "0"});
  ASSERT_FALSE(parsed.exitCode);
  EXPECT_EQ(parsed.options.frames, 10'000'000);
  EXPECT_FLOAT_EQ(parsed.options.fixedDt, 1.0f);
  EXPECT_FLOAT_EQ(Parse({"--fixed-dt", "0.0001"}).options.fixedDt, 0.0001f);
}

// A bare --sandbox is the base alone; a name adds that content; a name the sandbox does not know
// ends the run with status 2 and lists the known ones.
TEST(AppOptionsTest, SandboxTakesAnOptionalContentName) {
  struct Case {
    std::vector<const char*> args;
    bool sandbox;
    const char* content;
  };
  for (const Case& c : {Case{{"--headless"}, false, ""}, Case{{"--sandbox"}, true, ""},
                        Case{{"--sandbox", "--headless"}, true, ""}, Case{{"--sandbox", "powerups"}, true, "powerups"},
                        Case{{"--headless", "--sandbox", "powerups", "--frames", "3"}, true, "powerups"}}) {
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_FALSE(parsed.exitCode) << c.args.back();
    EXPECT_EQ(parsed.options.sandbox, c.sandbox) << c.args.back();
    EXPECT_EQ(parsed.options.sandboxContent, c.content) << c.args.back();
  }
  // The near misses show that a name must match in full and in case: neither PowerUps nor
  // powerups2 passes for powerups.
  for (const auto& name : {"castle", "PowerUps", "powerups2"}) {
    // A fresh capture for each name, so a message logged for an earlier one cannot satisfy this
    // check.
    platform::LogCapture log;
    const ParsedOptions parsed = Parse({"--sandbox", name});
    ASSERT_TRUE(parsed.exitCode) << name;
    EXPECT_EQ(*parsed.exitCode, c_UnknownSandboxContentExit) << name;
    // Pins the number itself; the comparison above would still pass if the constant changed.
    EXPECT_EQ(c_UnknownSandboxContentExit, 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::ERROR,
                             fmt::format("Unknown sandbox content '{}'; the sandbox knows: {}", name, SandboxContentNames())))
        << name;
    // The expected message is built from the same list, so an empty list would match itself; this
    // makes sure the list has content.
    EXPECT_NE(SandboxContentNames().find("powerups"), std::string::npos);
  }
  EXPECT_TRUE(Parse({"--sandbox", "powerups", "--demo"}).exitCode) << "a content does not lift the sandbox's exclusions";
}

// Nothing builds levels yet: a --level that does nothing must say so.
TEST(AppOptionsTest, LevelWarnsThatItIsNotUsedYet) {
  // One capture spans both parses, so the count of zero must be taken before --level is parsed.
  platform::LogCapture log;
  ASSERT_FALSE(Parse({"--headless"}).exitCode);
  EXPECT_EQ(log.Count(platform::LogLevel::WARNING), 0) << "no warning without --level";
  const ParsedOptions parsed = Parse({"--level", "3"});
  ASSERT_FALSE(parsed.exitCode);
  EXPECT_EQ(parsed.options.level, 3);
  EXPECT_TRUE(log.Contains(platform::LogLevel::WARNING, "--level 3 is not used yet outside the level viewer"));
}

}  // namespace
}  // namespace app
