/// @file RandomCollectible: a reward that gives one of its candidates, drawn in advance.
#pragma once

#include "packages/meta/collectibles/Collectible.h"

#include <vector>

namespace Korvan::Meta::Collectibles {

/// Candidates by collectible id.
class RandomCollectibleConfig : public CollectibleConfig {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  std::unique_ptr<Collectible> CreateCollectible(std::shared_ptr<const CollectibleConfig> self,
                                                 std::shared_ptr<CollectibleProgress> progress) const override;

  std::vector<int> candidateIds;
};

/// Draws its next pick among the candidates that can be given now (its own random stream)
/// and keeps it in its progress, so the offer shown is the one paid, across restarts. The
/// pick is drawn again once it was collected, or when it can no longer be given. Collecting
/// pays the pick (a soft claim of it).
class RandomCollectible : public Collectible {
 public:
  using Collectible::Collectible;

  bool IsRandom() const override { return true; }
  Collectible* NextPick() override;
  DisplayInfo Display() const override;
  void Link(const Lookup& lookup) override;
  /// Draws a new pick now (none when no candidate can be given).
  Collectible* Redraw();

  const std::vector<Collectible*>& Candidates() const { return m_Candidates; }

 protected:
  bool CanGive(int delta) const override;
  bool Give(int delta) override;
  /// The weight of the candidate at `configIndex` in the configured list (1 for every one
  /// here).
  virtual int WeightOf(std::size_t configIndex) const {
    (void)configIndex;
    return 1;
  }

 private:
  Collectible* SavedPick() const;

  std::vector<Collectible*> m_Candidates;
  /// Where each candidate stands in the configured list: a missing id leaves a gap, and the
  /// weights after it stay with their own candidates.
  std::vector<std::size_t> m_ConfigIndex;
};

}  // namespace Korvan::Meta::Collectibles
