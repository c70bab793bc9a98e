/// @file CollectibleFxService: counting effects.
#include "packages/meta/collectibles/CollectibleFxService.h"

#include <algorithm>

namespace Korvan::Meta::Collectibles {

// Ties effect requests to a completion signal through one running count. Play raises the request,
// handlers answer by calling BeginEffect, and the EndEffect that brings the count to zero raises
// completion. Source pointers are only compared, so any address can serve as the key.
void CollectibleFxService::RegisterSource(const void* source) {
  if (source != nullptr && !IsSource(source)) m_Sources.push_back(source);
}

void CollectibleFxService::UnregisterSource(const void* source) { std::erase(m_Sources, source); }

bool CollectibleFxService::IsSource(const void* source) const {
  return std::find(m_Sources.begin(), m_Sources.end(), source) != m_Sources.end();
}

void CollectibleFxService::Play(Collectible& collectible, int amount, platform::Transform* origin) {
  const int before = m_Running;
  effectRequested.Invoke(collectible, amount, origin);
  // Only effects begun during the request are seen here. If 2 were already running and none was
  // added, it stays silent, because the end of those 2 raises the signal.
  if (m_Running == before && m_Running == 0) allCollectFXCompleted.Invoke();
}

void CollectibleFxService::EndEffect() {
  // A surplus call must not take the count below zero.
  if (m_Running == 0) return;
  if (--m_Running == 0) allCollectFXCompleted.Invoke();
}

void CollectibleFxService::DisposeManaged() {
  m_Sources.clear();
  m_Running = 0;
  effectRequested.Clear();
  allCollectFXCompleted.Clear();
}

}  // namespace Korvan::Meta::Collectibles
