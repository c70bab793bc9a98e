/// @file CollectibleViewModel: every collectible the packages know, built from the data store.
#pragma once

#include "packages/meta/collectibles/Collectible.h"
#include "packages/pattern/ViewModel.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvan::Meta::Collectibles {

/// Builds one collectible per stored collectible configuration (except those another
/// service builds), links composites and random kinds to their members, and is ready at once.
class CollectibleViewModel : public Pattern::ViewModel {
 public:
  /// The collectible whose configuration id is `id`, or null.
  Collectible* GetCollectible(int id) const;
  const std::vector<std::unique_ptr<Collectible>>& GetAllCollectibles() const { return m_Collectibles; }
  /// Finds collectibles for composites the view model did not build itself.
  Collectible::Lookup Lookup() const;

  /// A reward had to be replaced by its fallback and the fallback is missing too.
  void ReportFallbackMissing(const std::string& target, int amount);
  /// (what could not be paid, amount).
  platform::Signal<const std::string&, int> fallbackMissing;

 protected:
  void InitializeViewModel() override;
  void DisposeManaged() override;

 private:
  std::vector<std::unique_ptr<Collectible>> m_Collectibles;
};

}  // namespace Korvan::Meta::Collectibles
