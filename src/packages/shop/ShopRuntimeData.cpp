/// @file ShopRuntimeData: building the model and the queries that keep it consistent.
#include "packages/shop/ShopRuntimeData.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <unordered_set>

namespace Korvan::Shop {

// Builds the shop's items from configs and saved progress, then answers lookups on them. LoadItems
// pairs each config with its record; the constructor prunes pages, indexes the items, picks one in
// use per category and sets each page's offer. The indexes hold pointers into m_Links and
// m_Categories, so neither may be resized or reordered after they are built. Later calls change
// only item progress and offers, and the two save methods turn these back into records.
ShopRuntimeData::ItemLinks ShopRuntimeData::LoadItems(const ConfigLinks& links,
                                                      std::vector<ItemProgress>& progresses) {
  std::unordered_map<int, std::size_t> recordById;
  for (std::size_t i = 0; i < progresses.size(); ++i) {
    // The first record of an id wins: for ids 7, 9, 7 the map holds 7 at index 0 and 9 at index 1.
    recordById.try_emplace(progresses[i].configId, i);
  }
  std::unordered_map<int, const ItemConfig*> placed;
  ItemLinks result;
  for (const auto& [pageId, configs] : links) {
    // Creates the page's entry even when no config makes it in; RemoveDisabledItems drops such
    // empty pages later.
    std::vector<Item>& items = result[pageId];
    for (const std::shared_ptr<const ItemConfig>& config : configs) {
      if (config == nullptr) {
        platform::Log::Warning("Shop page {} lists an empty item config; it is left out", pageId);
        continue;
      }
      auto record = recordById.find(config->id);
      if (record == recordById.end()) {
        // A config without a record starts from its baseValue. The map stores indexes rather than
        // pointers because this push_back may move the records.
        progresses.push_back({config->id, config->baseValue, false});
        record = recordById.emplace(config->id, progresses.size() - 1).first;
      }
      // Ids are unique across pages, not just within one: the first config placed keeps the id.
      // Listing the same config again is skipped silently, and only a different config with that
      // id is logged.
      const auto [owner, first] = placed.emplace(config->id, config.get());
      if (!first) {
        if (owner->second != config.get()) {
          platform::Log::Warning("Shop items '{}' and '{}' share the id {}; the second is left out",
                                 owner->second->name, config->name, config->id);
        }
        continue;
      }
      items.push_back({config, progresses[record->second]});
    }
  }
  return result;
}

// The order of these steps matters. Items and pages are erased before anything points at them,
// BuildItemInfos needs the page index made by DropPagesInNoCategory, and the last two steps read
// what the earlier ones built.
ShopRuntimeData::ShopRuntimeData(const ShopStructure& structure, ItemLinks links,
                                 const std::vector<PreSelectedItemData>& savedPreSelections)
    : m_Categories(structure.categories), m_Links(std::move(links)) {
  RemoveDisabledItems();
  DropPagesInNoCategory();
  BuildItemInfos();
  ChooseItemsInUse();
  UpdatePreselectedItems(savedPreSelections);
}

void ShopRuntimeData::RemoveDisabledItems() {
  for (auto& [pageId, items] : m_Links) {
    std::erase_if(items, [](const Item& item) { return !item.Enable(); });
  }
  // Runs after the disabled items are gone, so a page left with none disappears here and then from
  // its categories below.
  std::erase_if(m_Links, [](const auto& entry) { return entry.second.empty(); });
  for (Category& category : m_Categories) {
    std::erase_if(category.pages, [this](const Page& page) { return !m_Links.contains(page.identifier); });
  }
}

void ShopRuntimeData::DropPagesInNoCategory() {
  for (const Category& category : m_Categories) {
    // When a page id occurs more than once, the first page found supplies the settings. The
    // pointers lead into m_Categories, whose page lists are not changed after this.
    for (const Page& page : category.pages) m_PageById.try_emplace(page.identifier, &page);
  }
  for (auto entry = m_Links.begin(); entry != m_Links.end();) {
    if (m_PageById.contains(entry->first)) {
      ++entry;
      continue;
    }
    platform::Log::Error("Shop page {} belongs to no category: its {} items are left out of the shop",
                         entry->first, entry->second.size());
    // Erase returns the next entry, so the loop advances only when it keeps one.
    entry = m_Links.erase(entry);
  }
}

void ShopRuntimeData::BuildItemInfos() {
  // Which category each page id belongs to: the first that has it.
  std::unordered_map<int, int> categoryOf;
  for (std::size_t c = 0; c < m_Categories.size(); ++c) {
    for (const Page& page : m_Categories[c].pages) {
      const auto [entry, first] = categoryOf.emplace(page.identifier, static_cast<int>(c));
      // The same page id twice within one category is not logged, since the owner is the same.
      if (!first && entry->second != static_cast<int>(c)) {
        platform::Log::Warning("Shop page {} is in categories '{}' and '{}'; its items belong to the first",
                               page.identifier, m_Categories[static_cast<std::size_t>(entry->second)].name,
                               m_Categories[c].name);
      }
    }
  }
  std::vector<ItemInfo> provisional;
  for (auto& [pageId, items] : m_Links) {
    for (Item& item : items) {
      // Category and page stay empty until the walk below fills them in.
      provisional.push_back({&item, nullptr, nullptr, -1, pageId});
      m_ItemById.try_emplace(item.Id(), &item);
    }
  }
  // Category by category, each walking the provisional list from its end.
  m_ItemInfos.reserve(provisional.size());
  for (std::size_t c = 0; c < m_Categories.size(); ++c) {
    // The backward walk sets the order that every itemInfos query sees: links giving A, B, then C,
    // all in one category, end up as C, B, A.
    for (auto info = provisional.rbegin(); info != provisional.rend(); ++info) {
      // The lookup cannot fail: pages outside every category were dropped earlier.
      if (categoryOf.at(info->pageId) != static_cast<int>(c)) continue;
      info->category = &m_Categories[c];
      info->page = m_PageById.at(info->pageId);
      info->categoryIndex = static_cast<int>(c);
      // Stores the position the entry is about to take, so it has to come before the push_back.
      m_InfoByItem.emplace(info->item, m_ItemInfos.size());
      m_ItemInfos.push_back(*info);
    }
  }
}

// Two passes, so a saved choice late in the list beats an unlocked item ahead of it. A category
// with nothing unlocked gets no item in use, and one with several used items keeps them until
// GetUsedItems trims them.
void ShopRuntimeData::ChooseItemsInUse() {
  std::vector<bool> hasUsed(m_Categories.size(), false);
  for (const ItemInfo& info : m_ItemInfos) {
    if (info.item->IsUsed()) hasUsed[static_cast<std::size_t>(info.categoryIndex)] = true;
  }
  for (const ItemInfo& info : m_ItemInfos) {
    const auto c = static_cast<std::size_t>(info.categoryIndex);
    if (hasUsed[c] || !info.item->IsUnlocked()) continue;
    info.item->SetIsUsed(true);
    hasUsed[c] = true;
  }
}

void ShopRuntimeData::UpdatePreselectedItems(const std::vector<PreSelectedItemData>& saved) {
  std::unordered_map<int, int> savedItemByPage;
  for (const PreSelectedItemData& entry : saved) savedItemByPage.try_emplace(entry.pageId, entry.itemId);
  m_PreSelectedItems.reserve(m_Links.size());
  for (auto& [pageId, items] : m_Links) {
    const Page* page = m_PageById.at(pageId);
    Item* chosen = nullptr;
    if (const auto entry = savedItemByPage.find(pageId); entry != savedItemByPage.end()) {
      const auto kept = std::find_if(items.begin(), items.end(),
                                     [&](const Item& item) { return item.Id() == entry->second; });
      // A saved offer stands only while its item is on this page and still locked. If item 12 was
      // saved but has since been unlocked, a new one is picked below.
      if (kept != items.end() && !kept->IsUnlocked()) chosen = &*kept;
    }
    if (chosen == nullptr) chosen = PreSelectItem(*page);
    // Pages with nothing locked get an entry too, with a null item.
    m_PreSelectedItems.push_back({page, chosen});
  }
}

Item* ShopRuntimeData::FindItem(int id) const {
  const auto entry = m_ItemById.find(id);
  return entry == m_ItemById.end() ? nullptr : entry->second;
}

// Goes from id to item to position, and returns a pointer into m_ItemInfos.
const ItemInfo* ShopRuntimeData::FindInfo(int id) const {
  const Item* item = FindItem(id);
  if (item == nullptr) return nullptr;
  const auto entry = m_InfoByItem.find(item);
  return entry == m_InfoByItem.end() ? nullptr : &m_ItemInfos[entry->second];
}

bool ShopRuntimeData::Owns(const Item* item) const {
  return item != nullptr && m_InfoByItem.contains(item);
}

std::span<Item> ShopRuntimeData::GetItems(int pageId) {
  const auto entry = m_Links.find(pageId);
  if (entry == m_Links.end()) return {};
  return entry->second;
}

const Page* ShopRuntimeData::FindPage(int pageId) const {
  const auto entry = m_PageById.find(pageId);
  return entry == m_PageById.end() ? nullptr : entry->second;
}

// Takes the first locked item in page order, or a random one when the page asks for it. Null means
// the page has no locked items or is not in the model.
Item* ShopRuntimeData::PreSelectItem(const Page& page) {
  const auto entry = m_Links.find(page.identifier);
  if (entry == m_Links.end()) return nullptr;
  std::vector<Item*> locked;
  for (Item& item : entry->second) {
    if (!item.IsUnlocked()) locked.push_back(&item);
  }
  if (locked.empty()) return nullptr;
  if (!page.unlockRandomly) return locked.front();
  return locked[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(locked.size())))];
}

