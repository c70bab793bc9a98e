/// @file LevelUpgrades: the upgrade records in force, or an installed reader.
#include "level/upgrades/LevelUpgrades.h"

#include "core/incremental/IncrementalDataWrapper.h"
#include "packages/incremental/IncrementalData.h"

#include <utility>

namespace {

// Answers an upgrade reading from the first source that has one: the installed reader, else the
// record in force, else the new-player value at step 0.
LevelUpgrades::Reader& InstalledUpgradeReader() {
  static LevelUpgrades::Reader reader;
  return reader;
}

}  // namespace

void LevelUpgrades::SetReader(Reader reader) { InstalledUpgradeReader() = std::move(reader); }

UpgradeReading LevelUpgrades::Read(Kind kind) {
  if (const Reader& reader = InstalledUpgradeReader()) return reader(kind);
  // A kind other than BASE_STRUCTURE is read as income, here and in the fallback below, so a new
  // Kind needs a branch in both.
  const EIncrementalDataType type =
      kind == Kind::BASE_STRUCTURE ? EIncrementalDataType::BASE_STRUCTURE : EIncrementalDataType::INCOME;
  if (const auto record = IncrementalDataWrapper::GetDataByType(type)) {
    return {record->GetCurrentValue(), record->GetCurrentStep()};
  }
  return {kind == Kind::BASE_STRUCTURE ? c_NewPlayerBaseStructureValue : c_NewPlayerIncomeValue, 0};
}
