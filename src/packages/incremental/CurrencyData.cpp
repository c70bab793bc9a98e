/*
 * Reads the starting coin balance from a data asset and makes sure there is always one to use.
 * Load looks the asset up by the name ResourceName cuts from the authored path, and OnValidate
 * keeps the amount from being negative.
 */
#include "packages/incremental/CurrencyData.h"

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <string_view>

namespace IncrementalFramework {

void CurrencyData::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_BaseAmount", m_BaseAmount);
}

void CurrencyData::OnValidate() {
  if (m_BaseAmount >= 0) return;
  platform::Log::Warning("{}: field 'm_BaseAmount' is {}; a new player starts with 0 coins", GetPath(),
                         m_BaseAmount);
  m_BaseAmount = 0;
}

std::string CurrencyData::ResourceName() {
  std::string_view path = c_ResourceFilePath;
  // Folders go first, so a dot in a folder name cannot be mistaken for the start of the extension.
  if (const std::size_t slash = path.find_last_of('/'); slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
  }
  if (const std::size_t dot = path.find_last_of('.'); dot != std::string_view::npos) {
    path = path.substr(0, dot);
  }
  return std::string(path);
}

// Never returns null: when the asset does not load, the caller gets a new object holding the
// default 100 coins.
std::shared_ptr<CurrencyData> CurrencyData::Load() {
  if (std::shared_ptr<CurrencyData> loaded = platform::Resources::Load<CurrencyData>(ResourceName())) {
    return loaded;
  }
  auto defaults = std::make_shared<CurrencyData>();
  platform::Log::Warning("The currency asset '{}' did not load; a new player starts with {} coins",
                         ResourceName(), defaults->m_BaseAmount);
  return defaults;
}

}  // namespace IncrementalFramework