// Null has two meanings here: the page is unknown, or it has nothing left to unlock.
Item* ShopRuntimeData::GetPreSelectedItem(int pageId) const {
  for (const PreSelectedItem& entry : m_PreSelectedItems) {
    if (entry.page != nullptr && entry.page->identifier == pageId) return entry.item;
  }
  return nullptr;
}

bool ShopRuntimeData::UpdatePreSelectedItem(const Item& item) {
  bool changed = false;
  for (PreSelectedItem& entry : m_PreSelectedItems) {
    // A null offer matches no item, so a finished page stays finished.
    if (entry.item != &item || !item.IsUnlocked()) continue;
    entry.item = PreSelectItem(*entry.page);
    changed = true;
  }
  return changed;
}

// Also repairs the model: in each category the first used item in itemInfos order stays and later
// ones are taken out of use. The result has one slot per category, null where none is used.
std::vector<Item*> ShopRuntimeData::GetUsedItems(bool* changed) {
  std::vector<Item*> used(m_Categories.size(), nullptr);
  bool cleared = false;
  for (const ItemInfo& info : m_ItemInfos) {
    if (!info.item->IsUsed()) continue;
    Item*& slot = used[static_cast<std::size_t>(info.categoryIndex)];
    if (slot == nullptr) {
      slot = info.item;
    } else {
      info.item->SetIsUsed(false);
      cleared = true;
    }
  }
  if (changed != nullptr) *changed = cleared;
  return used;
}

