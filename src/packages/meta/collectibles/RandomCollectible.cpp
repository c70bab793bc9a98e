/// @file RandomCollectible: the kept pick and the draws.
#include "packages/meta/collectibles/RandomCollectible.h"

#include "packages/meta/collectibles/RandomStream.h"
#include "platform/log/Log.h"
#include "platform/scene/FieldList.h"

namespace Korvan::Meta::Collectibles {

// Offers one candidate at a time and remembers it by id in the progress. Link resolves the
// candidates, NextPick reuses the saved one or has Redraw choose another, and Give pays it and
// draws the next. Link has to run before the others, which work on the resolved list.
void RandomCollectibleConfig::DescribeFields(platform::FieldList& fields) {
  CollectibleConfig::DescribeFields(fields);
  fields.Add("candidateIds", candidateIds);
}

std::unique_ptr<Collectible> RandomCollectibleConfig::CreateCollectible(
    std::shared_ptr<const CollectibleConfig> self, std::shared_ptr<CollectibleProgress> progress) const {
  return std::make_unique<RandomCollectible>(std::move(self), std::move(progress));
}

void RandomCollectible::Link(const Lookup& lookup) {
  // Both lists are cleared and filled together, because entry i of one describes entry i of the
  // other.
  m_Candidates.clear();
  m_ConfigIndex.clear();
  const auto& ids = static_cast<const RandomCollectibleConfig&>(Config()).candidateIds;
  for (std::size_t slot = 0; slot < ids.size(); ++slot) {
    const int id = ids[slot];
    Collectible* candidate = lookup(id);
    if (candidate == nullptr || candidate == this) {
      platform::Log::Error("Collectibles: '{}' names candidate {}, which is no collectible; it is left out",
                           Config().GetPath(), id);
      // With ids 10, 11, 12 and 11 missing, the config indices become 0 and 2, so candidate 12
      // still gets the weight of slot 2.
      continue;
    }
    m_Candidates.push_back(candidate);
    m_ConfigIndex.push_back(slot);
  }
}

Collectible* RandomCollectible::SavedPick() const {
  for (Collectible* candidate : m_Candidates) {
    if (candidate->Id() == Progress().nextPickId) return candidate;
  }
  // Also reached when the saved id is no longer among the candidates, which makes NextPick draw
  // again.
  return nullptr;
}

Collectible* RandomCollectible::NextPick() {
  Collectible* saved = SavedPick();
  if (saved != nullptr && saved->CanCollect(1)) return saved;
  return Redraw();
}

Collectible* RandomCollectible::Redraw() {
  std::vector<int> weights(m_Candidates.size(), 0);
  for (std::size_t i = 0; i < m_Candidates.size(); ++i) {
    // Candidates that cannot be given keep weight 0, which PickWeighted passes over.
    if (m_Candidates[i]->CanCollect(1)) weights[i] = WeightOf(m_ConfigIndex[i]);
  }
  const int index = RandomStream::PickWeighted(Progress().randomState, Id(), weights);
  // Storing 0 when nothing can be drawn removes the old pick, so Display falls back to this
  // collectible's own look.
  Progress().nextPickId = index >= 0 ? m_Candidates[static_cast<std::size_t>(index)]->Id() : 0;
  return index >= 0 ? m_Candidates[static_cast<std::size_t>(index)] : nullptr;
}

DisplayInfo RandomCollectible::Display() const {
  if (const Collectible* pick = SavedPick()) return pick->Display();
  return Collectible::Display();
}

bool RandomCollectible::CanGive(int delta) const {
  if (delta <= 0) return false;
  for (std::size_t i = 0; i < m_Candidates.size(); ++i) {
    // The weight counts here as well, since a candidate with weight 0 would not be drawn.
    if (WeightOf(m_ConfigIndex[i]) > 0 && m_Candidates[i]->CanCollect(delta)) return true;
  }
  return false;
}

bool RandomCollectible::Give(int delta) {
  Collectible* pick = NextPick();
  if (pick == nullptr || !pick->CollectDelta(delta, true)) return false;
  // A refused payment returns before this, so the pick stays on offer.
  Redraw();
  return true;
}

}  // namespace Korvan::Meta::Collectibles
