/// @file The shop's model: which items exist, which one each category uses, what each page
/// offers next, and the facade's answers before and after it is built.
#include "ShopFixture.h"

#include "packages/shop/ShopSaver.h"
#include "platform/math/Random.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>

namespace shoptest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Adds a view of the model's info order, which decides the item a category uses when several
// qualify.
class ShopModelTest : public ShopFixture {
 protected:
  // Keeps the order of `itemInfos`, so a caller can check it or ignore it through its matcher.
  // Call it only after Initialize, since the model pointer is null before that.
  static std::vector<int> InfoIds() {
    std::vector<int> ids;
    for (const auto& info : Shop::shopRuntimeData()->itemInfos()) ids.push_back(info.item->Id());
    return ids;
  }
};

TEST_F(ShopModelTest, AnUnlockMaxesOutALockedItemAndAnnouncesIt) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  Item* item = ItemById(2);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->IsUnlocked()) << "baseValue 0, maxValue 1: locked until bought once";
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), item);

  std::vector<std::pair<int, bool>> unlocked;
  // Collects every event, so the check below fails on a second announcement as well as on none.
  auto token = Shop::itemUnlocked.Subscribe(
      [&](Item& which, bool autoSelect) { unlocked.emplace_back(which.Id(), autoSelect); });
  EXPECT_TRUE(Shop::UnlockItem(item, true, true));

  EXPECT_TRUE(item->IsUnlocked());
  EXPECT_EQ(item->Amount(), 1.0);
  EXPECT_THAT(unlocked, ElementsAre(std::pair{2, true}));
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(3)) << "the page offers its next item";
}

// Item 11 needs an amount of 3, so its offer must survive the first two of three purchases: after
// the first the amount is still short and the item locked, after the third the page has nothing
// left. Each call returns true, including those that do not unlock the item.
TEST_F(ShopModelTest, AnItemShortOfItsMaximumStaysOnOffer) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(true),
                               Shop::ConfigLinks{{c_SkinPage, {Config(1), Config(2), Config(3)}},
                                                 {c_WorkerPage, {Config(11, 0.0, 3.0)}}}));
  Item* offer = Shop::GetPreSelectedItem(c_WorkerPage);
  ASSERT_EQ(offer, ItemById(11));
  EXPECT_TRUE(Shop::UnlockPreSelectedItem(c_WorkerPage, false));
  EXPECT_FALSE(offer->IsUnlocked());
  EXPECT_EQ(Shop::GetPreSelectedItem(c_WorkerPage), offer) << "its purchases are not spread";
  EXPECT_TRUE(Shop::UnlockPreSelectedItem(c_WorkerPage, false));
  EXPECT_TRUE(Shop::UnlockPreSelectedItem(c_WorkerPage, false));
  EXPECT_TRUE(offer->IsUnlocked());
  EXPECT_EQ(Shop::GetPreSelectedItem(c_WorkerPage), nullptr);
}

TEST_F(ShopModelTest, DisabledConfigsAreNowhereInTheModel) {
  ShopStructure structure = TwoCategories();
  Korvan::Shop::Page extra;
  extra.identifier = 3000;
  // Page 3000 belongs to a real category, but its only config is disabled, so the page has to
  // disappear from both the links and the category.
  structure.categories[0].pages.push_back(extra);
  ASSERT_TRUE(Shop::Initialize(structure,
                               Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0), Config(2, 0.0, 1.0, false), Config(3)}},
                                                 {c_WorkerPage, {Config(11, 1.0), Config(12)}},
                                                 {3000, {Config(5, 0.0, 1.0, false)}}}));
  const ShopRuntimeData& model = *Shop::shopRuntimeData();
  EXPECT_EQ(model.FindItem(2), nullptr);
  EXPECT_EQ(model.FindItem(5), nullptr);
  EXPECT_THAT(InfoIds(), UnorderedElementsAre(1, 3, 11, 12));
  EXPECT_FALSE(model.links().contains(3000));
  ASSERT_EQ(model.categories()[0].pages.size(), 1u) << "the page left empty leaves its category";
  EXPECT_EQ(model.categories()[0].pages[0].identifier, c_SkinPage);
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(3)) << "the disabled item is never offered";
  std::vector<int> saved;
  for (const auto& record : model.ProgressToSave()) saved.push_back(record.configId);
  // The records to save follow page order, 1 before 3, and not the reversed order of the infos.
  EXPECT_THAT(saved, ElementsAre(1, 3, 11, 12));
}

