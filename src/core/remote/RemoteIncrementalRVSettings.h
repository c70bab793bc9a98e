/// @file RemoteIncrementalRVSettings: when the upgrade buttons offer a rewarded video.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class FieldList;
}

namespace RemoteSettings {

/// The remote tuning of the upgrade buttons' video offers.
struct RemoteIncrementalRVSettings {
  static constexpr const char* c_RecordName = "RemoteIncrementalRVSettings";

  bool ShowRVOnStep = false;
  bool AllowMultipleRVs = true;
  /// Every how many upgrade steps a video is offered (with ShowRVOnStep); 0 never offers, -1
  /// offers on every step from 1.
  int RVStep = 5;
  bool ShowRVOnOutOfMoney = true;

  void DescribeFields(platform::FieldList& fields);
  void ReadRemote(const nlohmann::json& record);
  /// A step below -1 is replaced by the default, logged.
  void Sanitize();
};

}  // namespace RemoteSettings
