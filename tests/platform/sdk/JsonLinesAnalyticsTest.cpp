/// @file Analytics events as JSON lines: one object per line, numbered, short floats.
#include "platform/sdk/JsonLinesAnalytics.h"

#include "platform/log/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

// Parses each line on its own, so a line that is not valid JSON throws and fails the calling test.
// A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(JsonLinesAnalyticsTest, DesignEventsAreNumberedLinesWithShortFloats) {
  testing::TempDir dir;
  const auto file = dir.Path() / "sub" / "analytics.jsonl";
  {
    JsonLinesAnalytics analytics(file);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the file exists from the start";
    analytics.NewDesignEvent("InputPerSecond", 3.3333f);
    analytics.NewDesignEvent("GameTime:003", 13.0f);
  }
  std::ifstream raw(file);
  std::string first;
  std::getline(raw, first);
  // Checks the raw text: 3.3333f widened to double would print with extra digits. The closing
  // brace fits because nlohmann::json sorts its keys, which puts value last.
  EXPECT_NE(first.find("\"value\":3.3333}"), std::string::npos) << first;
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"event", "design"}, {"name", "InputPerSecond"}, {"value", 3.3333}, {"seq", 1}}));
  EXPECT_EQ(lines[1]["seq"], 2);
}

TEST(JsonLinesAnalyticsTest, ARunAppendsToTheEarlierOnes) {
  testing::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  // Each temporary is destroyed at the end of its statement, so the second opens a file that
  // already holds a line and must append.
  JsonLinesAnalytics(file).NewDesignEvent("A", 1.0f);
  JsonLinesAnalytics(file).NewDesignEvent("B", 2.0f);
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST(JsonLinesAnalyticsTest, BadValuesNeitherThrowNorBreakTheLine) {
  testing::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  JsonLinesAnalytics analytics(file);
  // The byte 0xff is never valid UTF-8, which makes nlohmann's default dump throw, and JSON has no
  // form for infinity, so null is written.
  analytics.NewDesignEvent(std::string("bad\xff name"), std::numeric_limits<float>::infinity());
  // The writer is still alive here, so the event must reach the file without waiting for its
  // destructor.
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]["value"].is_null());
}

TEST(JsonLinesAnalyticsTest, UnwritableFileIsReportedAndEventsDropped) {
  testing::TempDir dir;
  LogCapture log;
  JsonLinesAnalytics analytics(dir.Path());  // a folder, not a file
  analytics.NewDesignEvent("A", 1.0f);
  analytics.NewDesignEvent("B", 1.0f);
  EXPECT_EQ(log.Count(LogLevel::ERROR), 1) << "reported once";
}

}  // namespace
}  // namespace platform
