/// @file DataStore: the packages' configurations and the player's progress on them.
#pragma once

#include "packages/data/Config.h"
#include "packages/data/ParsingMasks.h"
#include "packages/data/Progress.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvan::Data {

/// Loads the configurations the Database lists (data assets under `assets/Meta/`) and one
/// progress record per configuration, from the preference store ("Meta_<type>_<id>", JSON
/// text) or, when none is stored, from its defaults. A damaged record (not JSON, cut short,
/// fields of the wrong type) is logged and read as far as it goes; the rest keeps its defaults.
/// Writes put every record back into the preference store, so one Prefs::Save commits a
/// claim's progress together with whatever the game wrote for it (its coins). Static; main
/// thread only.
class DataStore {
 public:
  /// Loads the database at `databasePath` (a missing one is logged and the store is empty),
  /// then runs `onLoaded` and every callback given to SubscribeOnInitialized, in order.
  /// Initialising again does nothing but run `onLoaded`.
  static void Initialize(std::function<void()> onLoaded,
                         std::string_view databasePath = "Meta/Database");
  static bool IsInitialized();
  /// Runs `callback` at once when initialised, otherwise at the end of Initialize.
  static void SubscribeOnInitialized(std::function<void()> callback);

  /// Every configuration that is a C, in database order.
  template <class C>
  static std::vector<std::shared_ptr<C>> GetConfigs();
  /// The configuration with this id, or null.
  static std::shared_ptr<Config> FindConfig(int id);
  template <class C>
  static std::shared_ptr<C> GetConfig(int id) {
    return std::dynamic_pointer_cast<C>(FindConfig(id));
  }
  /// The progress record of every configuration whose record is a P, in database order.
  template <class P>
  static std::vector<std::shared_ptr<P>> GetProgresses();
  /// The progress record of configuration `configId`, or null.
  static std::shared_ptr<Progress> FindProgress(int configId);
  template <class P>
  static std::shared_ptr<P> GetProgress(int configId) {
    return std::dynamic_pointer_cast<P>(FindProgress(configId));
  }
  /// The configuration of a record, or null.
  static std::shared_ptr<Config> ConfigOf(const Progress& progress) { return FindConfig(progress.configId); }

  /// Puts every record into the preference store; with ParsingMasks::Force also saves it to
  /// disk. False when the save failed (logged by the store; the records stay in memory).
  static bool Write(ParsingMasks options);
  /// A final forced write, then forgets everything (IsInitialized is false again).
  static void Dispose();
  /// Forgets everything without writing (tests).
  static void Reset();

  /// The preference key of a record.
  static std::string KeyOf(const Progress& progress);

 private:
  struct Entry {
    std::shared_ptr<Config> config;
    std::shared_ptr<Progress> progress;
  };
  static std::vector<Entry>& Entries();
};

template <class C>
std::vector<std::shared_ptr<C>> DataStore::GetConfigs() {
  std::vector<std::shared_ptr<C>> out;
  for (const Entry& entry : Entries()) {
    if (auto typed = std::dynamic_pointer_cast<C>(entry.config)) out.push_back(std::move(typed));
  }
  return out;
}

template <class P>
std::vector<std::shared_ptr<P>> DataStore::GetProgresses() {
  std::vector<std::shared_ptr<P>> out;
  for (const Entry& entry : Entries()) {
    if (auto typed = std::dynamic_pointer_cast<P>(entry.progress)) out.push_back(std::move(typed));
  }
  return out;
}

}  // namespace Korvan::Data
