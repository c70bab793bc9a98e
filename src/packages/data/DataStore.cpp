/// @file DataStore: loading the database and the records, and writing them back.
#include "packages/data/DataStore.h"

#include "packages/data/Database.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/persist/Prefs.h"

#include <nlohmann/json.hpp>

namespace Korvan::Data {

namespace {

// Loads the configurations the database lists, pairs each with the player's saved record, and
// writes the records back to the preferences. Initialize fills the static entry list once and then
// runs the waiting callbacks; the finders search that list. Write stores each record under the key
// from KeyOf, the same key it was read from. Dispose saves and then resets both statics, after
// which Initialize can load again.
struct StoreState {
  bool initialized = false;
  std::vector<std::function<void()>> onInitialized;
};

StoreState& State() {
  static StoreState state;
  return state;
}

void ReadRecord(Progress& progress, const std::string& key) {
  if (!platform::Prefs::HasKey(key)) return;
  const std::string text = platform::Prefs::GetString(key);
  // The false argument turns exceptions off: damaged text gives a discarded value, which is tested
  // next.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    platform::Log::Warning("DataStore: the saved record '{}' is damaged (not JSON); it starts from "
                           "its defaults",
                           key);
    return;
  }
  progress.FromJson(json, key);
}

}  // namespace

std::vector<DataStore::Entry>& DataStore::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void DataStore::Initialize(std::function<void()> onLoaded, std::string_view databasePath) {
  StoreState& state = State();
  if (state.initialized) {
    if (onLoaded) onLoaded();
    return;
  }
  std::vector<Entry>& entries = Entries();
  entries.clear();
  const std::shared_ptr<Database> database = platform::Resources::Load<Database>(databasePath);
  if (database == nullptr) {
    platform::Log::Error("DataStore: no database at '{}'; the packages have no content", databasePath);
  } else {
    for (const std::string& path : database->configs) {
      std::shared_ptr<Config> config = platform::Resources::Load<Config>(path);
      if (config == nullptr) {
        platform::Log::Error("DataStore: the configuration '{}' did not load and is left out", path);
        continue;
      }
      // Sees only the entries added so far, so of two configurations with the same id the one
      // listed first stays.
      if (const std::shared_ptr<Config> taken = FindConfig(config->id)) {
        platform::Log::Error("DataStore: '{}' has id {}, which '{}' has already; it is left out", path,
                             config->id, taken->GetPath());
        continue;
      }
      std::shared_ptr<Progress> progress = config->CreateProgress();
      // Has to precede KeyOf, which builds the key from configId.
      progress->configId = config->id;
      const std::string key = KeyOf(*progress);
      ReadRecord(*progress, key);
      // Runs after the saved values are read, so Validate works on the loaded record and not on
      // the defaults.
      progress->SetConfig(*config);
      progress->Validate(key);
      entries.push_back({std::move(config), std::move(progress)});
    }
  }
  // Set even when the database is missing, so waiting callers still get their call. It also
  // precedes the callbacks: one that subscribes another runs it at once.
  state.initialized = true;
  if (onLoaded) onLoaded();
  // Moved into a local list first, so a callback that calls Reset does not change the list being
  // walked.
  std::vector<std::function<void()>> callbacks = std::move(state.onInitialized);
  state.onInitialized.clear();
  for (const auto& callback : callbacks) callback();
}

bool DataStore::IsInitialized() { return State().initialized; }

void DataStore::SubscribeOnInitialized(std::function<void()> callback) {
  if (!callback) return;
  if (State().initialized) {
    callback();
    return;
  }
  State().onInitialized.push_back(std::move(callback));
}

std::shared_ptr<Config> DataStore::FindConfig(int id) {
  for (const Entry& entry : Entries()) {
    if (entry.config->id == id) return entry.config;
  }
  return nullptr;
}

std::shared_ptr<Progress> DataStore::FindProgress(int configId) {
  for (const Entry& entry : Entries()) {
    if (entry.config->id == configId) return entry.progress;
  }
  return nullptr;
}

bool DataStore::Write(ParsingMasks options) {
  for (const Entry& entry : Entries()) {
    platform::Prefs::SetString(KeyOf(*entry.progress), entry.progress->ToJson().dump());
  }
  // Without the Force flag the values are only handed to SetString and the result is true; with
  // it, the result is that of Save.
  return HasFlag(options, ParsingMasks::Force) ? platform::Prefs::Save() : true;
}

void DataStore::Dispose() {
  if (State().initialized) Write(c_ForceWrite);
  Reset();
}

void DataStore::Reset() {
  Entries().clear();
  State() = StoreState{};
}

// A TypeName of Coin with configId 7 gives Meta_Coin_7; changing either part would leave records
// saved earlier unread.
std::string DataStore::KeyOf(const Progress& progress) {
  return "Meta_" + progress.TypeName() + "_" + std::to_string(progress.configId);
}

}  // namespace Korvan::Data
