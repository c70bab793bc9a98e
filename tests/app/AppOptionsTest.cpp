/*
 * Checks how command-line arguments become AppOptions. Parse hands ParseOptions an argument array
 * like main's, and the tests read back either the options or the exit code. An empty exitCode
 * means the run may go on; a set one ends it.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

ParsedOptions Parse(std::vector<const char*> args) {
  // ParseOptions gets the program name in slot 0, as main does, so the arguments under test start
  // at index 1.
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
  // Needs a parse of its own, because --sandbox is refused together with --level.
  EXPECT_TRUE(Parse({"--sandbox", "--headless"}).options.sandbox);
}

// A bare --demo is the engine demo; the game itself runs when no demo is asked for.
TEST(AppOptionsTest, DemoNamesTheSceneToShow) {
  struct Case {
    std::vector<const char*> args;
    const char* demo;
  };
  for (const Case& c : {Case{{"--headless"}, ""}, Case{{"--demo"}, "engine"}, Case{{"--demo", "--headless"}, "engine"},
                        Case{{"--demo", "structures"}, "structures"}}) {
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_FALSE(parsed.exitCode) << c.args.size() << " arguments, demo " << c.demo;
    EXPECT_EQ(parsed.options.demo, c.demo);
  }
}

// Besides values out of range, this covers options that are valid alone but clash when combined,
// such as --sandbox with --demo.
TEST(AppOptionsTest, BadValuesEndTheRunWithAnError) {
  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--frames", "-1"}, {"--fixed-dt", "0"}, {"--fixed-dt", "2"}, {"--level", "x"}, {"--unknown"},
           {"--sandbox", "--demo"}, {"--sandbox", "--level", "2"}, {"--demo", "castle"}}) {
    const ParsedOptions parsed = Parse(args);
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.exitCode) << args[0];
    EXPECT_NE(*parsed.exitCode, 0) << args[0];
  }
}

}  // namespace
}  // namespace app
