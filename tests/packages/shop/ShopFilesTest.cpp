/// @file The shop's two files: what every kind of file on disk gives, that a damaged one never
/// costs the player a readable save, that every change reaches the disk at once, and that
/// records of items the shop no longer sells survive every save.
#include "ShopFixture.h"

#include "platform/persist/AtomicFile.h"
#include "platform/persist/DataFolderLock.h"
#include "platform/persist/DataPaths.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace shoptest {
namespace {

using ::testing::ElementsAre;
using platform::LogLevel;

// The checks look at the shop from three sides: the live model, the JSON on disk and the set-aside
// copies. The base fixture resets the shop once per test, so a test that loops over cases must
// reset the shop, delete its files and clear the log itself before each case.
class ShopFilesTest : public ShopFixture {
 protected:
  // A set, so the file cases compare which items are unlocked and not the order in which the shop
  // lists them.
  static std::set<int> UnlockedSet() {
    const std::vector<int> ids = UnlockedIds();
    return {ids.begin(), ids.end()};
  }
  // Holds a value only when the text parses and has the list; a file that was never written reads
  // as empty text and gives nullopt.
  static std::optional<std::vector<nlohmann::json>> SavedPreSelections() {
    return Korvan::Shop::DataReader::FromJson(ReadText(PreSelectionFile()), "preSelectedItemDataList");
  }
  // `+=` joins the suffix to the file name without a separator, as in ITEM_SAVE.json.corrupt-1,
  // where `/=` would point into a folder. Copy 1 is the right one in every case because
  // RemoveShopFiles also deletes the copies left by the case before.
  static std::filesystem::path Aside(const std::filesystem::path& path, int n = 1) {
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(n);
    return aside;
  }
};

// One row for both table tests, which read `unlocked` and a null `fragment` differently.
struct FileCase {
  const char* name;
  // nullopt leaves the file absent, while an empty string writes a file of zero bytes. The first
  // is a normal first start that logs nothing bad, the second counts as damage.
  std::optional<std::string> main;
  std::optional<std::string> backup;
  // The item test compares this with all unlocked ids. The offer test puts the id expected on the
  // skin page here, and an empty set there means item 2.
  std::set<int> unlocked;
  /// A line that must be logged, at this level; none when `fragment` is null.
  LogLevel level;
  // In the item test null also demands that no warning or error was logged; in the offer test it
  // only skips the check.
  const char* fragment;
};

// The layout the game writes: one line, each record pretty-printed with four spaces.
const char* const c_WrittenLayout =
    "{\"itemProgresses\":[{\n    \"configId\": 2,\n    \"currentValue\": 1.0,\n    \"isUsed\": true\n},"
    "{\n    \"configId\": 12,\n    \"currentValue\": 1.0,\n    \"isUsed\": false\n}]}";

// Items 1 and 11 are free in the catalogue, so {1, 11} is the result when nothing could be read,
// and any further id in a row proves that its record was used.
TEST_F(ShopFilesTest, EveryKindOfItemFileLoadsWithoutLosingAReadableSave) {
  const std::string writtenLayout = c_WrittenLayout;
  // The torn row breaks off inside its second record, so 2 unlocks and 3 does not; cutting only
  // the last brace leaves both records whole. In the range row 1e999 fits no double and
  // 99999999999 no 32-bit id, so only 3 unlocks. A record without `currentValue` leaves its item
  // locked, and of two records for item 2 the first counts. The garbage row passes its length
  // because its leading zero byte would otherwise end the string at once.
  const FileCase cases[] = {
      {"missing", std::nullopt, std::nullopt, {1, 11}, LogLevel::INFO, nullptr},
      {"the layout the game writes", writtenLayout, std::nullopt, {1, 2, 11, 12}, LogLevel::INFO, nullptr},
      {"any whitespace and field order",
       "\n{ \"itemProgresses\" : [ { \"isUsed\" : false ,\t\"currentValue\" : 1 , \"configId\" : 3 } ] }\n",
       std::nullopt, {1, 3, 11}, LogLevel::INFO, nullptr},
      {"extra and missing fields",
       R"({"version":2,"itemProgresses":[{"configId":2,"currentValue":1,"isUsed":false,"colour":"red"},{"configId":3}]})",
       std::nullopt, {1, 2, 11}, LogLevel::INFO, nullptr},
      {"a newline after the list", "{\"itemProgresses\":[{\"configId\":2,\"currentValue\":1}]}\n",
       std::nullopt, {1, 2, 11}, LogLevel::INFO, nullptr},
      {"extra fields holding records",
       R"({"itemProgresses":[{"configId":2,"currentValue":1,"meta":{"a":1},"trail":[{"b":2},{"c":3}]}]})",
       std::nullopt, {1, 2, 11}, LogLevel::INFO, nullptr},
      {"empty", "", std::nullopt, {1, 11}, LogLevel::ERROR, "(it is empty); set aside"},
      {"empty, with a backup", "", R"({"itemProgresses":[{"configId":3,"currentValue":1}]})", {1, 3, 11},
       LogLevel::WARNING, "Using the backup"},
      {"torn", R"({"itemProgresses":[{"configId":2,"currentValue":1.0,"isUsed":false},{"configId":3,"curr)",
       std::nullopt, {1, 2, 11}, LogLevel::WARNING, "Recovered 1 whole records of 'ITEM_SAVE.json'"},
      {"torn in the layout the game writes", writtenLayout.substr(0, writtenLayout.size() - 1), std::nullopt,
       {1, 2, 11, 12}, LogLevel::WARNING, "Recovered 2 whole records"},
      {"torn, with a backup", R"({"itemProgresses":[{"configId":2,"curr)",
       R"({"itemProgresses":[{"configId":3,"currentValue":1}]})", {1, 3, 11}, LogLevel::WARNING,
       "Using the backup"},
      {"garbage", std::string("\x00\xff not json at all", 19), std::nullopt, {1, 11}, LogLevel::ERROR,
       "is damaged"},
      {"a list, not a record", R"([{"configId":2,"currentValue":1}])", std::nullopt, {1, 11}, LogLevel::ERROR,
       "it is array, not a record"},
      {"another list", R"({"items":[{"configId":2,"currentValue":1}]})", std::nullopt, {1, 11}, LogLevel::ERROR,
       "it holds no 'itemProgresses' list"},
      {"the list is not a list", R"({"itemProgresses":{"configId":2,"currentValue":1}})", std::nullopt, {1, 11},
       LogLevel::ERROR, "its 'itemProgresses' is object, not a list"},
      {"wrong types",
       R"({"itemProgresses":[{"configId":"2","currentValue":1},{"configId":3,"currentValue":"1.0","isUsed":1},)"
       R"(7,null,{"configId":2.5,"currentValue":1},{"configId":12,"currentValue":1}]})",
       std::nullopt, {1, 11, 12}, LogLevel::WARNING,
       "record 2: 'currentValue' is \"1.0\" (string), not a finite number; that field keeps its default"},
      {"numbers out of range",
       R"({"itemProgresses":[{"configId":99999999999,"currentValue":1},{"configId":3,"currentValue":1e300},)"
       R"({"configId":2,"currentValue":1e999}]})",
       std::nullopt, {1, 3, 11}, LogLevel::WARNING, "Recovered 2 whole records"},
      {"a record repeated", R"({"itemProgresses":[{"configId":2,"currentValue":1},{"configId":2,"currentValue":0}]})",
       std::nullopt, {1, 2, 11}, LogLevel::WARNING, "record 2: 2 is already saved above"},
      {"both copies damaged", "{", "garbage", {1, 11}, LogLevel::WARNING, "No readable copy"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Shop::Reset();
    RemoveShopFiles();
    // Cleared after the reset and the deletion, so that nothing they log can satisfy or spoil this
    // case's log check.
    m_Log.Clear();
    if (c.main) WriteText(ItemFile(), *c.main);
    // The backup's name comes from AtomicFile, so the test follows that class if the naming
    // changes.
    if (c.backup) WriteText(platform::AtomicFile::BackupPath(ItemFile()), *c.backup);

    ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
    EXPECT_EQ(UnlockedSet(), c.unlocked);
    if (c.fragment != nullptr) {
      EXPECT_TRUE(m_Log.Contains(c.level, c.fragment)) << "expected a line with: " << c.fragment;
    } else {
      // Both levels are summed, so a harmless file that draws even one warning fails its row.
      EXPECT_EQ(m_Log.Count(LogLevel::WARNING) + m_Log.Count(LogLevel::ERROR), 0);
    }
    // Nothing the player had is destroyed: a damaged main file waits in its set-aside copy.
    const bool mainDamaged = c.main && !Korvan::Shop::DataReader::FromJson(*c.main, "itemProgresses");
    // Damage here means that FromJson finds no list. Rows such as "a record repeated" still have a
    // readable list, so no copy is demanded of them although they log a warning.
    if (mainDamaged) {
      EXPECT_EQ(ReadText(Aside(ItemFile())), *c.main);
    }
    // And the shop wrote a whole file back at once, naming every item it sells.
    const auto saved = SavedProgress();
    // The five are 1, 2, 3, 11 and 12: locked items are saved too, even when the case began
    // without a file.
    EXPECT_EQ(saved.size(), 5u);
    // At least 1 rather than exactly 1, because the range row loads 1e300 for item 3. `at` throws
    // for an absent id, which fails the test instead of adding an empty record.
    for (int id : c.unlocked) EXPECT_GE(saved.at(id).at("currentValue").get<double>(), 1.0) << id;
  }
}