// Skins 1 and 2 are both free. The infos run 3, 2, 1, so the first unlocked one is 2 and not the
// first on the page. Reversing that order differently would change the default skin of new
// players.
TEST_F(ShopModelTest, WithoutSavesEachCategoryUsesItsFirstUnlockedItemInInfoOrder) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(),
                               Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0), Config(2, 1.0), Config(3)}},
                                                 {c_WorkerPage, {Config(11, 1.0), Config(12)}}}));
  EXPECT_THAT(InfoIds(), ElementsAre(3, 2, 1, 12, 11)) << "category by category, each reversed";
  EXPECT_EQ(Shop::GetSelectedItem(0), ItemById(2));
  EXPECT_FALSE(ItemById(1)->IsUsed());
  EXPECT_EQ(Shop::GetSelectedItem(1), ItemById(11));
  // An index past the end or below zero gives null, so callers may ask without a range check.
  EXPECT_EQ(Shop::GetSelectedItem(2), nullptr) << "no such category";
  EXPECT_EQ(Shop::GetSelectedItem(-1), nullptr);
}

// The free worker must not stand in for the skins: each category looks only among its own items.
TEST_F(ShopModelTest, ACategoryWithNothingUnlockedUsesNothing) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(2), Config(3)}},
                                                                  {c_WorkerPage, {Config(11, 1.0)}}}));
  EXPECT_EQ(Shop::GetSelectedItem(0), nullptr);
  EXPECT_EQ(Shop::GetSelectedItem(1), ItemById(11));
}

TEST_F(ShopModelTest, OfTwoUsedItemsInACategoryTheFirstInInfoOrderStays) {
  WriteText(ItemFile(), R"({"itemProgresses":[
      {"configId": 1, "currentValue": 1, "isUsed": true},
      {"configId": 2, "currentValue": 1, "isUsed": true}]})");
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  // This check must come before GetSelectedItem. That read is what clears the second used item, so
  // swapping the two lines would make this one fail.
  EXPECT_TRUE(ItemById(1)->IsUsed()) << "cleared only when the items in use are next read";
  EXPECT_EQ(Shop::GetSelectedItem(0), ItemById(2)) << "2 comes first: the category is reversed";
  EXPECT_FALSE(ItemById(1)->IsUsed());
  // Reading the selection has changed the file too: a getter that settles a conflict also saves
  // the result.
  EXPECT_FALSE(SavedProgress()[1].at("isUsed").get<bool>()) << "and the file says so at once";
}

TEST_F(ShopModelTest, SelectItemPutsTheCategorysOtherItemOutOfUse) {
  // The record has no `isUsed`, so 2 is merely unlocked. It comes into use because it precedes the
  // free item 1 in info order.
  WriteText(ItemFile(), R"({"itemProgresses":[{"configId": 2, "currentValue": 1}]})");
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  ASSERT_EQ(Shop::GetSelectedItem(0), ItemById(2));
  std::vector<std::pair<int, bool>> changes;
  // Subscribed after the first selection is settled, so only the events of SelectItem are
  // recorded.
  auto token = Shop::selectionChanged.Subscribe(
      [&](Item& item, bool selected) { changes.emplace_back(item.Id(), selected); });

  EXPECT_TRUE(Shop::SelectItem(ItemById(1)));
  // The old item is announced out of use before the new one comes in, so a listener that swaps
  // looks can remove first and add second.
  EXPECT_THAT(changes, ElementsAre(std::pair{2, false}, std::pair{1, true}));
  EXPECT_EQ(Shop::GetSelectedItem(0), ItemById(1));
  EXPECT_EQ(Shop::GetSelectedItem(1), ItemById(11)) << "the other category keeps its item";
  EXPECT_TRUE(SavedProgress()[1].at("isUsed").get<bool>());
  EXPECT_FALSE(SavedProgress()[2].at("isUsed").get<bool>());
}

