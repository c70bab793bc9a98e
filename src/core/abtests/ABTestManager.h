/// @file ABTestManager: picks the A/B test set of this build's cohort.
#pragma once

#include "core/abtests/ABTestSet.h"
#include "core/singletons/SingletonMB.h"

#include <memory>
#include <string>
#include <vector>

/// Chooses, at creation, the set whose cohort name matches this build's cohort (the first match),
/// else the default set, and exposes its values statically for the run.
class ABTestManager : public SingletonMB<ABTestManager> {
 public:
  /// A cohort name and its set.
  struct ABTestRef {
    std::string m_ABTest;
    std::shared_ptr<ABTestSet> m_Features;

    void DescribeFields(platform::FieldList& fields) {
      fields.Add("m_ABTest", m_ABTest);
      fields.Add("m_Features", m_Features);
    }
  };

  void DescribeFields(platform::FieldList& fields) override;
  void Awake() override;

  /// The set of the first entry named `cohort`, else `defaultSet` (which may be null).
  static std::shared_ptr<ABTestSet> SelectSet(const std::vector<ABTestRef>& sets,
                                              const std::string& cohort,
                                              std::shared_ptr<ABTestSet> defaultSet);

  // The values of the set in force; each reads inactive (zero or empty) with no set.
  static ABTestBallPrefabValue s_BallPrefab();
  static ABTestStructureValues s_StructureParams();
  static ABTestInputValue s_InputManager();
  static ABTestLevelManagerValue s_LevelManager();
  static ABTestIntValue s_NodePickupsValue();
  static ABTestIntValue s_DarknessEveryLevel();
  static ABTestIntValue s_StarsPerLevel();
  static ABTest3DValues s_3DMode();

  /// The set in force for the run; null until a manager is created (or with no sets at all).
  static inline std::shared_ptr<ABTestSet> m_CurrentTest;

  std::shared_ptr<ABTestSet> m_DefaultSet;
  std::vector<ABTestRef> m_Sets;
  /// The cohort of this build.
  std::string m_PlayerCohort;
};
