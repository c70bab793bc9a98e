/// @file Landmark: a named real-world height of the configuration's landmark list.
#pragma once

#include "platform/scene/FieldList.h"

#include <string>

/// One landmark (a tower, a mountain) the player's tower can pass. Pictures are named by their
/// texture-library names. The list in the configuration is in ascending Height.
struct Landmark {
  /// Unique; forms the preference key of a reached landmark.
  std::string ID;
  /// Silhouette picture shown beside the tower.
  std::string Visual;
  /// Picture of the unlock screen.
  std::string PopUpVisual;
  /// Metres above the level's start; compared as a whole number of metres (truncated).
  float Height = 0.0f;
  /// Height in world units through the metre-to-unit curve, filled when the list is authored.
  float UnitHeight = 0.0f;
  std::string DisplayName;
  /// Coins paid the first time it is reached.
  int Reward = 0;

  void DescribeFields(platform::FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("Visual", Visual);
    fields.Add("PopUpVisual", PopUpVisual);
    fields.Add("Height", Height);
    fields.Add("UnitHeight", UnitHeight);
    fields.Add("DisplayName", DisplayName);
    fields.Add("Reward", Reward);
  }
};
