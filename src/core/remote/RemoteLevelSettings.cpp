/*
 * Reads the level list choice and checks it in two stages: ReadRemote replaces a negative index,
 * while the upper bound waits for LevelsListIndexWithin, whose caller knows how many lists exist.
 */
#include "core/remote/RemoteLevelSettings.h"

#include "core/remote/RemoteValueCheck.h"
#include "platform/scene/FieldList.h"

namespace RemoteSettings {

void RemoteLevelSettings::DescribeFields(platform::FieldList& fields) {
  fields.Add("LevelsListIndex", LevelsListIndex);
}

void RemoteLevelSettings::ReadRemote(const nlohmann::json& record) {
  platform::FieldContext context;
  context.where = "remote configuration RemoteLevelSettings";
  platform::FieldList::FromJson(*this, record, context);
  Sanitize();
}

void RemoteLevelSettings::Sanitize() {
  KeepAtLeast(c_RecordName, "LevelsListIndex", LevelsListIndex, 0, c_DefaultLevelsListIndex);
}

int RemoteLevelSettings::LevelsListIndexWithin(int listCount) const {
  // An index of 7 gives 2 with four lists and 0 with two; the stored field is not changed.
  return IndexWithin(c_RecordName, "LevelsListIndex", LevelsListIndex, listCount,
                     c_DefaultLevelsListIndex);
}

}  // namespace RemoteSettings
