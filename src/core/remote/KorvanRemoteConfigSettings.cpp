/*
 * Fills the settings from a JSON record and then brings unusable numbers back to defaults.
 * ReadRemote runs both steps in that order, so callers see checked values; the upper limit of the
 * configuration index is left to a later call that knows the count.
 */
#include "core/remote/KorvanRemoteConfigSettings.h"

#include "core/remote/RemoteValueCheck.h"
#include "platform/scene/FieldList.h"

namespace RemoteSettings {

// These names are the keys looked up in the remote record, so renaming one stops its remote value
// from arriving.
void KorvanRemoteConfigSettings::DescribeFields(platform::FieldList& fields) {
  fields.Add("FSAfterMinigame", FSAfterMinigame);
  fields.Add("FSOnVictoryNextButton", FSOnVictoryNextButton);
  fields.Add("FSOnCheckpoint", FSOnCheckpoint);
  fields.Add("FSBeforeEndMinigame", FSBeforeEndMinigame);
  fields.Add("FSTutorial", FSTutorial);
  fields.Add("levelCountBeforeFS", levelCountBeforeFS);
  fields.Add("targetFramerate", targetFramerate);
  fields.Add("scaleEnding", scaleEnding);
  fields.Add("BonusLevel", BonusLevel);
  fields.Add("GPE", GPE);
  fields.Add("Leaderboard", Leaderboard);
  fields.Add("FeverMode", FeverMode);
  fields.Add("RVAtStart", RVAtStart);
  fields.Add("PowerUpsInChunks", PowerUpsInChunks);
  fields.Add("IncrementalConfigIndex", IncrementalConfigIndex);
  fields.Add("ExoticLevels", ExoticLevels);
  fields.Add("Sounds", Sounds);
  fields.Add("FeverOnButton", FeverOnButton);
  fields.Add("SkinShop", SkinShop);
}

void KorvanRemoteConfigSettings::ReadRemote(const nlohmann::json& record) {
  platform::FieldContext context;
  context.where = "remote configuration KorvanRemoteConfigSettings";
  platform::FieldList::FromJson(*this, record, context);
  Sanitize();
}

void KorvanRemoteConfigSettings::Sanitize() {
  // The last two arguments are the lowest accepted value and the replacement: a rate of 0 becomes
  // 60, not 1.
  KeepAtLeast(c_RecordName, "targetFramerate", targetFramerate, 1, 60);
  // -1 is a window of no level at all: interstitials from level 0 on.
  KeepAtLeast(c_RecordName, "levelCountBeforeFS", levelCountBeforeFS, -1, 0);
  KeepAtLeast(c_RecordName, "IncrementalConfigIndex", IncrementalConfigIndex, 0, 0);
}

// Sanitize only rules out negative indexes, because the number of configurations is known only to
// the caller.
int KorvanRemoteConfigSettings::IncrementalConfigIndexWithin(int configCount) const {
  return IndexWithin(c_RecordName, "IncrementalConfigIndex", IncrementalConfigIndex, configCount, 0);
}

}  // namespace RemoteSettings
