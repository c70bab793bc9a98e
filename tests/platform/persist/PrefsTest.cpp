/*
 * Exercises the preference store through its file: values are set in memory, saved to prefs.json,
 * dropped from memory and read back. The store is static state shared by the whole process, so the
 * fixture resets it around each test, and a folder must be opened before a save can succeed. The
 * earlier tests cover which values, keys and deletions survive and when a save writes at all. The
 * table-driven test at the end puts damaged, missing or half-written files on disk and checks what
 * opening recovers, sets aside and logs.
 */
#include "platform/persist/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "TempFolder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// The main file holds 5 coins and the backup 4, so the number read back tells which of the two was
// used.
constexpr const char* c_GoodFile = R"({"version": 1, "ints": {"coins": 5}})";
constexpr const char* c_GoodBackup = R"({"version": 1, "ints": {"coins": 4}})";

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    Prefs::Reset();
  }
  void TearDown() override {
    Prefs::Reset();
    Log::SetConsoleEnabled(true);
  }

  // Saves, forgets everything in memory, and reads the file back.
  void SaveAndReopen() {
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Prefs::Save());
    // Without this reset the getters could answer from memory, and the round trip would prove
    // nothing about the file.
    Prefs::Reset();
    Prefs::Open(m_Folder.Path());
  }

  TempFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(PrefsTest, IntsRoundTripIncludingTheExtremes) {
  const std::vector<int> values = {0, 1, -1, 42, INT_MAX, INT_MIN, INT_MIN + 1};
  Prefs::Open(m_Folder.Path());
  for (size_t i = 0; i < values.size(); ++i) Prefs::SetInt("int" + std::to_string(i), values[i]);
  SaveAndReopen();
  for (size_t i = 0; i < values.size(); ++i) {
    // The default 7 is not among the values, so a lost key shows up as a mismatch.
    EXPECT_EQ(Prefs::GetInt("int" + std::to_string(i), 7), values[i]) << "value " << values[i];
  }
}

TEST_F(PrefsTest, FloatsRoundTripBitForBit) {
  // JSON has no numbers for infinity or NaN, so these need a form of their own in the file.
  // 16777217 is 2^24 + 1, which a float cannot hold: the literal itself becomes 16777216, and that
  // is what must come back.
  const std::vector<float> values = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     1.0f / 3.0f,
                                     -123456.789f,
                                     16777217.0f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  Prefs::Open(m_Folder.Path());
  for (size_t i = 0; i < values.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
  SaveAndReopen();
  for (size_t i = 0; i < values.size(); ++i) {
    const float read = Prefs::GetFloat("f" + std::to_string(i), 99.0f);
    // NaN differs from everything, itself included, and its exact bits are not asked for here.
    if (std::isnan(values[i])) {
      EXPECT_TRUE(std::isnan(read)) << "NaN reads back as NaN";
    } else {
      // Comparing bits tells -0.0 from 0.0, which == treats as equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i]))
          << "expected the exact bits of " << values[i] << ", read " << read;
    }
  }
}

TEST_F(PrefsTest, StringsRoundTripWhateverTheyHold) {
  // The string with an inner NUL passes its length, 9, or it would stop after "inner". The tail
  // "end" after two million characters would be missing if a long value were cut short.
  const std::vector<std::string> values = {
      "",
      "plain",
      "Zoë builds a 塔 🏗️ — «tower»",
      "quote \" backslash \\ slash / newline \n tab \t",
      std::string("inner\0nul", 9),
      std::string(2'000'000, 'x') + "end",
  };
  Prefs::Open(m_Folder.Path());
  for (size_t i = 0; i < values.size(); ++i) Prefs::SetString("s" + std::to_string(i), values[i]);
  SaveAndReopen();
  for (size_t i = 0; i < values.size(); ++i) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both strings, which can be two
    // megabytes each.
    EXPECT_TRUE(Prefs::GetString("s" + std::to_string(i), "default") == values[i])
        << "string " << i << " of " << values[i].size() << " bytes round trips";
  }
}

TEST_F(PrefsTest, KeysAreDataAndNeverBecomePaths) {
  const std::vector<std::string> keys = {
      "",     "with space", "a/b/c",           "..",         "../linkspire-escape-probe",
      "/abs", "dot.ted",    "back\\slash",     "\"quoted\"", "prefs.json",
      "ключ", "鍵",         "trailing space ", "\n",
  };
  Prefs::Open(m_Folder.Path());
  // Each key gets a number of its own, from 100 to 113, so two keys that collapsed into one entry
  // would be noticed, and -1 can only mean that the key was lost.
  for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], static_cast<int>(i) + 100);
  SaveAndReopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Prefs::GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key '" << keys[i] << "'";
  }
  // This was the first save into an empty folder, so there was no earlier file to keep as a
  // backup.
  EXPECT_THAT(m_Folder.Names(), ElementsAre("prefs.json")) << "keys create no files of their own";
  // A key used as a path could land beside the folder, where the listing above would not show it.
  EXPECT_FALSE(std::filesystem::exists(m_Folder.Path().parent_path() / "linkspire-escape-probe"));
}

TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheDefaultAndAWarning) {
  struct Case {
    const char* key;
    const char* storedAs;
    const char* readAs;
    std::function<bool(const char*)> readGivesDefault;
  };
  // The defaults -9, -9.0 and "d" match none of the stored values, not even after a conversion: 3
  // read as a float would give 3.0. Getting the default back therefore shows that the read was
  // refused.
  const auto asInt = [](const char* key) { return Prefs::GetInt(key, -9) == -9; };
  const auto asFloat = [](const char* key) { return Prefs::GetFloat(key, -9.0f) == -9.0f; };
  const auto asString = [](const char* key) { return Prefs::GetString(key, "d") == "d"; };
  const std::vector<Case> cases = {
      {"i", "an int", "a float", asFloat}, {"i", "an int", "a string", asString},
      {"f", "a float", "an int", asInt},   {"f", "a float", "a string", asString},
      {"s", "a string", "an int", asInt},  {"s", "a string", "a float", asFloat},
  };
  Prefs::Open(m_Folder.Path());
  Prefs::SetInt("i", 3);
  Prefs::SetFloat("f", 3.0f);
  Prefs::SetString("s", "3");
  // Types must survive the file too: 3 and 3.0 look alike in JSON.
  SaveAndReopen();
  for (const Case& c : cases) {
    m_Log.Clear();
    EXPECT_TRUE(c.readGivesDefault(c.key)) << c.key << " read as " << c.readAs;
    const std::string expected =
        std::string("'") + c.key + "' holds " + c.storedAs + " but was read as " + c.readAs;
    EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, expected)) << "expected warning: " << expected;
  }
  // Drops the warnings of the loop, since the check below wants no lines at all.
  m_Log.Clear();
  EXPECT_EQ(Prefs::GetInt("missing", 11), 11);
  EXPECT_TRUE(m_Log.Lines().empty()) << "a missing key is not worth a warning";
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
  // No folder is opened here: setting and reading work in memory alone.
  Prefs::SetString("k", "text");
  Prefs::SetInt("k", 8);
  EXPECT_EQ(Prefs::GetInt("k"), 8);
  // A key holds one value of one type, so storing the int has removed the string.
  EXPECT_EQ(Prefs::GetString("k", "gone"), "gone");
}

TEST_F(PrefsTest, DeletionsAreSaved) {
  Prefs::Open(m_Folder.Path());
  Prefs::SetInt("keep", 1);
  Prefs::SetInt("drop", 2);
  SaveAndReopen();
  // The key is already in the file by now. Deleting it has to count as a change, because a save
  // without changes writes nothing and the key would return on the next open.
  Prefs::DeleteKey("drop");
  EXPECT_FALSE(Prefs::HasKey("drop"));
  SaveAndReopen();
  EXPECT_TRUE(Prefs::HasKey("keep"));
  EXPECT_FALSE(Prefs::HasKey("drop"));
  Prefs::DeleteAll();
  SaveAndReopen();
  EXPECT_FALSE(Prefs::HasKey("keep"));
}

TEST_F(PrefsTest, SavingWithoutAFileIsRefused) {
  Prefs::SetInt("coins", 1);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(m_Log.Contains(LogLevel::WARNING, "no preference file was opened"));
}

TEST_F(PrefsTest, SavingUnchangedPrefsWritesNothing) {
  m_Folder.Write("prefs.json", c_GoodFile);
  Prefs::Open(m_Folder.Path());
  // A save with nothing to write still counts as a success.
  ASSERT_TRUE(Prefs::Save());
  EXPECT_THAT(m_Folder.Names(), ElementsAre("prefs.json")) << "no rewrite, so no backup either";
}

