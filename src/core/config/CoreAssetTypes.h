/// @file The data asset types of the game's flow, registered by name for their files.
#pragma once

/// Registers GameConfig, ZoningColor, LevelSettings, BonusLevelSettings, StructureParams,
/// ABTestSet and the upgrades' records and configurations with the asset registry. Safe to call
/// more than once.
void RegisterCoreAssetTypes();