TEST_F(ShopModelTest, APageWithEverythingUnlockedOffersNothing) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0), Config(2)}},
                                                                  {c_WorkerPage, {Config(11, 1.0)}}}));
  EXPECT_EQ(Shop::GetPreSelectedItem(c_WorkerPage), nullptr);
  // Taken after Initialize has written the file, so the comparison below shows whether the refused
  // unlock wrote anything.
  const std::string before = ReadText(ItemFile());
  int unlocks = 0;
  auto token = Shop::itemUnlocked.Subscribe([&](Item&, bool) { ++unlocks; });
  // Refused with false and an information line, not an error, since a page that is sold out is a
  // normal state.
  EXPECT_FALSE(Shop::UnlockPreSelectedItem(c_WorkerPage, true));
  EXPECT_EQ(unlocks, 0);
  EXPECT_EQ(ItemById(11)->Amount(), 1.0);
  EXPECT_EQ(ReadText(ItemFile()), before);
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::INFO, "Shop page 2000 has nothing left to unlock"));
}

// One misplaced page must not stop the shop: Initialize still succeeds, the error names the page
// and its item count, and the pages 1000 and 2000 work as usual.
TEST_F(ShopModelTest, APageInNoCategoryIsAContentErrorLeftOutOfTheShop) {
  Shop::ConfigLinks links = Catalogue();
  links[5000] = {Config(50), Config(51)};
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), links));
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::ERROR,
                             "Shop page 5000 belongs to no category: its 2 items are left out"));
  const ShopRuntimeData& model = *Shop::shopRuntimeData();
  EXPECT_FALSE(model.links().contains(5000));
  EXPECT_EQ(model.FindItem(50), nullptr);
  EXPECT_EQ(model.preSelectedItems().size(), 2u) << "every page left has its offer";
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(2));
  EXPECT_TRUE(Shop::GetItems(5000).empty());
}

// The worker page lists the very config of item 3 again and a different config with id 2. Both ids
// are already taken by the skin page, so only 12 remains there; an id can belong to one page only,
// or looking an item up by id would be ambiguous.
TEST_F(ShopModelTest, AnItemListedOnTwoPagesBelongsToTheFirst) {
  const auto shared = Config(3);
  const auto impostor = Config(2);
  impostor->name = "impostor";
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ConfigLinks{{c_SkinPage, {Config(1, 1.0), Config(2), shared}},
                                                                  {c_WorkerPage, {shared, impostor, Config(12)}}}));
  EXPECT_EQ(Shop::GetItems(c_WorkerPage).size(), 1u);
  EXPECT_EQ(Shop::GetCategoryIndex(*ItemById(3)), 0);
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::WARNING,
                             "Shop items 'item 2' and 'impostor' share the id 2; the second is left out"));
}

