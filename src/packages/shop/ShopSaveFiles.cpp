/// @file ShopSaveFiles: records in and out of the shop's files.
#include "packages/shop/ShopSaveFiles.h"

#include "packages/shop/DataReader.h"
#include "packages/shop/ShopRuntimeData.h"
#include "platform/log/Log.h"

#include <string>
#include <unordered_set>

namespace Korvan::Shop {
namespace {

// Reads every element of `fileName`'s list as a Record; `keyOf` gives the id only the first
// record may hold.
template <class Record, class Key>
ShopSaveFiles::Read<Record> ReadRecords(const char* fileName, const char* listName, Key keyOf) {
  // The list's source tells where the data came from; anything other than the main file makes the
  // read unclean from the start, even if every record in it turns out whole.
  const DataReader::ReadList list = DataReader::ReadJsonListFromFile(fileName, listName);
  ShopSaveFiles::Read<Record> read;
  read.clean = list.source == platform::SaveFile::Source::MAIN;
  std::unordered_set<int> keys;
  // Log lines count records from 1, so the element at index 0 is reported as record 1.
  for (std::size_t i = 0; i < list.elements.size(); ++i) {
    std::vector<std::string> problems;
    const std::optional<Record> record = Record::FromJson(list.elements[i], problems);
    for (const std::string& problem : problems) {
      platform::Log::Warning("Shop file '{}', record {}: {}{}", fileName, i + 1, problem,
                             record ? "; that field keeps its default" : "; the record is skipped");
    }
    // A record can have problems and still be kept with defaults in the bad fields. The file then
    // no longer matches what is in memory, so the read is unclean either way.
    if (!problems.empty()) read.clean = false;
    if (!record) continue;
    // Only a record that could be read claims its id. If a broken record for id 7 is skipped, a
    // later whole one for id 7 is still kept.
    if (!keys.insert(keyOf(*record)).second) {
      platform::Log::Warning("Shop file '{}', record {}: {} is already saved above; this one is skipped",
                             fileName, i + 1, keyOf(*record));
      read.clean = false;
      continue;
    }
    read.records.push_back(*record);
  }
  return read;
}

template <class Record>
std::vector<nlohmann::ordered_json> ToJsonList(const std::vector<Record>& records) {
  std::vector<nlohmann::ordered_json> list;
  list.reserve(records.size());
  for (const Record& record : records) list.push_back(record.ToJson());
  return list;
}

}  // namespace

ShopSaveFiles::Read<ItemProgress> ShopSaveFiles::ReadItemProgress() {
  return ReadRecords<ItemProgress>(ShopRuntimeData::ItemFileName, c_ItemListName,
                                   [](const ItemProgress& record) { return record.configId; });
}

ShopSaveFiles::Read<PreSelectedItemData> ShopSaveFiles::ReadPreSelections() {
  return ReadRecords<PreSelectedItemData>(
      ShopRuntimeData::PreSelectedItemFileName, c_PreSelectionListName,
      [](const PreSelectedItemData& record) { return record.pageId; });
}

bool ShopSaveFiles::Save(const ShopRuntimeData& model) {
  // Purchases first: of the two files they are the one a player misses.
  const bool items = DataReader::WriteJsonListToFile(ToJsonList(model.ProgressToSave()),
                                                     c_ItemListName, ShopRuntimeData::ItemFileName);
  // Both results are taken before they are combined, so a failed first write does not keep the
  // second file from being written.
  const bool preSelections = DataReader::WriteJsonListToFile(
      ToJsonList(model.PreSelectionsToSave()), c_PreSelectionListName,
      ShopRuntimeData::PreSelectedItemFileName);
  return items && preSelections;
}

bool ShopSaveFiles::Differs(const ShopRuntimeData& model, const Read<ItemProgress>& items,
                            const Read<PreSelectedItemData>& preSelections) {
  // The clean flags come first, which spares building the lists when the files need rewriting
  // anyway. The vectors compare in order: records for ids 3, 1 differ from a model that would
  // write 1, 3.
  return !items.clean || !preSelections.clean || model.ProgressToSave() != items.records ||
         model.PreSelectionsToSave() != preSelections.records;
}

}  // namespace Korvan::Shop
