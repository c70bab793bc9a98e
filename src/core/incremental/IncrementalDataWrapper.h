/// @file IncrementalDataWrapper: the upgrade configurations and the one in force.
#pragma once

#include "core/incremental/EIncrementalDataType.h"
#include "core/incremental/IncrementalDataConfig.h"

#include <memory>
#include <vector>

/// Every configuration under the resource folder c_ConfigFolder, sorted by m_ID; the remote
/// setting IncrementalConfigIndex picks one by its place in that list.
class IncrementalDataWrapper {
 public:
  static constexpr const char* c_ConfigFolder = "IncrementalDataConfig";

  /// Loads every configuration of c_ConfigFolder (files in name order, so equal ids keep a
  /// fixed order) and sorts them by m_ID. The game calls it once at start-up; a lookup before
  /// that loads them first.
  static void LoadIncrementalDatas();
  /// The configuration at IncrementalConfigIndex; the first one (logged once) when the index
  /// is not a place in the list; null (logged) when there is no configuration at all.
  static std::shared_ptr<IncrementalDataConfig> GetCurrentConfig();
  /// The record of `type` in the current configuration, or null.
  static std::shared_ptr<IncrementalFramework::IncrementalData> GetDataByType(EIncrementalDataType type);

  /// The loaded configurations, sorted.
  static const std::vector<std::shared_ptr<IncrementalDataConfig>>& Configs();
  /// Replaces the list (tests, tools); it is sorted by m_ID as a load would.
  static void SetConfigs(std::vector<std::shared_ptr<IncrementalDataConfig>> configs);
  /// Back to nothing loaded (tests).
  static void Reset();

  static inline std::vector<std::shared_ptr<IncrementalDataConfig>> m_IncrementalDatas;

 private:
  static inline bool s_Loaded = false;
  /// The last index reported as outside the list, so a lookup per coin does not log again.
  static inline int s_ReportedIndex = -1;
  static inline bool s_HasReported = false;
};
