/// @file The upgrades' data asset types, registered by name for their files.
#pragma once

/// Registers the incremental framework's assets (IncrementalData, DMIncrementalData,
/// CurrencyData) and the game's IncrementalDataConfig. Safe to call more than once.
void RegisterIncrementalAssetTypes();
