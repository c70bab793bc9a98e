/// @file ShopRuntimeData: the shop's model: its categories, every page's items, which item each
/// page offers next and which one each category uses.
#pragma once

#include "packages/shop/Category.h"
#include "packages/shop/Item.h"
#include "packages/shop/ItemInfo.h"
#include "packages/shop/PreSelectedItem.h"
#include "packages/shop/ShopStructure.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Korvan::Shop {

/// The model, built once from the structure and the items of every page, then changed in place
/// by the facade (Shop). Its items, pages and categories keep their addresses for its whole
/// life, so it is neither copied nor moved. Pages are visited in page id order everywhere.
class ShopRuntimeData {
 public:
  /// Page id → the configs sold on it, in page order.
  using ConfigLinks = std::map<int, std::vector<std::shared_ptr<const ItemConfig>>>;
  /// Page id → its items, in page order.
  using ItemLinks = std::map<int, std::vector<Item>>;

  static constexpr const char* ItemFileName = "ITEM_SAVE";
  static constexpr const char* PreSelectedItemFileName = "PRESELECTED_ITEM_SAVE";

  /// Pairs every config with its saved progress, the first record with its id; a config without
  /// one gets a fresh record (its baseValue, not in use), appended to `progresses`. A config
  /// listed again (in a later page, or another config with the same id) belongs to the first
  /// page that lists it. Pages of no usable config come out empty.
  static ItemLinks LoadItems(const ConfigLinks& links, std::vector<ItemProgress>& progresses);

  /// Builds the model: drops disabled items and the pages they leave empty, drops (logged)
  /// pages of no category, places every item in its category, puts the first unlocked item of
  /// each category without one in use, and chooses every page's pre-selected item: the saved
  /// one while it is still a locked item of its page, otherwise drawn (PreSelectItem).
  ShopRuntimeData(const ShopStructure& structure, ItemLinks links,
                  const std::vector<PreSelectedItemData>& savedPreSelections = {});
  ShopRuntimeData(const ShopRuntimeData&) = delete;
  ShopRuntimeData& operator=(const ShopRuntimeData&) = delete;

  const std::vector<Category>& categories() const { return m_Categories; }
  const ItemLinks& links() const { return m_Links; }
  const std::vector<PreSelectedItem>& preSelectedItems() const { return m_PreSelectedItems; }
  /// Category by category; within one, the reverse of page order and item order.
  const std::vector<ItemInfo>& itemInfos() const { return m_ItemInfos; }

  /// The item with this config id, or null.
  Item* FindItem(int id) const;
  /// Where the item with this config id sits, or null.
  const ItemInfo* FindInfo(int id) const;
  /// True when `item` is one of this model's items (not a copy of one).
  bool Owns(const Item* item) const;
  /// The page's items; empty for an unknown page.
  std::span<Item> GetItems(int pageId);
  /// The category's page with this id (the first category that has one), or null.
  const Page* FindPage(int pageId) const;

  /// A locked item of the page: a random one (the engine's generator) when the page unlocks
  /// randomly, otherwise the first in page order; null when every item is unlocked.
  Item* PreSelectItem(const Page& page);
  /// The pre-selected item of the page, or null.
  Item* GetPreSelectedItem(int pageId) const;
  /// After `item` was bought: the page that offered it offers the next locked item once it is
  /// unlocked (one still short of its maximum stays on offer). True when an offer changed.
  bool UpdatePreSelectedItem(const Item& item);
  /// The item in use per category index (null for none). A category with several keeps the
  /// first in itemInfos order and the others stop being used; `changed` says whether any did.
  std::vector<Item*> GetUsedItems(bool* changed = nullptr);

  /// Keeps the records of `loaded` whose item is not in the model (disabled or removed configs,
  /// pages of no category) so that every save writes them back unchanged.
  void CarryProgress(const std::vector<ItemProgress>& loaded);
  const std::vector<ItemProgress>& carriedProgress() const { return m_CarriedProgress; }
  /// What "ITEM_SAVE" holds: every item's progress, page by page, then the carried records.
  std::vector<ItemProgress> ProgressToSave() const;
  /// What "PRESELECTED_ITEM_SAVE" holds: every pre-selection that has an item.
  std::vector<PreSelectedItemData> PreSelectionsToSave() const;

 private:
  void RemoveDisabledItems();
  void DropPagesInNoCategory();
  void BuildItemInfos();
  void ChooseItemsInUse();
  void UpdatePreselectedItems(const std::vector<PreSelectedItemData>& saved);

  std::vector<Category> m_Categories;
  ItemLinks m_Links;
  std::vector<PreSelectedItem> m_PreSelectedItems;
  std::vector<ItemInfo> m_ItemInfos;
  std::vector<ItemProgress> m_CarriedProgress;
  /// Config id → its item (the first in page order, should ready items repeat an id).
  std::unordered_map<int, Item*> m_ItemById;
  /// Item → index in m_ItemInfos.
  std::unordered_map<const Item*, std::size_t> m_InfoByItem;
  /// Page id → the category page it belongs to.
  std::unordered_map<int, const Page*> m_PageById;
};

}  // namespace Korvan::Shop
