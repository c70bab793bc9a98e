/// @file The incremental framework's data asset and component types, registered by name.
#pragma once

namespace IncrementalFramework {

/// Registers IncrementalData, DMIncrementalData and CurrencyData with the asset registry. Safe
/// to call more than once.
void RegisterAssetTypes();
/// Registers the components IncrementalButton and CurrencyDisplay by name. Safe to call more
/// than once.
void RegisterComponents();

}  // namespace IncrementalFramework