TEST_F(PrefsTest, AFailedSaveKeepsTheChangesForTheNextTry) {
  Prefs::Open(m_Folder.Path());
  Prefs::SetInt("coins", 9);
  // A folder in the file's place: there is nothing to back up from and nothing to rename over.
  std::filesystem::create_directory(m_Folder / "prefs.json");
  EXPECT_FALSE(Prefs::Save());
  std::filesystem::remove(m_Folder / "prefs.json");
  // Nothing is set again before this save, so 9 reaches the file only if the failed attempt left
  // the change pending.
  SaveAndReopen();
  EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

// What opening finds on disk, and what it must make of it.
struct DamageCase {
  const char* name;
  // No value means that the file is not created, while an empty string creates a file of zero
  // bytes. The first is a missing file, the second a damaged one.
  std::optional<std::string> main;
  std::optional<std::string> backup;
  std::optional<std::string> temp;
  int expectedCoins;
  // The main file and the backup are numbered separately, so when both are damaged each gets its
  // own corrupt-1.
  std::map<std::string, std::string> expectedSetAside;  // new name -> the bytes it must keep
  const char* expectedLog;
  LogLevel expectedLevel;
};

std::vector<DamageCase> DamageCases() {
  // The first 25 characters end just after the opening quote of the key "coins", so both the
  // string and the objects around it are left open.
  const std::string truncated = std::string(c_GoodFile).substr(0, 25);
  // The length, 12, is passed because the leading NUL would otherwise make this an empty string.
  const std::string garbage("\x00\xff\xfe\x01garbage\x7f", 12);
  // This parses and has a good version, so only the check of the values can reject it. One bad
  // value condemns the whole file.
  const std::string badShape = R"({"version": 1, "ints": {"coins": "many"}})";
  // The coins look readable, yet a file of a later version is set aside and not interpreted; had
  // it been accepted, 8 would be read instead of -1.
  const std::string newer = R"({"version": 99, "ints": {"coins": 8}})";
  // The int out of range, 4294967296, is 2^32: cut down to 32 bits it would pass as 0, so it has
  // to be refused and not wrapped. In the row with a leftover temp file the good main file
  // supplies the 5 coins, and the temp file is only cleaned up.
  return {
      {"truncated JSON",
       truncated,
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", truncated}},
       "is damaged",
       LogLevel::ERROR},
      {"garbage bytes",
       garbage,
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", garbage}},
       "is damaged",
       LogLevel::ERROR},
      {"empty file",
       "",
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", ""}},
       "it is empty",
       LogLevel::ERROR},
      {"a JSON list",
       "[1, 2, 3]",
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", "[1, 2, 3]"}},
       "not a JSON object",
       LogLevel::ERROR},
      {"no version",
       R"({"ints": {"coins": 8}})",
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", R"({"ints": {"coins": 8}})"}},
       "no integer 'version'",
       LogLevel::ERROR},
      {"value of the wrong type",
       badShape,
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", badShape}},
       "'coins' in 'ints' has a value of the wrong type",
       LogLevel::ERROR},
      {"int out of range",
       R"({"version": 1, "ints": {"coins": 4294967296}})",
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", R"({"version": 1, "ints": {"coins": 4294967296}})"}},
       "wrong type",
       LogLevel::ERROR},
      {"written by a newer game",
       newer,
       {},
       {},
       -1,
       {{"prefs.json.corrupt-1", newer}},
       "version 99",
       LogLevel::ERROR},
      {"half-written temp beside a good file",
       c_GoodFile,
       {},
       truncated,
       5,
       {},
       "interrupted save",
       LogLevel::INFO},
      {"damaged file, good backup",
       truncated,
       c_GoodBackup,
       {},
       4,
       {{"prefs.json.corrupt-1", truncated}},
       "Using the backup",
       LogLevel::WARNING},
      {"missing file, good backup",
       {},
       c_GoodBackup,
       {},
       4,
       {},
       "Using the backup",
       LogLevel::WARNING},
      {"both damaged",
       truncated,
       garbage,
       {},
       -1,
       {{"prefs.json.corrupt-1", truncated}, {"prefs.json.bak.corrupt-1", garbage}},
       "starting from defaults",
       LogLevel::WARNING},
  };
}

// Built on the plain fixture, so each row of the table runs in a fresh folder with the preferences
// reset.
class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, OpeningRecoversWhatItCanAndKeepsTheDamagedCopy) {
  const DamageCase& c = GetParam();
  // All files must be in place before Open, which does the whole recovery.
  if (c.main) m_Folder.Write("prefs.json", *c.main);
  if (c.backup) m_Folder.Write("prefs.json.bak", *c.backup);
  if (c.temp) m_Folder.Write("prefs.json.tmp", *c.temp);

  Prefs::Open(m_Folder.Path());

  EXPECT_EQ(Prefs::GetInt("coins", -1), c.expectedCoins) << "-1 means the defaults were used";
  EXPECT_TRUE(m_Log.Contains(c.expectedLevel, c.expectedLog))
      << "expected a " << ToString(c.expectedLevel) << " line containing '" << c.expectedLog << "'";
  for (const auto& [name, bytes] : c.expectedSetAside) {
    // Has to come before the comparison: reading a missing file gives an empty string, which would
    // match the row whose damaged file is empty.
    ASSERT_TRUE(m_Folder.Has(name)) << name << " keeps the damaged copy";
    EXPECT_TRUE(m_Folder.Read(name) == bytes) << name << " holds the damaged bytes unchanged";
    EXPECT_TRUE(m_Log.Contains(LogLevel::ERROR, "set aside as")) << "the move is reported";
  }
  EXPECT_FALSE(m_Folder.Has("prefs.json.tmp")) << "the leftover temp is cleaned";

  // The next save writes a good file and leaves every set-aside copy as it was.
  Prefs::SetInt("gems", 1);
  // The new key makes this a real save, since unchanged preferences are not written.
  SaveAndReopen();
  // Coins that came from a backup must now be in the new main file, next to the gems.
  EXPECT_EQ(Prefs::GetInt("coins", -1), c.expectedCoins);
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
  for (const auto& [name, bytes] : c.expectedSetAside) {
    EXPECT_TRUE(m_Folder.Read(name) == bytes) << name << " survives the next save";
  }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, PrefsDamageTest, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and the
                           // names must be unique. "damaged file, good backup" becomes
                           // "damaged_file__good_backup".
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can have.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace platform
