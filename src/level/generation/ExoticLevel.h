/// @file ExoticLevel: a level setup played once every few levels, between the ordinary ones.
#pragma once

#include "level/generation/ProceduralLevel.h"

#include <string>

/// An exotic level: inserted by the progression every m_ExoticLevelCycle levels, played once
/// whether it is won or lost. Its pre-built levels are chosen by the pass through the exotic
/// list, not by the level index, and it may add a scene object of its own to the level.
class ExoticLevel : public ProceduralLevel {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  bool IsExotic() const override { return true; }
  /// The progression moves on to the next exotic level; the saved level stays.
  void OnLevelEnd() override;
  void OnLevelFailed() override { OnLevelEnd(); }
  /// Adds a copy of gameObjectToAddToTheScene under the level.
  void PostGeneration(platform::Transform& parent) override;

  TemplateAsset gameObjectToAddToTheScene;
  /// Picture shown by the level progress bar for the coming exotic level.
  std::string m_LevelIcon;

 protected:
  /// The pass through the exotic list.
  int ForcedLevelIndex() const override;
};
