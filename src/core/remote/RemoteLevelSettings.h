/// @file RemoteLevelSettings: which level list the progression uses.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class FieldList;
}

namespace RemoteSettings {

/// The remote choice of level list.
struct RemoteLevelSettings {
  static constexpr const char* c_RecordName = "RemoteLevelSettings";
  static constexpr int c_DefaultLevelsListIndex = 2;

  int LevelsListIndex = c_DefaultLevelsListIndex;

  void DescribeFields(platform::FieldList& fields);
  void ReadRemote(const nlohmann::json& record);
  /// A negative list index is replaced by the default, logged.
  void Sanitize();
  /// LevelsListIndex as an index into `listCount` level lists (out of range: the default when
  /// it fits, else 0; logged).
  int LevelsListIndexWithin(int listCount) const;
};

}  // namespace RemoteSettings
