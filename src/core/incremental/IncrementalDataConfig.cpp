/*
 * Holds one authored list of upgrade records and answers lookups from a map built out of it.
 * OnValidate and Init treat the list alike: entries without a record do not count, and the first
 * usable entry of a kind wins.
 */
#include "core/incremental/IncrementalDataConfig.h"

#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

#include <set>

void IncrementalDataConfig::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_ID", m_ID);
  fields.Add("m_TypedIncrementalDatas", m_TypedIncrementalDatas);
}

void IncrementalDataConfig::OnValidate() {
  std::set<EIncrementalDataType> seen;
  for (const TypedIncrementalData& entry : m_TypedIncrementalDatas) {
    const auto name = platform::FieldTraits<EIncrementalDataType>::ToJson(entry.type, {}).dump();
    // An empty entry is not added to seen, so a kind whose sole entry is empty is logged twice:
    // here and as missing below.
    if (entry.data == nullptr) {
      platform::Log::Error("{}: the {} entry has no record", GetPath(), name);
    } else if (!seen.insert(entry.type).second) {
      platform::Log::Warning("{}: {} is given twice; the first entry serves it", GetPath(), name);
    }
  }
  for (const auto& [type, name] : platform::EnumNames<EIncrementalDataType>::c_Values) {
    if (!seen.contains(type)) platform::Log::Error("{}: no record for {}", GetPath(), name);
  }
}

void IncrementalDataConfig::Init() {
  m_IncrementalDatasDictionnary.clear();
  for (const TypedIncrementalData& entry : m_TypedIncrementalDatas) {
    if (entry.data == nullptr) continue;
    // try_emplace leaves an existing key alone, which is what makes the first entry win.
    m_IncrementalDatasDictionnary.try_emplace(entry.type, entry.data);
  }
  m_IsInit = true;
}

std::shared_ptr<IncrementalFramework::IncrementalData> IncrementalDataConfig::GetDataByKey(
    EIncrementalDataType type) {
  // The map is built once; a later change to the list shows up only after Init is called again.
  if (!m_IsInit) Init();
  const auto found = m_IncrementalDatasDictionnary.find(type);
  return found != m_IncrementalDatasDictionnary.end() ? found->second : nullptr;
}