TEST_F(ShopModelTest, SavedOffersHoldWhileTheirItemIsStillLocked) {
  // A null text leaves that file absent for the case.
  struct Case {
    const char* name;
    const char* items;
    const char* preSelections;
    int skinOffer;
    int workerOffer;
  };
  // In the third row 3 is already unlocked, so the page returns to 2, its first locked item. In
  // the last row 12 is locked but sits on page 2000, so page 1000 does not take it.
  const Case cases[] = {
      {"no file: the first locked item of each page", nullptr, nullptr, 2, 12},
      {"the saved offer is kept", nullptr,
       R"({"preSelectedItemDataList":[{"pageId":1000,"itemId":3},{"pageId":2000,"itemId":12}]})", 3, 12},
      {"a saved offer since unlocked is drawn again", R"({"itemProgresses":[{"configId":3,"currentValue":1}]})",
       R"({"preSelectedItemDataList":[{"pageId":1000,"itemId":3}]})", 2, 12},
      {"a page the file does not know still gets an offer", nullptr,
       R"({"preSelectedItemDataList":[{"pageId":1000,"itemId":3},{"pageId":7777,"itemId":1}]})", 3, 12},
      {"an item of another page is not taken", nullptr,
       R"({"preSelectedItemDataList":[{"pageId":1000,"itemId":12}]})", 2, 12},
  };
  // Offers saved by one case would be read by the next, so the files go before each start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shop::Reset();
    RemoveShopFiles();
    if (c.items != nullptr) WriteText(ItemFile(), c.items);
    if (c.preSelections != nullptr) WriteText(PreSelectionFile(), c.preSelections);
    ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
    EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), ItemById(c.skinOffer));
    EXPECT_EQ(Shop::GetPreSelectedItem(c_WorkerPage), ItemById(c.workerOffer));
    const auto saved = Korvan::Shop::DataReader::FromJson(ReadText(PreSelectionFile()),
                                                          "preSelectedItemDataList");
    ASSERT_TRUE(saved.has_value()) << "the offers are written as soon as they are made";
    // Exactly two entries in page order: the entry of the unknown page 7777 is dropped from the
    // file, and a page that had no entry gains one.
    EXPECT_EQ(*saved, (std::vector<nlohmann::json>{{{"pageId", c_SkinPage}, {"itemId", c.skinOffer}},
                                                   {{"pageId", c_WorkerPage}, {"itemId", c.workerOffer}}}));
  }
}

TEST_F(ShopModelTest, RandomDrawsComeFromTheEnginesGenerator) {
  // Returns six ids: the skin page's offer, four distinct locked skins and one random locked item.
  const auto draw = [] {
    // Needed for the second call, as Initialize refuses to run while the shop is already built.
    Shop::Reset();
    // The seed is set before Initialize because the random offers are drawn there; seeding later
    // would leave the first id to chance.
    platform::Random::InitState(42);
    EXPECT_TRUE(Shop::Initialize(TwoCategories(true),
                                 Shop::ItemLinks{{c_SkinPage, {ReadyItem(1), ReadyItem(2), ReadyItem(3), ReadyItem(4)}},
                                                 {c_WorkerPage, {ReadyItem(11), ReadyItem(12)}}}));
    std::vector<int> ids{Shop::GetPreSelectedItem(c_SkinPage)->Id()};
    // Asks for all four locked skins, so the set of ids is certain and only their order depends on
    // the generator.
    for (Item* item : Shop::GetDistinctLockedItems(0, 4)) ids.push_back(item->Id());
    ids.push_back(Shop::GetRandomLockedItem()->Id());
    return ids;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(draw(), first) << "the same seed gives the same shop";
  // Skips the offer at index 0 and stops before the last random item, which may both repeat one of
  // the four.
  EXPECT_THAT(std::vector<int>(first.begin() + 1, first.begin() + 5), UnorderedElementsAre(1, 2, 3, 4))
      << "distinct items";
}

TEST_F(ShopModelTest, LockedItemDrawsRespectTheirLimits) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  // Asking for more than there are gives an empty list, not the two that exist, so a caller gets
  // the full number or nothing.
  EXPECT_THAT(Shop::GetDistinctLockedItems(0, 3), IsEmpty()) << "only two locked skins";
  EXPECT_THAT(Ids(Shop::GetDistinctLockedItems(0, 2)), UnorderedElementsAre(2, 3));
  EXPECT_THAT(Shop::GetDistinctLockedItems(0, 0), IsEmpty());
  // Zero, a negative count and an unknown category are answered the same way, with an empty list.
  EXPECT_THAT(Shop::GetDistinctLockedItems(0, -1), IsEmpty());
  EXPECT_THAT(Shop::GetDistinctLockedItems(9, 1), IsEmpty());
  // The filter is applied to locked items only: 11 also passes it but is free, which leaves 12 as
  // the only possible draw.
  const auto workers = [](const Item& item) { return item.Id() > 10; };
  EXPECT_EQ(Shop::GetRandomLockedItem(workers), ItemById(12));
  EXPECT_EQ(Shop::GetRandomLockedItem([](const Item&) { return false; }), nullptr);
  EXPECT_THAT(Ids(Shop::GetUnlockedItems(0)), ElementsAre(1));
  // The page overload finds the page through the locked item 12 and returns the unlocked item
  // beside it.
  EXPECT_THAT(Ids(Shop::GetUnlockedItems(*Shop::GetPage(*ItemById(12)))), ElementsAre(11));
  EXPECT_THAT(UnlockedIds(), ElementsAre(1, 11));
}