TEST_F(ShopFilesTest, ASavedRecordRestoresItemSevenUnlockedAndInUse) {
  WriteText(ItemFile(), R"({"itemProgresses":[{ "configId": 7, "currentValue": 1.0, "isUsed": true }]})");
  // Item 6 is free and would be the skin in use without the save, so finding 7 in use can only
  // come from the file.
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(6, 1.0), Config(7), Config(8)}},
                                                                  {c_WorkerPage, {Config(11)}}}));
  Item* seven = ItemById(7);
  EXPECT_TRUE(seven->IsUnlocked());
  EXPECT_TRUE(seven->IsUsed());
  EXPECT_EQ(Shop::GetSelectedItem(0), seven);
  EXPECT_FALSE(ItemById(6)->IsUsed()) << "the saved choice beats the first free item";
  // With 6 free and 7 unlocked by the file, 8 is the only locked item left to offer.
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(8));
}

// There is no item file in these cases, so 2, 3 and 12 are locked. In the second row one page id
// is a string, one record lacks its item and one is a bare number, so no record is usable and the
// skin page falls back to 2.
TEST_F(ShopFilesTest, DamagedPreSelectionFilesAreSetAsideAndTheOffersDrawnAgain) {
  const FileCase cases[] = {
      {"garbage", "}{", std::nullopt, {}, LogLevel::ERROR, "is damaged"},
      {"wrong types", R"({"preSelectedItemDataList":[{"pageId":"1000","itemId":3},{"pageId":1000},5]})",
       std::nullopt, {}, LogLevel::WARNING, "needs a whole 'pageId' and 'itemId'"},
      {"the layout the game writes", "{\"preSelectedItemDataList\":[{\n    \"pageId\": 1000,\n    \"itemId\": 3\n}]}",
       std::nullopt, {3}, LogLevel::INFO, nullptr},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Shop::Reset();
    RemoveShopFiles();
    m_Log.Clear();
    WriteText(PreSelectionFile(), *c.main);
    ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
    // `unlocked` holds the skin page's offer here: kept from the file, or the first locked.
    const int offer = c.unlocked.empty() ? 2 : *c.unlocked.begin();
    EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(offer));
    // 12 is the only locked worker, so it must be offered even in the last row, whose file does
    // not mention page 2000.
    EXPECT_EQ(Shop::GetPreSelectedItem(c_WorkerPage), ItemById(12));
    if (c.fragment != nullptr) {
      EXPECT_TRUE(m_Log.Contains(c.level, c.fragment));
    }
    // One entry for each page, whatever number of records the case began with.
    EXPECT_EQ(SavedPreSelections()->size(), 2u);
    // Only "}{" gives no list at all; bad records inside a readable list do not require a
    // set-aside copy.
    if (!Korvan::Shop::DataReader::FromJson(*c.main, "preSelectedItemDataList")) {
      EXPECT_EQ(ReadText(Aside(PreSelectionFile())), *c.main);
    }
  }
}

