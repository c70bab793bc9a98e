/// @file Small authored contents for the meta-game tests: each builder is one asset file.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace packagestest {

using AssetFile = std::pair<std::string, nlohmann::json>;

// The nested braces become a JSON object because each inner list is a pair that starts with a
// string; an entry of another shape would turn the whole value into an array.
inline AssetFile Currency(const std::string& path, int id, int unitValue, const std::string& currency = "Coin") {
  return {path, {{"type", "CurrencyCollectibleConfig"}, {"version", 1}, {"id", id}, {"currency", currency},
                 {"unitValue", unitValue}, {"sprite", "coin"}}};
}

inline AssetFile SkinReward(const std::string& path, int id) {
  // Braces around a single string give an array of one element, so tags is a list and not a plain
  // string.
  return {path, {{"type", "ShopItemCollectibleConfig"}, {"version", 1}, {"id", id}, {"tags", {"Structure"}},
                 {"category", "Structure"}, {"sprite", "node"}}};
}

// Candidates and weights are written as two separate lists without comparing their lengths, so
// pairing them up is left to the caller.
inline AssetFile Weighted(const std::string& path, int id, std::vector<int> candidates, std::vector<int> weights) {
  return {path, {{"type", "WeightedRandomCollectibleConfig"}, {"version", 1}, {"id", id},
                 {"candidateIds", std::move(candidates)}, {"weights", std::move(weights)}}};
}

inline AssetFile DailyRewardAsset(const std::string& path, std::vector<int> ids, std::vector<float> multipliers, int fallbackId) {
  // Id 100, base value 30, daily increase 30 and multiplier 2 are constants here, so changing one
  // affects the expected amounts of the tests that use this builder.
  return {path, {{"type", "DailyRewardConfig"}, {"version", 1}, {"id", 100}, {"collectiblesIds", std::move(ids)},
                 {"labels", {"Structure"}}, {"collectibleMultiplier", std::move(multipliers)}, {"baseValue", 30},
                 {"dailyIncreaseValue", 30}, {"rvMultiplier", 2}, {"fallbackId", fallbackId}}};
}

inline nlohmann::json MissionEntry(int id, const std::string& eventId, float goal, bool keepBest = false) {
  // The title comes from the id, so id 7 reads "Mission 7", and the event id doubles as the
  // description.
  return {{"id", id}, {"eventId", eventId}, {"keepBest", keepBest}, {"title", "Mission " + std::to_string(id)},
          {"description", eventId}, {"goalValue", goal}};
}

inline AssetFile Board(const std::string& path, int rewardId, int fallbackId, std::vector<nlohmann::json> missions,
                       int activeCount = 3) {
  // The board's id is always 200, so two boards in one database would share it.
  return {path, {{"type", "MissionConfig"}, {"version", 1}, {"id", 200}, {"WeightedRandomCollectibleId", rewardId},
                 {"fallbackId", fallbackId}, {"activeCount", activeCount}, {"missions", std::move(missions)}}};
}

inline AssetFile Module(const std::string& path, int id, const std::string& kind, int rvMultiplier, int rewardId,
                        std::vector<std::string> exceptionLabels = {}, int fallbackId = 0) {
  // The kind is written as plain text without a check, so a module of an unknown kind can be
  // authored too.
  return {path, {{"type", "RVModuleConfig"}, {"version", 1}, {"id", id}, {"moduleType", kind},
                 {"rvMultiplier", rvMultiplier}, {"RandomCollectibleId", rewardId},
                 {"exceptionLabels", std::move(exceptionLabels)}, {"fallbackId", fallbackId}}};
}

/// The database listing `files` in order, followed by the files themselves.
inline std::vector<AssetFile> WithDatabase(std::vector<AssetFile> files) {
  // Starts as an explicit array so that an empty file list is written as [] and not as null.
  nlohmann::json paths = nlohmann::json::array();
  for (const AssetFile& file : files) paths.push_back(file.first);
  // The paths were gathered before this insertion, so the database goes first without listing
  // itself. The list was taken by value, which leaves the caller's copy unchanged.
  files.insert(files.begin(), {"Meta/Database", {{"type", "MetaDatabase"}, {"version", 1}, {"configs", paths}}});
  return files;
}

}  // namespace packagestest
