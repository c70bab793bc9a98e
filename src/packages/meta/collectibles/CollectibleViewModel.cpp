/// @file CollectibleViewModel: building the collectibles.
#include "packages/meta/collectibles/CollectibleViewModel.h"

#include "packages/data/DataStore.h"
#include "platform/log/Log.h"

namespace Korvan::Meta::Collectibles {

// Builds the collectibles in two passes, creating them all and then linking them, and afterwards
// finds them by searching the list. The list owns them, so pointers held by callers or by linked
// members end when it is cleared, on disposal or a new initialization.
void CollectibleViewModel::InitializeViewModel() {
  m_Collectibles.clear();
  for (const std::shared_ptr<CollectibleConfig>& config : Data::DataStore::GetConfigs<CollectibleConfig>()) {
    std::shared_ptr<CollectibleProgress> progress = Data::DataStore::GetProgress<CollectibleProgress>(config->id);
    if (progress == nullptr) continue;
    std::unique_ptr<Collectible> collectible = config->CreateCollectible(config, progress);
    if (collectible != nullptr) m_Collectibles.push_back(std::move(collectible));
  }
  // Linking waits for the full list because a collectible may name one that is created after it.
  const Collectible::Lookup lookup = Lookup();
  for (const auto& collectible : m_Collectibles) collectible->Link(lookup);
  OnInitializationComplete();
}

void CollectibleViewModel::DisposeManaged() { m_Collectibles.clear(); }

Collectible* CollectibleViewModel::GetCollectible(int id) const {
  for (const auto& collectible : m_Collectibles) {
    if (collectible->Id() == id) return collectible.get();
  }
  return nullptr;
}

Collectible::Lookup CollectibleViewModel::Lookup() const {
  // The function captures this view model and must not outlive it; each call searches the list as
  // it then stands.
  return [this](int id) { return GetCollectible(id); };
}

void CollectibleViewModel::ReportFallbackMissing(const std::string& target, int amount) {
  platform::Log::Error("Collectibles: {} could not be paid ({}), and there is no fallback", target, amount);
  fallbackMissing.Invoke(target, amount);
}

}  // namespace Korvan::Meta::Collectibles