// Compares exact text, so a change of spacing, field order or number format fails here. A whole
// amount must keep its decimal, as in 1.0.
TEST_F(ShopFilesTest, TheFilesAreWrittenOnOneLineWithEachRecordIndented) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0)}},
                                                                  {c_WorkerPage, {Config(12)}}}));
  EXPECT_EQ(ReadText(ItemFile()),
            "{\"itemProgresses\":[{\n    \"configId\": 1,\n    \"currentValue\": 1.0,\n    \"isUsed\": true\n},"
            "{\n    \"configId\": 12,\n    \"currentValue\": 0.0,\n    \"isUsed\": false\n}]}");
  EXPECT_EQ(ReadText(PreSelectionFile()),
            "{\"preSelectedItemDataList\":[{\n    \"pageId\": 2000,\n    \"itemId\": 12\n}]}")
      << "a page with nothing locked has no entry";
  // An empty list has no line break or indent, unlike a list with records.
  EXPECT_EQ(Korvan::Shop::DataReader::ToJson({}, "itemProgresses"), "{\"itemProgresses\":[]}");
}

TEST_F(ShopFilesTest, AStartThatChangesNothingWritesNothing) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  Shop::Reset();
  // A backup that appears after this line is the sign that the second start rewrote the file.
  // Removing a path that does not exist is no error, so it does not matter whether the first start
  // left one.
  std::filesystem::remove(platform::AtomicFile::BackupPath(ItemFile()));
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::BackupPath(ItemFile())))
      << "the file already said it all, so it was not rewritten";
}

