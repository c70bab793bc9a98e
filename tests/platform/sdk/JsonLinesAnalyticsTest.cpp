/// @file Analytics events as JSON lines: one object per line, numbered, short floats.
#include "platform/sdk/JsonLinesAnalytics.h"

#include "platform/log/Log.h"
#include "platform/persist/DataFolderLock.h"
#include "platform/persist/DataPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

// Parses each line by itself, so a torn or blank line makes `parse` throw and fails the calling
// test. A file that cannot be opened gives an empty list, which the callers' size checks catch.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(JsonLinesAnalyticsTest, DesignEventsAreNumberedLinesWithShortFloats) {
  testing::TempDir dir;
  // Nothing here creates `sub`, so the existence check below passes only if the constructor makes
  // the parent folder as well as the file.
  const auto file = dir.Path() / "sub" / "analytics.jsonl";
  {
    // The inner block destroys the writer before the file is read back, so the checks below do not
    // depend on when it flushes.
    JsonLinesAnalytics analytics(file);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the file exists from the start";
    analytics.NewDesignEvent("InputPerSecond", 3.3333f);
    analytics.NewDesignEvent("GameTime:003", 13.0f);
    analytics.NewDesignEvent("Incremental:StartPin:007");
  }
  std::ifstream raw(file);
  std::string first;
  std::getline(raw, first);
  // The raw text is searched because parsing would hide how the number was written. The closing
  // brace in the pattern pins the last digit: 3.3333f widened to double and printed in full would
  // carry more digits before it.
  EXPECT_NE(first.find("\"value\":3.3333}"), std::string::npos) << first;
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  // Comparing whole objects also fails on an extra key, which is how the third event is shown to
  // have no `value`.
  EXPECT_EQ(lines[0], (nlohmann::json{{"event", "design"}, {"name", "InputPerSecond"}, {"value", 3.3333}, {"seq", 1}}));
  EXPECT_EQ(lines[1]["seq"], 2);
  EXPECT_EQ(lines[2], (nlohmann::json{{"event", "design"}, {"name", "Incremental:StartPin:007"}, {"seq", 3}}))
      << "an event without a value has none";
}

TEST(JsonLinesAnalyticsTest, ARunAppendsToTheEarlierOnes) {
  testing::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  // Each writer is a temporary that dies at the end of its statement, so the first is gone before
  // the second opens the same file.
  JsonLinesAnalytics(file).NewDesignEvent("A", 1.0f);
  JsonLinesAnalytics(file).NewDesignEvent("B", 2.0f);
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

// A run that died mid-line leaves a file without its last newline; the next run's first event
// must start a line of its own, or it is glued to the torn one and both are lost.
TEST(JsonLinesAnalyticsTest, AfterATornLastLineTheNextEventStartsAFreshLine) {
  testing::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  // Binary mode keeps `\n` as one byte on every platform. The second record breaks off inside a
  // string, with no newline after it.
  std::ofstream(file, std::ios::binary) << "{\"event\":\"design\",\"seq\":1}\n{\"event\":\"des";
  {
    JsonLinesAnalytics analytics(file);
    analytics.NewDesignEvent("AfterTheCrash", 1.0f);
    analytics.NewDesignEvent("AndOneMore", 2.0f);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  // Lines are kept as plain text here, since `ReadLines` would throw on the torn one.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One whole line, one torn line and two events make four; gluing the first event to the torn
  // line would give three.
  ASSERT_EQ(lines.size(), 4u) << "the torn line stays as it was, each event on a line of its own";
  EXPECT_EQ(lines[1], "{\"event\":\"des") << "the torn line is left alone";
  // Index 1 is left out because it is the torn line, which is not valid JSON.
  for (size_t i : {size_t{0}, size_t{2}, size_t{3}}) {
    EXPECT_TRUE(nlohmann::json::accept(lines[i])) << "line " << i + 1 << ": " << lines[i];
  }
  EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "AfterTheCrash");
  EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], "AndOneMore");
}

