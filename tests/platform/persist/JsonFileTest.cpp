/*
 * Checks that JSON documents survive a write and a read, and that unreadable input gives an empty
 * optional and a logged error instead of an exception. Each test works in its own temporary
 * folder. Console logging is off while a test runs, and the assertions look at the captured lines
 * instead.
 */
#include "platform/persist/JsonFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

class JsonFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(JsonFileTest, RoundTripsADocument) {
  // The braces of "nested" hold a key and value pair and so make an object, while those of "tags"
  // hold two plain strings and make an array.
  const nlohmann::json document = {{"name", "tower"},
                                   {"floors", 12},
                                   {"ratio", 0.25},
                                   {"tags", {"a", "b"}},
                                   {"nested", {{"ok", true}}}};
  ASSERT_TRUE(JsonFile::Write(m_Folder / "doc.json", document));
  const std::optional<nlohmann::json> read = JsonFile::Read(m_Folder / "doc.json");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, document);
}

TEST_F(JsonFileTest, MalformedTextIsReportedWithFileAndPlace) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"truncated", R"({"a": [1, 2)"},
      {"trailing comma", R"({"a": 1,})"},
      {"garbage", std::string("\x00\xff\xfe garbage", 11)},
      {"empty", ""},
      {"two documents", "{} {}"},
  };
  for (const Case& c : cases) {
    // All cases use the same file name, so a line left from the case before could satisfy the
    // checks below.
    m_Log.Clear();
    m_Folder.Write("bad.json", c.text);
    EXPECT_FALSE(JsonFile::Read(m_Folder / "bad.json").has_value()) << c.name;
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "bad.json")) << c.name << ": names the file";
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "line 1, column")) << c.name << ": says where";
  }
}

TEST_F(JsonFileTest, ANumberPastADoublesRangeIsMalformedTextNotACrash) {
  // The parser reports it as out of range rather than as a parse error.
  m_Folder.Write("big.json", R"({"ratio": 1e999})");
  EXPECT_FALSE(JsonFile::Read(m_Folder / "big.json").has_value());
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "'" + (m_Folder / "big.json").string() + "' is not valid JSON"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "number overflow"));
}

TEST_F(JsonFileTest, MissingFileIsAnErrorNamingIt) {
  EXPECT_FALSE(JsonFile::Read(m_Folder / "nowhere.json").has_value());
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "nowhere.json"));
}

TEST_F(JsonFileTest, TextThatIsNotUtf8IsReplacedRatherThanFailingTheSave) {
  // Neither byte can occur in UTF-8, and the JSON library throws on such text by default when it
  // serialises. Each one is replaced by three bytes, so this name of 4 bytes reads back as 8.
  const nlohmann::json document = {{"name", std::string("ok\xff\xfe")}};
  ASSERT_TRUE(JsonFile::Write(m_Folder / "doc.json", document));
  const std::optional<nlohmann::json> read = JsonFile::Read(m_Folder / "doc.json");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)["name"], "ok\xEF\xBF\xBD\xEF\xBF\xBD") << "each bad byte becomes U+FFFD";
}

}  // namespace
}  // namespace platform