TEST_F(ShopFilesTest, EveryChangeReachesTheDiskAtOnce) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  ASSERT_TRUE(Shop::UnlockItem(ItemById(2), false, true));
  EXPECT_EQ(SavedProgress()[2].at("currentValue").get<double>(), 1.0) << "no pause needed";
  // `front` is the skin page's entry, since page 1000 is written before 2000. Its offer moves from
  // 2 to 3 because 2 has just been unlocked.
  EXPECT_EQ(SavedPreSelections()->front().at("itemId").get<int>(), 3) << "the page's new offer too";

  // Item 1 goes out of use before 2 comes in, so the category does not have two items in use
  // between the calls.
  ASSERT_TRUE(Shop::UpdateItemSelectionState(ItemById(1), false));
  ASSERT_TRUE(Shop::UpdateItemSelectionState(ItemById(2), true));
  EXPECT_FALSE(SavedProgress()[1].at("isUsed").get<bool>());
  EXPECT_TRUE(SavedProgress()[2].at("isUsed").get<bool>());

  // The app dies here: no pause, no quit. The next run has the skin the player paid for.
  Shop::Reset();
  // The same structure and catalogue as before, so every difference from a first start, which
  // would use 1 and offer 2, has to come from the files.
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  EXPECT_TRUE(ItemById(2)->IsUnlocked());
  EXPECT_EQ(Shop::GetSelectedItem(0), ItemById(2));
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(3));
}