TEST_F(ShopModelTest, WhereAnItemSits) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  const Item& worker = *ItemById(12);
  EXPECT_EQ(Shop::GetPage(worker)->identifier, c_WorkerPage);
  EXPECT_EQ(Shop::GetCategory(worker)->name, "Workers");
  EXPECT_EQ(Shop::GetCategoryIndex(worker), 1);
  // Compares addresses: both lookups must lead to the same category object and not to copies.
  EXPECT_EQ(Shop::GetCategory(1), Shop::GetCategory(worker));
  EXPECT_EQ(Shop::GetCategories().size(), 2u);
  // Built outside the model with an id the shop does not know. Lookups answer null or -1 for it.
  const Item stranger = ReadyItem(99);
  EXPECT_EQ(Shop::GetPage(stranger), nullptr);
  EXPECT_EQ(Shop::GetCategory(stranger), nullptr);
  EXPECT_EQ(Shop::GetCategoryIndex(stranger), -1);
  EXPECT_EQ(Shop::GetCategory(2), nullptr);
}

TEST_F(ShopModelTest, ChangesTakeOnlyTheShopsOwnItems) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  // The copy has the id and name of a real item but another address. Changes go by identity,
  // because changing a copy would leave the shop's own item untouched while the caller believes it
  // was unlocked.
  Item copy = *ItemById(2);
  EXPECT_FALSE(Shop::UnlockItem(&copy, false, true));
  EXPECT_FALSE(Shop::UnlockItem(nullptr, false, true));
  EXPECT_FALSE(Shop::UpdateItemSelectionState(&copy, true));
  EXPECT_FALSE(Shop::SelectItem(nullptr));
  EXPECT_EQ(ItemById(2)->Amount(), 0.0);
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::WARNING, "Shop unlock: item 2 ('item 2') is not one of the shop's"));
}

TEST_F(ShopModelTest, BeforeInitializeEveryQueryReportsAndAnswersNothing) {
  ASSERT_FALSE(Shop::IsInit());
  // This getter is the exception among the queries below: before the shop is built it answers null
  // without logging an error.
  EXPECT_EQ(Shop::GetSelectedItem(0), nullptr);
  EXPECT_EQ(m_Log.Count(platform::LogLevel::ERROR), 0) << "objects ask for their look quietly";

  const Item item = ReadyItem(1);
  const Korvan::Shop::Page page;
  EXPECT_EQ(Shop::shopRuntimeData(), nullptr);
  EXPECT_EQ(Shop::GetPreSelectedItem(c_SkinPage), nullptr);
  EXPECT_TRUE(Shop::GetItems(c_SkinPage).empty());
  EXPECT_TRUE(Shop::GetCategories().empty());
  EXPECT_EQ(Shop::GetCategory(0), nullptr);
  EXPECT_EQ(Shop::GetCategoryIndex(item), -1);
  EXPECT_EQ(Shop::GetRandomLockedItem(), nullptr);
  EXPECT_TRUE(Shop::GetUnlockedItems().empty());
  EXPECT_TRUE(Shop::GetDistinctLockedItems(0, 1).empty());
  EXPECT_FALSE(Shop::UnlockPreSelectedItem(c_SkinPage, true));
  EXPECT_FALSE(Shop::Pay(page, 10.0));
  EXPECT_FALSE(Shop::SaveProgression());
  // One error for each of the twelve calls from shopRuntimeData to SaveProgression. A call added
  // to or removed from that block changes this number.
  EXPECT_EQ(m_Log.Count(platform::LogLevel::ERROR), 12);
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::ERROR, Shop::c_NotInitializedMessage));
  // The refused save must not leave an empty file behind, which the next start would treat as
  // damaged.
  EXPECT_FALSE(std::filesystem::exists(ItemFile()));
}

