/// @file ShopSaveFiles: the model's two files in the data folder, "ITEM_SAVE" (every item's
/// progress) and "PRESELECTED_ITEM_SAVE" (what each page offers next).
#pragma once

#include "packages/shop/ItemProgress.h"
#include "packages/shop/PreSelectedItem.h"

#include <vector>

namespace Korvan::Shop {

class ShopRuntimeData;

/// Reads the records of both files, reporting every one it cannot use, and writes both from the
/// model (DataReader: atomic, with a backup).
class ShopSaveFiles {
 public:
  static constexpr const char* c_ItemListName = "itemProgresses";
  static constexpr const char* c_PreSelectionListName = "preSelectedItemDataList";

  /// The usable records of one file, in file order.
  template <class Record>
  struct Read {
    std::vector<Record> records;
    /// Read from the file itself with every record whole and none repeated: writing the same
    /// records back would give the same file. False for a missing file.
    bool clean = false;
  };

  /// The progress records, the first per config id (a repeated id is logged and dropped).
  static Read<ItemProgress> ReadItemProgress();
  /// The pre-selections, the first per page.
  static Read<PreSelectedItemData> ReadPreSelections();

  /// Writes both files from the model; true when both were written.
  static bool Save(const ShopRuntimeData& model);
  /// Whether Save would write something else than `items` and `preSelections` hold.
  static bool Differs(const ShopRuntimeData& model, const Read<ItemProgress>& items,
                      const Read<PreSelectedItemData>& preSelections);
};

}  // namespace Korvan::Shop
