/// @file CollectiblePatch: the collectibles' view model and their effect service.
#pragma once

#include "packages/pattern/FabricPatch.h"

namespace Korvan::Meta::Collectibles {

/// Registers the CollectibleViewModel and the CollectibleFxService.
class CollectiblePatch : public Pattern::FabricPatch {
 protected:
  void FillCollections() override;
};

}  // namespace Korvan::Meta::Collectibles