TEST_F(ShopModelTest, InitializeIsOncePerRunWithOneSaver) {
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  // Kept to show below that the model is the same object and was not rebuilt, so item pointers
  // held by others stay valid.
  ShopRuntimeData* model = Shop::shopRuntimeData();
  ASSERT_TRUE(Shop::UnlockItem(ItemById(2), false, true));
  // Another process's file, or a stale one: a second Initialize must not read it over the
  // live model (and lose the unlock above).
  WriteText(ItemFile(), R"({"itemProgresses":[]})");

  // Both forms of Initialize, from configs and from ready items, must refuse, even when the second
  // is given no items.
  EXPECT_FALSE(Shop::Initialize(TwoCategories(), Catalogue()));
  EXPECT_FALSE(Shop::Initialize(TwoCategories(), Shop::ItemLinks{}));
  EXPECT_EQ(Shop::shopRuntimeData(), model);
  EXPECT_TRUE(ItemById(2)->IsUnlocked());
  EXPECT_TRUE(m_Log.Contains(platform::LogLevel::WARNING, "The shop is already initialized"));
  // A refused start must not add another saver object either.
  EXPECT_EQ(platform::FindObjectsOfType<Korvan::Shop::ShopSaver>().size(), 1u);
}

TEST_F(ShopModelTest, TheSaverOutlivesSceneLoadsAndWritesOnPause) {
  // The scene has to be registered before LoadScene can find it by name; its setup is empty, so
  // anything found afterwards was carried over.
  platform::SceneManager::RegisterScene("Next", [](platform::Scene&) {});
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Catalogue()));
  Korvan::Shop::ShopSaver* saver = platform::FindObjectOfExactType<Korvan::Shop::ShopSaver>();
  ASSERT_NE(saver, nullptr);
  EXPECT_EQ(saver->gameObject().GetName(), "ShopSaver");
  platform::SceneManager::LoadScene("Next");
  // A frame is run so that the scene change has taken place before the saver is looked up again.
  RunFrames(1);
  ASSERT_EQ(platform::FindObjectOfExactType<Korvan::Shop::ShopSaver>(), saver);

  // With the files gone, whatever is read after the notification was written by it. SavedProgress
  // gives an empty map for an absent file, so a saver that does nothing fails the count of 5.
  std::filesystem::remove(ItemFile());
  std::filesystem::remove(PreSelectionFile());
  Korvan::Shop::ShopSaver::NotifyApplicationPause(true);
  EXPECT_EQ(SavedProgress().size(), 5u);
  std::filesystem::remove(ItemFile());
  // Coming back from a pause writes as well, which is why the item file is deleted a second time.
  Korvan::Shop::ShopSaver::NotifyApplicationPause(false);
  EXPECT_EQ(SavedProgress().size(), 5u);
  EXPECT_TRUE(std::filesystem::exists(PreSelectionFile()));
}

// A shop built from ready items has no link to the save: unlocking works in memory,
// SaveProgression returns false, and no saver is created that could write later on pause. The
// record of item 42 makes any rewrite of the file visible.
TEST_F(ShopModelTest, AModelOfReadyItemsNeverWritesThePlayersFiles) {
  WriteText(ItemFile(), R"({"itemProgresses":[{"configId":42,"currentValue":5}]})");
  const std::string before = ReadText(ItemFile());
  ASSERT_TRUE(Shop::Initialize(TwoCategories(), Shop::ItemLinks{{c_SkinPage, {ReadyItem(1, 1.0), ReadyItem(2)}},
                                                                {c_WorkerPage, {ReadyItem(11)}}}));
  EXPECT_TRUE(Shop::UnlockItem(ItemById(2), true, true));
  EXPECT_FALSE(Shop::SaveProgression());
  EXPECT_EQ(ReadText(ItemFile()), before);
  EXPECT_EQ(platform::FindObjectOfExactType<Korvan::Shop::ShopSaver>(), nullptr);
}

}  // namespace
}  // namespace shoptest
