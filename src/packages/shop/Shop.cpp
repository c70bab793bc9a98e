/// @file Shop facade: the run's one model, and the writes that follow its changes.
#include "packages/shop/Shop.h"

#include "packages/shop/ShopSaveFiles.h"
#include "packages/shop/ShopSaver.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/ObjectFinder.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <memory>

namespace Korvan::Shop {
namespace {

// Keeps one shop model in shared state and routes the game's reads and changes to it. A change
// checks the model and the item, opens a ChangeScope, alters the item, marks the state changed and
// fires its signal; the outermost scope to close then saves, if the model was built from the
// files. Balances are not held here: payments and rewards go through callbacks the game supplies.
// Initialize has to run first, and the item pointers handed out point into the model, so they last
// only until Reset.
struct ShopState {
  std::unique_ptr<ShopRuntimeData> model;
  /// Built from the files, so it writes them.
  bool persistent = false;
  platform::Ref<ShopSaver> saver;
  /// Operations under way; the outermost one writes what they changed.
  int changeDepth = 0;
  // Set by MarkChanged and cleared by the outermost ChangeScope just before it saves.
  bool changed = false;
};

// The state is a function-local static, so it is built on first use, whichever caller comes first.
ShopState& State() {
  static ShopState s_State;
  return s_State;
}

// Every change runs inside one of these; the outermost writes the files once, after the
// events of the whole operation (listeners that select the item just bought included).
class ChangeScope {
 public:
  ChangeScope() { ++State().changeDepth; }
  ~ChangeScope() {
    ShopState& state = State();
    // Buying an item that a listener then selects nests four deep: BuyPreSelectedItem, UnlockItem,
    // SelectItem, UpdateItemSelectionState. The first three closings leave the depth at 3, 2 and 1
    // and return; the last reaches 0 and saves once.
    if (--state.changeDepth > 0 || !state.changed) return;
    state.changed = false;
    if (state.persistent && state.model) ShopSaveFiles::Save(*state.model);
  }
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;
};

void MarkChanged() {
  State().changed = true;
}

// The model, or null with the package's message.
ShopRuntimeData* Model() {
  ShopRuntimeData* model = State().model.get();
  if (model == nullptr) platform::Log::Error("{}", Shop::c_NotInitializedMessage);
  return model;
}

// The model's own item, or null (logged) for a null item or a copy.
Item* LiveItem(ShopRuntimeData& model, Item* item, const char* operation) {
  if (item == nullptr) {
    platform::Log::Warning("Shop {}: no item", operation);
    return nullptr;
  }
  // Ownership goes by address, not id: a copy with a valid id would take the change without the
  // model seeing it.
  if (!model.Owns(item)) {
    platform::Log::Warning("Shop {}: item {} ('{}') is not one of the shop's", operation,
                           item->Id(), item->Name());
    return nullptr;
  }
  return item;
}

// Zero passes, so free items can be bought; NaN, infinities and negative numbers do not.
bool IsAmount(double amount) {
  return std::isfinite(amount) && amount >= 0.0;
}

// Reuses the saver already held, then one found among the scene objects, and creates one only when
// both are absent. The new object is kept across scene loads because the model outlives a scene
// too.
void EnsureSaver() {
  ShopState& state = State();
  if (state.saver) return;
  if (ShopSaver* existing = platform::FindObjectOfExactType<ShopSaver>()) {
    state.saver = platform::Ref<ShopSaver>(existing);
    return;
  }
  platform::SceneObject* object = platform::SceneManager::CreateObject(ShopSaver::c_ObjectName);
  state.saver = platform::Ref<ShopSaver>(object->AddComponent<ShopSaver>());
  platform::SceneManager::DontDestroyOnLoad(*object);
}

bool RefuseSecondInitialize() {
  if (!State().model) return false;
  platform::Log::Warning("The shop is already initialized; the live model is kept");
  return true;
}

// GetCategories returns a reference, so it needs an empty list that outlives the call when there
// is no model.
const std::vector<Category> c_NoCategories;

}  // namespace

bool Shop::Initialize(const ShopStructure& structure, const ConfigLinks& links) {
  if (RefuseSecondInitialize()) return false;
  const ShopSaveFiles::Read<ItemProgress> items = ShopSaveFiles::ReadItemProgress();
  const ShopSaveFiles::Read<PreSelectedItemData> preSelections = ShopSaveFiles::ReadPreSelections();
  // LoadItems appends a starting record for each config without one, so it works on a copy. The
  // records as loaded are still needed below, for CarryProgress and for the comparison with the
  // files.
  std::vector<ItemProgress> progresses = items.records;
  ShopState& state = State();
  state.model = std::make_unique<ShopRuntimeData>(
      structure, ShopRuntimeData::LoadItems(links, progresses), preSelections.records);
  // Has to come before the comparison and the save, so that ProgressToSave already includes the
  // records whose items are not in the model.
  state.model->CarryProgress(items.records);
  state.persistent = true;
  EnsureSaver();
  if (ShopSaveFiles::Differs(*state.model, items, preSelections)) ShopSaveFiles::Save(*state.model);
  return true;
}

bool Shop::Initialize(const ShopStructure& structure, ItemLinks links) {
  if (RefuseSecondInitialize()) return false;
  State().model = std::make_unique<ShopRuntimeData>(structure, std::move(links));
  // With this off, ChangeScope skips its save and SaveProgression refuses.
  State().persistent = false;
  return true;
}

bool Shop::IsInit() {
  return State().model != nullptr;
}

ShopRuntimeData* Shop::shopRuntimeData() {
  return Model();
}

void Shop::Show(const Category& category) {
  askToShow.Invoke(category);
}

void Shop::Hide() {
  askToHide.Invoke();
}

void Shop::ChangeShopInteractivity(bool enable) {
  askForInteractivityUpdate.Invoke(enable);
}

void Shop::NotifyCategoryChanged(const Category& category, int pageIndex) {
  categoryChanged.Invoke(category, pageIndex);
}

void Shop::NotifyPageChanged(const Page& page, const Category& category) {
  pageChanged.Invoke(page, category);
}

void Shop::LaunchRewardAnimation(platform::Transform* source, double amount,
                                 RewardType rewardType) {
  askForRewardAnimation.Invoke(source, amount, rewardType);
}

double Shop::GetCurrencyAmount(PaymentType paymentType) {
  return askForCurrency ? askForCurrency(paymentType) : -1.0;
}

// The checks run before askToPay, so the game is not asked to charge for a bad price or for a page
// with nothing to offer. Every path fires exactly one of paymentSucceeded and paymentFailed.
// Paying does not unlock anything by itself; BuyPreSelectedItem adds that step.
bool Shop::Pay(const Page& page, double quantity) {
  ShopRuntimeData* model = Model();
  if (model == nullptr) {
    paymentFailed.Invoke(page);
    return false;
  }
  if (!IsAmount(quantity)) {
    platform::Log::Warning("Refused a payment of {} on shop page {}: not a price", quantity,
                           page.identifier);
    paymentFailed.Invoke(page);
    return false;
  }
  if (model->GetPreSelectedItem(page.identifier) == nullptr) {
    platform::Log::Warning("Refused a payment on shop page {}: it has nothing left to unlock",
                           page.identifier);
    paymentFailed.Invoke(page);
    return false;
  }
  if (!askToPay || !askToPay(page.payment.paymentType, quantity)) {
    platform::Log::Info("bite");
    paymentFailed.Invoke(page);
    return false;
  }
  paymentSucceeded.Invoke(page);
  return true;
}

// Needs no model, so it works before Initialize. A failure is told only by the return value: there
// is no signal for it, unlike Pay.
bool Shop::Reward(const Page& page, double quantity) {
  if (!IsAmount(quantity)) {
    platform::Log::Warning("Refused a reward of {} on shop page {}: not a quantity", quantity,
                           page.identifier);
    return false;
  }
  if (!askToReward || !askToReward(page.reward.rewardType, quantity)) return false;
  rewardSucceeded.Invoke(page);
  return true;
}

bool Shop::BuyPreSelectedItem(const Page& page, double price, bool autoSelect) {
  // Opened before Pay, so changes made by paymentSucceeded listeners join the same save as the
  // unlock.
  ChangeScope scope;
  return Pay(page, price) && UnlockPreSelectedItem(page.identifier, autoSelect);
}

bool Shop::UnlockItem(Item* item, bool autoSelect, bool updatePreSelectedItem) {
  ShopRuntimeData* model = Model();
  if (model == nullptr) return false;
  Item* live = LiveItem(*model, item, "unlock");
  if (live == nullptr) return false;
  ChangeScope scope;
  // Counts purchases rather than setting a flag: an item at 1 goes to 2 when it is unlocked again.
  live->SetAmount(live->Amount() + 1.0);
  MarkChanged();
  // Fires before the page's offer moves on, so a listener that asks for the pre-selected item here
  // still gets the one just bought.
  itemUnlocked.Invoke(*live, autoSelect);
  // Must follow SetAmount, since UpdatePreSelectedItem leaves the offer alone while the item is
  // still locked.
  if (updatePreSelectedItem && model->UpdatePreSelectedItem(*live)) MarkChanged();
  return true;
}

bool Shop::UnlockPreSelectedItem(int pageId, bool autoSelect) {
  ShopRuntimeData* model = Model();
  if (model == nullptr) return false;
  Item* item = model->GetPreSelectedItem(pageId);
  if (item == nullptr) {
    platform::Log::Info("Shop page {} has nothing left to unlock", pageId);
    return false;
  }
  return UnlockItem(item, autoSelect, true);
}

bool Shop::UpdateItemSelectionState(Item* item, bool isSelected) {
  ShopRuntimeData* model = Model();
  if (model == nullptr) return false;
  Item* live = LiveItem(*model, item, "selection");
  if (live == nullptr) return false;
  ChangeScope scope;
  // Compared before the new value is set, so setting the same state again causes no save. The
  // signal below is sent either way.
  if (live->IsUsed() != isSelected) MarkChanged();
  live->SetIsUsed(isSelected);
  selectionChanged.Invoke(*live, isSelected);
  return true;
}

bool Shop::SelectItem(Item* item) {
  ShopRuntimeData* model = Model();
  if (model == nullptr) return false;
  Item* live = LiveItem(*model, item, "selection");
  if (live == nullptr) return false;
  // Holds the save until the old item is out of use and the new one is in, so the files are not
  // written in between with none in use.
  ChangeScope scope;
  const int categoryIndex = GetCategoryIndex(*live);
  for (const ItemInfo& info : model->itemInfos()) {
    // The chosen item is skipped, so selecting it again does not first announce it as out of use.
    if (info.categoryIndex == categoryIndex && info.item != live && info.item->IsUsed()) {
      UpdateItemSelectionState(info.item, false);
    }
  }
  return UpdateItemSelectionState(live, true);
}

// Writes at once, whether or not a change is pending, and leaves the pending mark as it is.
bool Shop::SaveProgression() {
  ShopRuntimeData* model = Model();
  if (model == nullptr) return false;
  if (!State().persistent) {
    platform::Log::Warning("The shop was built from ready items, not from its files; it does not write them");
    return false;
  }
  return ShopSaveFiles::Save(*model);
}

// Looks the item up by id, as the category lookups below do, so a copy of a model item works here
// although UnlockItem refuses it.
const Page* Shop::GetPage(const Item& item) {
  const ShopRuntimeData* model = Model();
  const ItemInfo* info = model != nullptr ? model->FindInfo(item.Id()) : nullptr;
  return info != nullptr ? info->page : nullptr;
}

const Category* Shop::GetCategory(const Item& item) {
  const ShopRuntimeData* model = Model();
  const ItemInfo* info = model != nullptr ? model->FindInfo(item.Id()) : nullptr;
  return info != nullptr ? info->category : nullptr;
}

int Shop::GetCategoryIndex(const Item& item) {
  const ShopRuntimeData* model = Model();
  const ItemInfo* info = model != nullptr ? model->FindInfo(item.Id()) : nullptr;
  return info != nullptr ? info->categoryIndex : -1;
}

const Category* Shop::GetCategory(int categoryIndex) {
  const ShopRuntimeData* model = Model();
  if (model == nullptr || categoryIndex < 0 ||
      categoryIndex >= static_cast<int>(model->categories().size())) {
    return nullptr;
  }
  return &model->categories()[static_cast<std::size_t>(categoryIndex)];
}

const std::vector<Category>& Shop::GetCategories() {
  const ShopRuntimeData* model = Model();
  return model != nullptr ? model->categories() : c_NoCategories;
}

// The span covers the model's own items, so their addresses pass the ownership check in UnlockItem
// and SelectItem.
std::span<Item> Shop::GetItems(int pageId) {
  ShopRuntimeData* model = Model();
  return model != nullptr ? model->GetItems(pageId) : std::span<Item>();
}

Item* Shop::GetRandomLockedItem(const std::function<bool(const Item&)>& condition) {
  const ShopRuntimeData* model = Model();
  if (model == nullptr) return nullptr;
  std::vector<Item*> candidates;
  for (const ItemInfo& info : model->itemInfos()) {
    if (!info.item->IsUnlocked() && (!condition || condition(*info.item))) {
      candidates.push_back(info.item);
    }
  }
  if (candidates.empty()) return nullptr;
  // The index is valid because Range leaves out its upper bound: three candidates draw 0, 1 or 2.
  return candidates[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<Item*> Shop::GetDistinctLockedItems(int categoryIndex, int amount) {
  const ShopRuntimeData* model = Model();
  if (model == nullptr || amount <= 0) return {};
  std::vector<Item*> locked;
  for (const ItemInfo& info : model->itemInfos()) {
    if (info.categoryIndex == categoryIndex && !info.item->IsUnlocked()) locked.push_back(info.item);
  }
  if (static_cast<int>(locked.size()) < amount) return {};
  // The first `amount` places of a Fisher-Yates shuffle: each draw takes one not taken yet.
  for (int i = 0; i < amount; ++i) {
    // With A, B, C and amount 2, drawing 2 at place 0 gives C, B, A; drawing 2 again at place 1
    // gives C, A, B, and the resize keeps C and A. Starting the range at i is what protects the
    // places already filled.
    const int j = platform::Random::Range(i, static_cast<int>(locked.size()));
    std::swap(locked[static_cast<std::size_t>(i)], locked[static_cast<std::size_t>(j)]);
  }
  locked.resize(static_cast<std::size_t>(amount));
  return locked;
}

std::vector<Item*> Shop::GetUnlockedItems(int categoryIndex) {
  const ShopRuntimeData* model = Model();
  std::vector<Item*> unlocked;
  if (model == nullptr) return unlocked;
  for (const ItemInfo& info : model->itemInfos()) {
    if (info.categoryIndex == categoryIndex && info.item->IsUnlocked()) unlocked.push_back(info.item);
  }
  return unlocked;
}

std::vector<Item*> Shop::GetUnlockedItems(const Page& page) {
  std::vector<Item*> unlocked;
  for (Item& item : GetItems(page.identifier)) {
    if (item.IsUnlocked()) unlocked.push_back(&item);
  }
  return unlocked;
}

std::vector<Item*> Shop::GetUnlockedItems() {
  const ShopRuntimeData* model = Model();
  std::vector<Item*> unlocked;
  if (model == nullptr) return unlocked;
  for (const ItemInfo& info : model->itemInfos()) {
    if (info.item->IsUnlocked()) unlocked.push_back(info.item);
  }
  return unlocked;
}

Item* Shop::GetPreSelectedItem(int pageId) {
  const ShopRuntimeData* model = Model();
  return model != nullptr ? model->GetPreSelectedItem(pageId) : nullptr;
}

Item* Shop::GetSelectedItem(int categoryIndex) {
  // Reads the state directly, because Model would log an error before Initialize.
  ShopRuntimeData* model = State().model.get();
  if (model == nullptr || categoryIndex < 0 ||
      categoryIndex >= static_cast<int>(model->categories().size())) {
    return nullptr;
  }
  ChangeScope scope;
  bool cleared = false;
  const std::vector<Item*> used = model->GetUsedItems(&cleared);
  // GetUsedItems may take surplus items out of use, so this query can change the model and has to
  // save. No selectionChanged is sent for those items.
  if (cleared) MarkChanged();
  return used[static_cast<std::size_t>(categoryIndex)];
}

void Shop::Reset() {
  ShopState& state = State();
  // The saver is destroyed first, since the next line drops the only reference held to it.
  if (ShopSaver* saver = state.saver.Get()) platform::Destroy(saver->gameObject());
  state = ShopState();
  // The signals and callbacks are static members outside ShopState, so replacing the state does
  // not empty them.
  itemUnlocked.Clear();
  selectionChanged.Clear();
  pageChanged.Clear();
  categoryChanged.Clear();
  askToShow.Clear();
  askToHide.Clear();
  askForInteractivityUpdate.Clear();
  paymentSucceeded.Clear();
  paymentFailed.Clear();
  rewardSucceeded.Clear();
  askForRewardAnimation.Clear();
  askToPay = nullptr;
  askToReward = nullptr;
  askForCurrency = nullptr;
}

}  // namespace Korvan::Shop