TEST_F(ShopFilesTest, APurchaseAndTheSelectionItTriggersAreWrittenTogether) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  Shop::askToPay = [](Korvan::Shop::PaymentType, double) { return true; };
  // A listener that selects what was bought; when it runs, the file must not have the unlock
  // without the selection: the whole purchase is written once, after its events.
  std::string seenDuringEvent;
  // The lambda holds `seenDuringEvent` by reference. The token is declared later and so destroyed
  // first, before the string it writes to.
  auto token = Shop::itemUnlocked.Subscribe([&](Item& item, bool autoSelect) {
    if (autoSelect) Shop::SelectItem(&item);
    seenDuringEvent = ReadText(ItemFile());
  });
  const std::string before = ReadText(ItemFile());
  ASSERT_TRUE(Shop::BuyPreSelectedItem(*Shop::GetPage(*ItemById(2)), 150.0, true));
  // This also proves that the listener ran: the string started empty, while `before` holds the
  // file written by Initialize. SelectItem inside the listener must not have written either.
  EXPECT_EQ(seenDuringEvent, before);
  EXPECT_TRUE(SavedProgress()[2].at("isUsed").get<bool>());
  EXPECT_FALSE(SavedProgress()[1].at("isUsed").get<bool>());
}

// Three ways to have a record without an item: 9 is disabled, 42 has no config and 50 sits on a
// page outside every category.
TEST_F(ShopFilesTest, RecordsOfItemsTheShopNoLongerSellsSurviveEverySave) {
  WriteText(ItemFile(), R"({"itemProgresses":[
      {"configId": 9, "currentValue": 1, "isUsed": false},
      {"configId": 42, "currentValue": 3, "isUsed": true},
      {"configId": 50, "currentValue": 1, "isUsed": false}]})");
  Shop::ConfigLinks links = Catalogue();
  links[c_SkinPage].push_back(Config(9, 0.0, 1.0, false));
  links[5000] = {Config(50)};  // a page of no category
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), links));
  EXPECT_EQ(ItemById(9), nullptr);
  // This unlock saves once and SaveProgression is called after it, so the leftover records must
  // pass through more than one save.
  ASSERT_TRUE(Shop::UnlockItem(ItemById(2), false, true));
  ASSERT_TRUE(Shop::SaveProgression());

  auto saved = SavedProgress();
  // The file held the integer 1 and the expected record has 1.0; nlohmann compares numbers by
  // value, so either form matches.
  EXPECT_EQ(saved.at(9), (nlohmann::json{{"configId", 9}, {"currentValue", 1.0}, {"isUsed", false}}));
  EXPECT_EQ(saved.at(42), (nlohmann::json{{"configId", 42}, {"currentValue", 3.0}, {"isUsed", true}}));
  EXPECT_EQ(saved.at(50).at("currentValue").get<double>(), 1.0);

  // The skin comes back in an update: the purchase is still the player's.
  Shop::Reset();
  // `back` is the disabled config of 9 pushed above; the replacement has the same id but is
  // enabled.
  links[c_SkinPage].back() = Config(9);
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), links));
  ASSERT_NE(ItemById(9), nullptr);
  EXPECT_TRUE(ItemById(9)->IsUnlocked());
  EXPECT_EQ(SavedProgress().count(42), 1u);
}

TEST_F(ShopFilesTest, AFolderAnotherGameHoldsIsReadButNeverWritten) {
  WriteText(ItemFile(), R"({"itemProgresses":[{"configId":3,"currentValue":1}]})");
  const std::string before = ReadText(ItemFile());
  // The lock must stay in this local until the end of the test: the claim below has to fail while
  // it is held, and the later checks depend on that failure.
  const platform::DataFolderLock otherGame = platform::DataFolderLock::Take(ItemFile().parent_path());
  ASSERT_TRUE(otherGame.Held());
  ASSERT_FALSE(platform::DataPaths::ClaimDataDir());

  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  EXPECT_TRUE(ItemById(3)->IsUnlocked()) << "reads work";
  // The result tells whether the item changed in the model, not whether the change was saved;
  // SaveProgression below reports the failed write.
  EXPECT_TRUE(Shop::UnlockItem(ItemById(2), false, true)) << "and the shop plays on in memory";
  EXPECT_FALSE(Shop::SaveProgression());
  EXPECT_EQ(ReadText(ItemFile()), before);
  EXPECT_FALSE(std::filesystem::exists(PreSelectionFile()));
  EXPECT_TRUE(m_Log.Contains(LogLevel::INFO, "was not saved: this run does not write the data folder"));
}

}  // namespace
}  // namespace shoptest
