/// @file LevelUpgrades: the upgrade values a level is built with.
#pragma once

#include <functional>

/// The value and step of one upgrade as a level reads it.
struct UpgradeReading {
  float m_Value = 0.0f;
  int m_Step = 0;
};

/// What building a level reads of the coin upgrades: the base structure (how many nodes of the
/// growing starting structure are built, and how far the level is lowered for them) and the
/// income (how many workers start). They come from the upgrade configuration in force
/// (IncrementalDataWrapper); a configuration without the record builds the level as for a new
/// player: the base structure at step 0 with value 5, the income at step 0 with value 1. Tests
/// and tools may install a reader of their own.
class LevelUpgrades {
 public:
  enum class Kind { INCOME, BASE_STRUCTURE };
  using Reader = std::function<UpgradeReading(Kind)>;

  static constexpr float c_NewPlayerBaseStructureValue = 5.0f;
  static constexpr float c_NewPlayerIncomeValue = 1.0f;

  /// Installs a reader in place of the configuration's records (empty: the records again).
  static void SetReader(Reader reader);
  static UpgradeReading Read(Kind kind);
  static UpgradeReading BaseStructure() { return Read(Kind::BASE_STRUCTURE); }
  static UpgradeReading Income() { return Read(Kind::INCOME); }
};
