/// @file ABTestSet: one cohort's optional overrides of templates and tuning.
#pragma once

#include "core/abtests/ABTestValues.h"
#include "platform/assets/DataAsset.h"

/// The overrides of one A/B cohort; every entry is inactive unless the set switches it on.
class ABTestSet : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  ABTestBallPrefabValue m_BallPrefab;
  ABTestStructureValues m_StructureParams;
  ABTestInputValue m_InputManager;
  ABTestLevelManagerValue m_LevelManager;
  ABTestIntValue m_NodePickupsValue;
  /// Darkness every n levels.
  ABTestIntValue m_DarknessEveryLevel;
  ABTestAdFrequencyValues m_AdFrequencies;
  ABTest3DValues m_3DMode;
  ABTestIntValue m_StarsPerLevel;
};
