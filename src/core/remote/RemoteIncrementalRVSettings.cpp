/*
 * Reads the rewarded-video settings from a JSON record by field name, then checks the step value
 * before anyone uses it.
 */
#include "core/remote/RemoteIncrementalRVSettings.h"

#include "core/remote/RemoteValueCheck.h"
#include "platform/scene/FieldList.h"

namespace RemoteSettings {

void RemoteIncrementalRVSettings::DescribeFields(platform::FieldList& fields) {
  fields.Add("ShowRVOnStep", ShowRVOnStep);
  fields.Add("AllowMultipleRVs", AllowMultipleRVs);
  fields.Add("RVStep", RVStep);
  fields.Add("ShowRVOnOutOfMoney", ShowRVOnOutOfMoney);
}

void RemoteIncrementalRVSettings::ReadRemote(const nlohmann::json& record) {
  platform::FieldContext context;
  context.where = "remote configuration RemoteIncrementalRVSettings";
  platform::FieldList::FromJson(*this, record, context);
  Sanitize();
}

// Only values below -1 are replaced, and by the default rather than the nearest limit: -2 becomes
// 5, while -1 and 0 pass unchanged.
void RemoteIncrementalRVSettings::Sanitize() {
  // 0 (never offer) and -1 (offer on every step) are values of their own.
  KeepAtLeast(c_RecordName, "RVStep", RVStep, -1, 5);
}

}  // namespace RemoteSettings
