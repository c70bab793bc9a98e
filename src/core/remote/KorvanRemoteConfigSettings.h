/// @file KorvanRemoteConfigSettings: the switches and tuning of the remote configuration.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class FieldList;
}

namespace RemoteSettings {

/// The publisher's remote switches: interstitial placements, frame rate, feature flags. A new
/// record holds the defaults below, which are in force until the SDK answers.
struct KorvanRemoteConfigSettings {
  static constexpr const char* c_RecordName = "KorvanRemoteConfigSettings";

  /// An interstitial after a won level.
  bool FSAfterMinigame = true;
  /// An interstitial on the success screen's continue.
  bool FSOnVictoryNextButton = false;
  /// An interstitial when a checkpoint is reached, before it completes.
  bool FSOnCheckpoint = false;
  /// An interstitial before the end-of-level minigame.
  bool FSBeforeEndMinigame = false;
  /// No interstitial during the first levels (up to levelCountBeforeFS).
  bool FSTutorial = false;
  /// The last level index without interstitials while FSTutorial is on; -1: none, interstitials
  /// from level 0.
  int levelCountBeforeFS = 0;
  /// Frames per second.
  int targetFramerate = 60;
  /// Which game configuration is loaded; the landmark and leaderboard screens.
  bool scaleEnding = true;
  /// Shown and switched by the debug options only.
  bool BonusLevel = false;
  /// Checkpoints are moved onto chunk tops.
  bool GPE = true;
  bool Leaderboard = false;
  bool FeverMode = false;
  /// The start-of-level rewarded-video offer.
  bool RVAtStart = false;
  /// Power-ups placed in chunks; special power-ups.
  bool PowerUpsInChunks = false;
  /// Which upgrade configuration is used.
  int IncrementalConfigIndex = 0;
  /// The exotic-level progress bar.
  bool ExoticLevels = false;
  bool Sounds = true;
  /// Fever starts by a tap on the full gauge.
  bool FeverOnButton = false;
  /// Structure-skin offers and the shop button.
  bool SkinShop = false;

  void DescribeFields(platform::FieldList& fields);
  /// Takes the values found in `record` (others keep their defaults), then Sanitize.
  void ReadRemote(const nlohmann::json& record);
  /// Replaces values the game cannot use (a frame rate of 0 or less, negative indexes, a
  /// tutorial window ending below -1) by the defaults, logging each.
  void Sanitize();
  /// IncrementalConfigIndex as an index into `configCount` upgrade configurations.
  int IncrementalConfigIndexWithin(int configCount) const;
};

}  // namespace RemoteSettings