// Keeps saved records whose item is not in the model, such as a disabled one, so the next save
// does not lose that progress. With only item 5 in the model, records 5, 8, 8 carry a single 8.
void ShopRuntimeData::CarryProgress(const std::vector<ItemProgress>& loaded) {
  std::unordered_set<int> seen;
  for (const ItemProgress& record : loaded) {
    if (FindItem(record.configId) != nullptr || !seen.insert(record.configId).second) continue;
    m_CarriedProgress.push_back(record);
  }
}

std::vector<ItemProgress> ShopRuntimeData::ProgressToSave() const {
  std::vector<ItemProgress> records;
  records.reserve(m_ItemById.size() + m_CarriedProgress.size());
  for (const auto& [pageId, items] : m_Links) {
    for (const Item& item : items) {
      ItemProgress record = item.progress;
      // The config's id is the record's key, whatever a hand-made item's progress says.
      record.configId = item.Id();
      records.push_back(record);
    }
  }
  // Carried ids are absent from the model, so this adds no second record for an id written above.
  records.insert(records.end(), m_CarriedProgress.begin(), m_CarriedProgress.end());
  return records;
}

std::vector<PreSelectedItemData> ShopRuntimeData::PreSelectionsToSave() const {
  std::vector<PreSelectedItemData> records;
  for (const PreSelectedItem& entry : m_PreSelectedItems) {
    // A page with no offer gets no record; the next load finds nothing saved for it and picks
    // afresh.
    if (entry.page != nullptr && entry.item != nullptr) {
      records.push_back({entry.page->identifier, entry.item->Id()});
    }
  }
  return records;
}

}  // namespace Korvan::Shop
