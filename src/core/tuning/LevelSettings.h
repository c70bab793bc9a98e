/// @file LevelSettings: the settings record of one level or level family.
#pragma once

#include "core/config/TemplateAsset.h"
#include "core/config/ZoningColor.h"
#include "platform/assets/DataAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Per-level switches and content: node supply rules, the ending minigame, the goal template,
/// the workers' looks and the zoning sets. Read by the level setup when a level is set up.
class LevelSettings : public platform::DataAsset {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  /// Called by the level setup each time a level is set up; nothing to do here.
  virtual void Initialize() {}
  /// A random zoning set of this level (a ZoningSet of the level's look), or nullptr when the
  /// level names none (the zoning keeps its default set).
  std::shared_ptr<ZoningColor> GetSpecificLevelZoningSet() const;
  /// A random worker picture name, or nothing when the level names none.
  std::optional<std::string> GetSpecificLevelCharacterSprites() const;

  /// Base coins of the bonus-level chest.
  int m_CompletionGoldReward = 100;
  /// In GAME every validated node freezes with its links 0.3 s after validation.
  bool m_FreezeNodes = false;
  /// The node supply never runs out.
  bool m_InfiniteNodes = false;
  /// Extra nodes added to the supply when GAME starts.
  int m_SupplementStartNodeCount = 0;
  /// Reaching the goal enters MINIGAME; otherwise the level ends 2 s after the goal.
  bool m_LaunchEndingMinigame = true;
  /// The goal placed when the level itself holds none.
  TemplateAsset m_GoalPrefab;
  /// The shape built at the goal (a starting-shape record); none: the level's own.
  std::shared_ptr<platform::DataAsset> m_ObjectiveShapeData;
  /// Reported with the "Bonus_" prefix, never fails by height or supply, no power-ups.
  bool isBonusLevel = false;
  /// Picture names of the workers of this level.
  std::vector<std::string> m_CrowdCharacterSprites;
  std::vector<std::shared_ptr<ZoningColor>> m_LevelZoningSet;
  /// The failure screen offers restart and revive; otherwise the next level.
  bool m_AllowRetryOnDefeat = true;
};
