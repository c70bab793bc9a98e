/// @file The upgrades' data asset and component types, registered by name.
#pragma once

/// Registers the incremental framework's assets (IncrementalData, DMIncrementalData,
/// CurrencyData) and the game's IncrementalDataConfig and IncrementalRVStepData. Safe to call
/// more than once.
void RegisterIncrementalAssetTypes();

/// Registers the framework's IncrementalButton and CurrencyDisplay and the game's
/// IncrementalButtonPercentage, IncrementalButtonHandler and older Incremental panel. Safe to
/// call more than once.
void RegisterIncrementalComponents();