TEST(JsonLinesAnalyticsTest, AWholeOrEmptyFileGetsNoBlankLine) {
  testing::TempDir dir;
  const auto whole = dir.Path() / "whole.jsonl";
  const auto empty = dir.Path() / "empty.jsonl";
  std::ofstream(whole, std::ios::binary) << "{\"seq\":1}\n";
  std::ofstream(empty, std::ios::binary) << "";
  JsonLinesAnalytics(whole).NewDesignEvent("A", 1.0f);
  JsonLinesAnalytics(empty).NewDesignEvent("B", 1.0f);
  // An extra blank line would not show as a count of 3: `parse` throws on empty text, and that
  // fails the test.
  EXPECT_EQ(ReadLines(whole).size(), 2u) << "a line that is whole gets no extra newline";
  ASSERT_EQ(ReadLines(empty).size(), 1u) << "an empty file does not start with a blank line";
}

TEST(JsonLinesAnalyticsTest, BadValuesNeitherThrowNorBreakTheLine) {
  testing::TempDir dir;
  const auto file = dir.Path() / "analytics.jsonl";
  JsonLinesAnalytics analytics(file);
  // The byte 0xff never occurs in valid UTF-8, and JSON has no infinity, so both arguments need
  // replacing before they can be written; the value becomes null.
  analytics.NewDesignEvent(std::string("bad\xff name"), std::numeric_limits<float>::infinity());
  // The writer is still alive here, so the event has to reach the file without waiting for the
  // destructor.
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]["value"].is_null());
}

TEST(JsonLinesAnalyticsTest, UnwritableFileIsReportedAndEventsDropped) {
  testing::TempDir dir;
  // Capturing starts before the writer is constructed, so an error logged by the constructor is
  // counted too.
  LogCapture log;
  JsonLinesAnalytics analytics(dir.Path());  // a folder, not a file
  analytics.NewDesignEvent("A", 1.0f);
  analytics.NewDesignEvent("B", 1.0f);
  EXPECT_EQ(log.Count(LogLevel::ERROR), 1) << "reported once";
}

TEST(JsonLinesAnalyticsTest, ARunThatDoesNotOwnTheDataFolderRecordsNothing) {
  testing::TempDir dir;
  LogCapture log;
  const auto file = dir.Path() / "analytics.jsonl";
  std::ofstream(file, std::ios::binary) << "{\"seq\":1}\n";
  // This lock plays the other game and lives until the test ends; it must be taken before
  // `ClaimDataDir`, which is expected to fail because of it.
  const DataFolderLock otherGame = DataFolderLock::Take(dir.Path());
  ASSERT_TRUE(otherGame.Held());
  DataPaths::Reset();
  DataPaths::SetDataDir(dir.Path());
  ASSERT_FALSE(DataPaths::ClaimDataDir());
  {
    JsonLinesAnalytics analytics(file);
    analytics.NewDesignEvent("A", 1.0f);
    analytics.NewDesignEvent("B", 2.0f);
    // The count covers events handed in, not lines written, so it reaches 2 while the file stays
    // unchanged.
    EXPECT_EQ(analytics.EventCount(), 2);
    JsonLinesAnalytics(dir.Path() / "sub" / "other.jsonl").NewDesignEvent("C", 3.0f);
  }
  // `DataPaths` keeps its state between tests, so the refused claim is cleared before it can
  // affect a later one.
  DataPaths::Reset();
  EXPECT_EQ(ReadLines(file).size(), 1u) << "the other game's file is left as it was";
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sub")) << "nothing is created either";
  EXPECT_EQ(log.Count(LogLevel::ERROR), 0) << "not an error: the start-up warning said so";
  EXPECT_TRUE(log.Contains(LogLevel::INFO, "not recorded"));
}

}  // namespace
}  // namespace platform
