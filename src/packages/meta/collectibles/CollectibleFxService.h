/// @file CollectibleFxService: the collect effects (coins flying to the counter) and their end.
#pragma once

#include "packages/meta/collectibles/Collectible.h"
#include "packages/pattern/Service.h"
#include "platform/scene/Signal.h"

#include <vector>

namespace platform {
class Transform;
}

namespace Korvan::Meta::Collectibles {

/// Counts the collect effects running. Screens register as effect sources while shown; a
/// claim asks for its effect with Play, which the sources answer by starting effects
/// (BeginEffect, then EndEffect when each has landed). `allCollectFXCompleted` is raised when
/// the last running effect ends, and at once when a Play starts none, so whoever waits for
/// the effects never waits for nothing.
class CollectibleFxService : public Pattern::Service<> {
 public:
  int FxCount() const { return m_Running; }

  void RegisterSource(const void* source);
  void UnregisterSource(const void* source);
  bool IsSource(const void* source) const;
  std::size_t SourceCount() const { return m_Sources.size(); }

  /// Asks the sources for the effect of `amount` of `collectible` starting at `origin`.
  void Play(Collectible& collectible, int amount, platform::Transform* origin);
  void BeginEffect() { ++m_Running; }
  void EndEffect();

  /// (collectible, amount, origin): for the sources.
  platform::Signal<Collectible&, int, platform::Transform*> effectRequested;
  platform::Signal<> allCollectFXCompleted;

 protected:
  void OnInitialize(Pattern::FabricRetailer& retailer) override { (void)retailer; }
  void OnInitializationComplete() override {}
  void DisposeManaged() override;

 private:
  std::vector<const void*> m_Sources;
  int m_Running = 0;
};

}  // namespace Korvan::Meta::Collectibles
