/// @file CollectiblePatch contents.
#include "packages/meta/collectibles/CollectiblePatch.h"

#include "packages/meta/collectibles/CollectibleFxService.h"
#include "packages/meta/collectibles/CollectibleViewModel.h"

namespace Korvan::Meta::Collectibles {

// Creates a new view model and a new effect service on each call and adds them as shared pointers.
void CollectiblePatch::FillCollections() {
  Add(std::make_shared<CollectibleViewModel>());
  Add(std::make_shared<CollectibleFxService>());
}

}  // namespace Korvan::Meta::Collectibles
