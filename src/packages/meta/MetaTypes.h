/// @file Registers the meta-game packages' data asset types, components, patches and module
/// kinds, so their files load by name and the tailor attaches every patch.
#pragma once

namespace Korvan::Meta {

/// Safe to call more than once; call before making the FabricTailor.
void RegisterMetaTypes();

}  // namespace Korvan::Meta
