/// @file Shop: the shop package's static facade: the model's queries and changes, the events it
/// announces them with, and the callbacks through which it asks the game about currency.
#pragma once

#include "packages/shop/Category.h"
#include "packages/shop/Item.h"
#include "packages/shop/Page.h"
#include "packages/shop/Payment.h"
#include "packages/shop/Reward.h"
#include "packages/shop/ShopRuntimeData.h"
#include "platform/scene/Signal.h"

#include <functional>
#include <span>
#include <vector>

namespace platform {
class Transform;
}

namespace Korvan::Shop {

/// The shop as the game sees it. The game builds the model once per run (Initialize), answers
/// the three callbacks, and listens to the events; the shop's screens ask through the
/// operations below.
///
/// Persistence: a model built from configs reads "ITEM_SAVE" and "PRESELECTED_ITEM_SAVE" from
/// the data folder and writes both after every change to an unlock, a selection or a
/// pre-selection (once per outermost operation, so a purchase that unlocks and selects writes
/// once), besides the saver's writes on pause and resume. A model built from ready items never
/// writes them: it did not read them, and would replace the player's records with its own.
///
/// Before Initialize, every query and change logs c_NotInitializedMessage and answers
/// nothing (null, empty, -1 or false); only GetSelectedItem answers null quietly, since objects
/// ask it for their look whether or not the game has a shop. Main thread only.
class Shop {
 public:
  using ConfigLinks = ShopRuntimeData::ConfigLinks;
  using ItemLinks = ShopRuntimeData::ItemLinks;

  static constexpr const char* c_NotInitializedMessage =
      "The Shop hasn't been initialized yet. Please initialize it before trying to access its "
      "data.";

  // --- Events and the game's callbacks, in the package's order --------------------------------
  /// An item was bought (or given): the item, and whether it should be put in use.
  inline static platform::Signal<Item&, bool> itemUnlocked;
  /// An item was put in use (true) or out of use (false).
  inline static platform::Signal<Item&, bool> selectionChanged;
  inline static platform::Signal<const Page&, const Category&> pageChanged;
  /// A category was opened on the given page index.
  inline static platform::Signal<const Category&, int> categoryChanged;
  inline static platform::Signal<const Category&> askToShow;
  inline static platform::Signal<> askToHide;
  inline static platform::Signal<bool> askForInteractivityUpdate;
  inline static platform::Signal<const Page&> paymentSucceeded;
  inline static platform::Signal<const Page&> paymentFailed;
  inline static platform::Signal<const Page&> rewardSucceeded;
  /// Coins or items flying from `source` (may be null), the amount, and what they are.
  inline static platform::Signal<platform::Transform*, double, RewardType> askForRewardAnimation;
  /// Charges the payment; true when paid. Without it every payment fails.
  inline static std::function<bool(PaymentType, double)> askToPay;
  /// Grants the reward; true when granted.
  inline static std::function<bool(RewardType, double)> askToReward;
  /// The balance of a currency.
  inline static std::function<double(PaymentType)> askForCurrency;

  // --- The model ------------------------------------------------------------------------------
  /// Once per run: pairs the configs with their saved progress, builds the model, makes the run's
  /// one ShopSaver and writes the files when the model differs from them (new items, a repaired
  /// file, fresh pre-selections). Calling it again (a return to the menu) keeps the live model:
  /// logged, false.
  static bool Initialize(const ShopStructure& structure, const ConfigLinks& links);
  /// Builds the model from ready items: no loading, no saver, no writing. Once, like the other.
  static bool Initialize(const ShopStructure& structure, ItemLinks links);
  static bool IsInit();
  /// The model; null (logged) before Initialize.
  static ShopRuntimeData* shopRuntimeData();

  // --- Screens ---------------------------------------------------------------------------------
  static void Show(const Category& category);
  static void Hide();
  static void ChangeShopInteractivity(bool enable);
  static void NotifyCategoryChanged(const Category& category, int pageIndex);
  static void NotifyPageChanged(const Page& page, const Category& category);
  static void LaunchRewardAnimation(platform::Transform* source, double amount,
                                    RewardType rewardType);

  // --- Payments ---------------------------------------------------------------------------------
  /// askForCurrency(paymentType), or -1 without the callback.
  static double GetCurrencyAmount(PaymentType paymentType);
  /// Asks the game to charge `quantity` for the page's next item; paymentSucceeded or
  /// paymentFailed follows. Refused without asking (logged, paymentFailed, false): a quantity
  /// that is negative or not a finite number, or a page with nothing left to unlock. Refused
  /// by the game or without askToPay: "bite" is logged.
  static bool Pay(const Page& page, double quantity);
  /// Asks the game to grant `quantity`; rewardSucceeded when it did. A quantity that is
  /// negative or not a finite number is refused (logged, false) without asking.
  static bool Reward(const Page& page, double quantity);
  /// Pay, then UnlockPreSelectedItem when paid: the purchase of the page's offer, written once.
  static bool BuyPreSelectedItem(const Page& page, double price, bool autoSelect);

  // --- Changes (each written to the files, see the class comment) ----------------------------
  /// One more purchase of `item` (a model item: a copy or null is refused, logged), then
  /// itemUnlocked(item, autoSelect); with updatePreSelectedItem, the page that offered it
  /// offers its next locked item. Listeners select it when autoSelect asks (SelectItem).
  static bool UnlockItem(Item* item, bool autoSelect, bool updatePreSelectedItem);
  /// UnlockItem of the page's pre-selected item; false (logged) when it has none.
  static bool UnlockPreSelectedItem(int pageId, bool autoSelect);
  /// Sets whether `item` is in use, then selectionChanged(item, isSelected).
  static bool UpdateItemSelectionState(Item* item, bool isSelected);
  /// Puts `item` in use and the category's other used items out of use, each announced.
  static bool SelectItem(Item* item);
  /// Writes both files now. False when the write failed or the model is not the files'.
  static bool SaveProgression();

  // --- Queries ---------------------------------------------------------------------------------
  static const Page* GetPage(const Item& item);
  static const Category* GetCategory(const Item& item);
  /// -1 when the item is not in the model.
  static int GetCategoryIndex(const Item& item);
  static const Category* GetCategory(int categoryIndex);
  static const std::vector<Category>& GetCategories();
  static std::span<Item> GetItems(int pageId);
  /// A random locked item meeting `condition` (every locked item without one), drawn with
  /// the engine's generator; null when there is none.
  static Item* GetRandomLockedItem(const std::function<bool(const Item&)>& condition = {});
  /// `amount` different locked items of the category, drawn at random without repetition;
  /// empty when it has fewer (or amount is not positive).
  static std::vector<Item*> GetDistinctLockedItems(int categoryIndex, int amount);
  /// Unlocked items of a category, in itemInfos order.
  static std::vector<Item*> GetUnlockedItems(int categoryIndex);
  /// Unlocked items of a page, in page order.
  static std::vector<Item*> GetUnlockedItems(const Page& page);
  /// Every unlocked item, in itemInfos order.
  static std::vector<Item*> GetUnlockedItems();
  static Item* GetPreSelectedItem(int pageId);
  /// The item in use in the category; null for none, or while the shop is not initialised.
  static Item* GetSelectedItem(int categoryIndex);

  /// Forgets the model, the saver, the callbacks and every subscriber: a fresh run, for tests.
  static void Reset();
};

}  // namespace Korvan::Shop
