/*
 * Checks how one JSON document is loaded and saved with a backup beside it. A load prefers the
 * main file and falls back to its .bak; on the way it renames damaged files to a free .corrupt-N
 * name and removes temp files that interrupted saves left behind. A save keeps the previous
 * content as the .bak. Most tests lay out the files by hand, call Load once, and then compare the
 * returned document and source, the folder's contents and the log.
 */
#include "platform/persist/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(SaveFileTest, NothingOnDiskIsAQuietFirstRun) {
  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  EXPECT_FALSE(loaded.document.has_value());
  EXPECT_EQ(loaded.source, SaveFile::Source::NONE);
  // A missing main file deserves a warning only when a backup has to stand in for it.
  EXPECT_EQ(m_Log.Count(LogLevel::WARNING) + m_Log.Count(LogLevel::ERROR), 0);
}

TEST_F(SaveFileTest, SettingAsideNeverReplacesAnEarlierDamagedCopy) {
  // With number 1 taken, the damaged file has to move on to number 2.
  m_Folder.Write("shop.json.corrupt-1", "from last week");
  m_Folder.Write("shop.json", "{broken");
  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  EXPECT_THAT(loaded.setAside, ElementsAre(m_Folder / "shop.json.corrupt-2"));
  EXPECT_EQ(m_Folder.Read("shop.json.corrupt-1"), "from last week");
  EXPECT_EQ(m_Folder.Read("shop.json.corrupt-2"), "{broken");
  // The damaged file is moved, not copied, so its old name is free again.
  EXPECT_FALSE(m_Folder.Has("shop.json"));
}

TEST_F(SaveFileTest, AShapeProblemIsReportedInTheCallersWords) {
  m_Folder.Write("shop.json", R"({"items": 3})");
  const SaveFile::Loaded loaded =
      SaveFile::Load(m_Folder / "shop.json", [](const nlohmann::json& document) {
        // The check answers with an empty string when the shape is good and otherwise with the
        // problem, which ends up in the log. The document is const, so indexing a key that is
        // absent is not allowed; the file written above does have "items".
        return document["items"].is_array() ? std::string() : std::string("'items' is no list");
      });
  EXPECT_FALSE(loaded.document.has_value());
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "'items' is no list"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "set aside as"));
  EXPECT_EQ(m_Folder.Read("shop.json.corrupt-1"), R"({"items": 3})");
}

TEST_F(SaveFileTest, ANumberPastADoublesRangeIsDamageNotACrash) {
  m_Folder.Write("shop.json", R"({"items": [1e999]})");
  m_Folder.Write("shop.json.bak", R"({"items": [1]})");
  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  ASSERT_TRUE(loaded.document.has_value());
  EXPECT_EQ(loaded.source, SaveFile::Source::BACKUP);
  // The damaged main file is set aside even though the backup supplies the document.
  EXPECT_THAT(loaded.setAside, ElementsAre(m_Folder / "shop.json.corrupt-1"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "number overflow"));
}

TEST_F(SaveFileTest, AMissingMainFileFallsBackToTheBackup) {
  m_Folder.Write("shop.json.bak", R"({"items": []})");
  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  ASSERT_TRUE(loaded.document.has_value());
  EXPECT_EQ(loaded.source, SaveFile::Source::BACKUP);
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "shop.json.bak"));
}

TEST_F(SaveFileTest, LeftoversOfAnInterruptedSaveAreRemoved) {
  m_Folder.Write("shop.json", R"({"items": [1]})");
  m_Folder.Write("shop.json.tmp", R"({"items": [1, 2)");
  // The backup has a temp file of its own, which needs the same tidying.
  m_Folder.Write("shop.json.bak.tmp", R"({"it)");
  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  ASSERT_TRUE(loaded.document.has_value());
  // The temp file was cut off after a second item, so a size of 1 shows that it was not used.
  EXPECT_EQ((*loaded.document)["items"].size(), 1u) << "the published file wins over the temp";
  EXPECT_THAT(m_Folder.Names(), ElementsAre("shop.json"));
  EXPECT_TRUE(m_Log.Contains(LogLevel::INFO, "interrupted save"));
}

TEST_F(SaveFileTest, OnlyTempFilesNoWriteCanStillOwnAreRemoved) {
  // These temp names end in a process id and a number. The files of the process that is gone are
  // removed whatever their age. Of the two that carry this process's own id, the fresh one (.7)
  // stays, since its write may still be running, and the one an hour old (.8) goes.
  const std::string gone = std::to_string(TempFolder::c_GonePid);
  const std::string self = std::to_string(::getpid());
  m_Folder.Write("shop.json", R"({"items": [1]})");
  m_Folder.Write("shop.json.bak", R"({"items": []})");
  m_Folder.Write("shop.json.corrupt-1", "{bro");
  m_Folder.Write("shop.json.tmp." + gone + ".1", "of a process that is gone");
  m_Folder.Write("shop.json.bak.tmp." + gone + ".2", "of a process that is gone");
  m_Folder.Write("shop.json.tmp." + self + ".7", "of a write still under way");
  m_Folder.Write("shop.json.tmp." + self + ".8", "of a write stuck for an hour");
  // The file was written just now and its process is alive, so only a time set back by an hour can
  // mark it as abandoned.
  std::filesystem::last_write_time(m_Folder / ("shop.json.tmp." + self + ".8"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  m_Folder.Write("shop.json.tmp.notes", "not a temp file");
  m_Folder.Write("other.json.tmp." + gone + ".1", "another file's: not this load's business");
  // A folder stays even under the name of a removable temp file.
  std::filesystem::create_directory(m_Folder / ("shop.json.tmp." + gone + ".3"));

  const SaveFile::Loaded loaded = SaveFile::Load(m_Folder / "shop.json");
  ASSERT_TRUE(loaded.document.has_value());
  EXPECT_EQ(loaded.source, SaveFile::Source::MAIN);
  // The listing is sorted as text, so whether this process's id comes before the fixed one depends
  // on its digits. The order therefore changes from run to run and cannot be checked.
  EXPECT_THAT(m_Folder.Names(),
              ::testing::UnorderedElementsAre("other.json.tmp." + gone + ".1", "shop.json", "shop.json.bak", "shop.json.corrupt-1",
                          "shop.json.tmp." + gone + ".3", "shop.json.tmp." + self + ".7", "shop.json.tmp.notes"));
  EXPECT_EQ(m_Folder.Read("shop.json"), R"({"items": [1]})");
  EXPECT_EQ(m_Folder.Read("shop.json.bak"), R"({"items": []})");
  EXPECT_EQ(m_Folder.Read("shop.json.corrupt-1"), "{bro");
  EXPECT_TRUE(m_Log.Contains(LogLevel::INFO, "shop.json.tmp." + gone + ".1"));
}

TEST_F(SaveFileTest, SaveKeepsThePreviousFileAsBackup) {
  // The first save has no earlier file to keep. The second turns the document with one item into
  // the backup, so the backup holds 1 item and not 2.
  ASSERT_TRUE(SaveFile::Save(m_Folder / "shop.json", {{"items", {1}}}));
  ASSERT_TRUE(SaveFile::Save(m_Folder / "shop.json", {{"items", {1, 2}}}));
  // The backup is a complete document and can be loaded by its own name.
  const SaveFile::Loaded backup = SaveFile::Load(m_Folder / "shop.json.bak");
  ASSERT_TRUE(backup.document.has_value());
  EXPECT_EQ((*backup.document)["items"].size(), 1u);
}

}  // namespace
}  // namespace platform
