/*
 * Checks that badly spelt asset paths are refused by Load, LoadAsset and ReadJson alike, with an
 * error that gives the reason. Real files sit where several of the spellings would lead.
 */
#include "platform/assets/AssetPath.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TestAssets.h"

namespace platform::assettest {
namespace {

using AssetPathTest = AssetStoreTest;

TEST_F(AssetPathTest, PathsThatCouldLeaveTheRootAreRejected) {
  // A decoy just outside the root: if "../x" were followed, it would load.
  std::ofstream(m_Assets.Outside() / "x.json") << c_Tuning;
  // With a/b.json in place, "a//b" and "./a/b" would open it if handed to the file system, so only
  // the spelling can make them fail.
  std::filesystem::create_directories(m_Assets.Root() / "a");
  std::ofstream(m_Assets.Root() / "a" / "b.json") << c_Tuning;
  struct Case {
    // A std::string, because a char pointer would end "a/b\0c" at the NUL and leave the valid path
    // "a/b".
    std::string path;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"../x", "climbs out"},    {"a/../../x", "climbs out"},
      {"/etc/x", "is absolute"}, {"a\\b", "backslash"},
      {"..\\x", "backslash"},    {"", "is empty"},
      {"a//b", "empty part"},    {"a/", "empty part"},
      {"./a/b", "'.' part"},     {std::string("a/b\0c", 5), "NUL"},
  };
  for (const Case& c : cases) {
    m_Log.Clear();
    EXPECT_EQ(Resources::Load<Tuning>(c.path), nullptr) << "'" << c.path << "' must be refused";
    EXPECT_EQ(Resources::LoadAsset(c.path), nullptr) << c.path;
    EXPECT_FALSE(Resources::ReadJson(c.path).has_value()) << c.path;
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "rejected: it")) << c.path;
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, c.reason)) << c.path << " says " << c.reason;
  }
  EXPECT_NE(Resources::Load<Tuning>("a/b"), nullptr) << "the plain spelling still loads";
  m_Log.Clear();
  // Nine characters, counting the newline and the final NUL, which the log must show as \x0a and
  // \x00.
  Resources::Load<Tuning>(std::string("bad\nline\0", 9));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "'bad\\x0aline\\x00' rejected"))
      << "control bytes are escaped in the log line";
}

}  // namespace
}  // namespace platform::assettest
