/// @file IncrementalDataConfig: one tuning variant of the three upgrades.
#pragma once

#include "core/incremental/TypedIncrementalData.h"
#include "platform/assets/DataAsset.h"

#include <map>
#include <memory>
#include <vector>

/// A set of upgrade records, one per kind, chosen as a whole by the remote settings. The list
/// is what is authored; the map is built from it on first use.
class IncrementalDataConfig : public platform::DataAsset {
 public:
  /// Sort key among the configurations.
  int m_ID = 0;
  std::vector<TypedIncrementalData> m_TypedIncrementalDatas;
  std::map<EIncrementalDataType, std::shared_ptr<IncrementalFramework::IncrementalData>>
      m_IncrementalDatasDictionnary;
  bool m_IsInit = false;

  int ID() const { return m_ID; }

  void DescribeFields(platform::FieldList& fields) override;
  /// Logs a kind that has no record, a kind given twice and an entry without a record.
  void OnValidate() override;

  /// Builds the map again from the list, in list order: the first entry of a kind serves it.
  void Init();
  /// The record of `type` (building the map on first use), or null when there is none.
  std::shared_ptr<IncrementalFramework::IncrementalData> GetDataByKey(EIncrementalDataType type);
};
