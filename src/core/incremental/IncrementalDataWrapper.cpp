/*
 * Keeps the sorted list of upgrade configurations in static state and resolves lookups against it.
 * A lookup goes from GetDataByType to GetCurrentConfig, which loads the list if needed, and then
 * to the map of the chosen configuration. The remote index is read on each call, so a changed
 * index counts from the next lookup.
 */
#include "core/incremental/IncrementalDataWrapper.h"

#include "core/remote/RemoteConfigLoader.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

void IncrementalDataWrapper::LoadIncrementalDatas() {
  std::vector<std::string> names;
  const std::filesystem::path folder = platform::Resources::Root() / c_ConfigFolder;
  std::error_code error;
  // The error_code overloads report failure through error instead of throwing. A failure part way
  // ends the loop, and the names gathered so far are still loaded.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  }
  if (error) {
    platform::Log::Error("Upgrade configurations: cannot read '{}': {}", folder.string(), error.message());
  }
  // Directory order is unspecified; sorting here, with the stable sort in SetConfigs, makes the
  // order of equal ids repeatable.
  std::sort(names.begin(), names.end());

  std::vector<std::shared_ptr<IncrementalDataConfig>> configs;
  for (const std::string& name : names) {
    // A file that does not load, or is another type, is logged by Resources.
    if (auto config = platform::Resources::Load<IncrementalDataConfig>(std::string(c_ConfigFolder) + "/" + name)) {
      configs.push_back(std::move(config));
    }
  }
  SetConfigs(std::move(configs));
  platform::Log::Info("Upgrade configurations: {} loaded", m_IncrementalDatas.size());
}

std::shared_ptr<IncrementalDataConfig> IncrementalDataWrapper::GetCurrentConfig() {
  if (!s_Loaded) LoadIncrementalDatas();
  const int count = static_cast<int>(m_IncrementalDatas.size());
  // Handled before any indexing, since front() needs at least one element. The flag keeps repeated
  // lookups from logging the same error.
  if (count == 0) {
    if (!s_HasReported) {
      platform::Log::Error("Upgrade configurations: none in '{}'; no upgrade has a record", c_ConfigFolder);
      s_HasReported = true;
    }
    return nullptr;
  }
  const RemoteSettings::KorvanRemoteConfigSettings& remote = RemoteConfigLoader::RemoteConfigSettings;
  const int index = remote.IncrementalConfigIndex;
  if (index >= 0 && index < count) return m_IncrementalDatas[static_cast<std::size_t>(index)];
  if (!s_HasReported || s_ReportedIndex != index) {
    s_HasReported = true;
    s_ReportedIndex = index;
    return m_IncrementalDatas[static_cast<std::size_t>(remote.IncrementalConfigIndexWithin(count))];
  }
  return m_IncrementalDatas.front();
}

std::shared_ptr<IncrementalFramework::IncrementalData> IncrementalDataWrapper::GetDataByType(
    EIncrementalDataType type) {
  const std::shared_ptr<IncrementalDataConfig> config = GetCurrentConfig();
  return config != nullptr ? config->GetDataByKey(type) : nullptr;
}

const std::vector<std::shared_ptr<IncrementalDataConfig>>& IncrementalDataWrapper::Configs() {
  return m_IncrementalDatas;
}

void IncrementalDataWrapper::SetConfigs(std::vector<std::shared_ptr<IncrementalDataConfig>> configs) {
  // Nulls go first because the comparison below dereferences both sides.
  std::erase(configs, nullptr);
  std::stable_sort(configs.begin(), configs.end(),
                   [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
  m_IncrementalDatas = std::move(configs);
  // Set even for an empty list, so a folder that yields nothing is not read again on each lookup.
  s_Loaded = true;
  // A new list may report its own problem once.
  s_HasReported = false;
}

void IncrementalDataWrapper::Reset() {
  m_IncrementalDatas.clear();
  s_Loaded = false;
  s_HasReported = false;
  s_ReportedIndex = -1;
}
