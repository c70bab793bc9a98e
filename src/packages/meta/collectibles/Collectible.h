/// @file Collectible: something the player can be given: coins, an item, a draw among rewards.
#pragma once

#include "packages/meta/collectibles/CollectibleConfig.h"
#include "packages/meta/collectibles/CollectibleProgress.h"
#include "platform/scene/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvan::Meta::Collectibles {

/// How a collectible shows: a picture name and a tint.
struct DisplayInfo {
  std::string sprite;
  platform::Color color = platform::Color::White();
};

/// A collectible at run time: its configuration, the player's progress on it, and how it
/// pays. Collecting pays first and counts after, so nothing that could not be paid is ever
/// counted as collected. Random kinds give one of their candidates (their next pick).
class Collectible {
 public:
  using Lookup = std::function<Collectible*(int id)>;

  Collectible(std::shared_ptr<const CollectibleConfig> config, std::shared_ptr<CollectibleProgress> progress);
  virtual ~Collectible() = default;
  Collectible(const Collectible&) = delete;
  Collectible& operator=(const Collectible&) = delete;

  int Id() const { return m_Config->id; }
  const CollectibleConfig& Config() const { return *m_Config; }
  CollectibleProgress& Progress() const { return *m_Progress; }
  double Amount() const { return m_Progress->amount; }
  const std::vector<Shop::Label>& Tags() const { return m_Config->tags; }
  /// Has a tag in common with `labels`.
  bool ShareTags(const std::vector<Shop::Label>& labels) const;
  virtual DisplayInfo Display() const;

  /// `delta` more may be collected (under the maximum) and can be paid now.
  virtual bool CanCollect(int delta) const;
  /// Pays `delta` and counts it (change notification). A hard claim asks CanCollect first; a
  /// soft one skips the maximum but still pays only what can be paid. False when nothing was
  /// paid.
  virtual bool CollectDelta(int delta, bool isSoftCollect);

  /// Random kinds choose among candidates; their next pick is what a claim gives now.
  virtual bool IsRandom() const { return false; }
  /// What collecting this gives now: itself for a plain kind; the drawn candidate (or null
  /// when none can be given) for a random one.
  virtual Collectible* NextPick() { return this; }
  /// One more offer shown.
  void IncreaseShowCount();
  int ShowCount() const { return m_Progress->showCount; }

  /// After every collectible exists: take the members named by id.
  virtual void Link(const Lookup& lookup) { (void)lookup; }

  platform::Signal<Collectible&> changed;

 protected:
  /// Whether `delta` units can be paid now.
  virtual bool CanGive(int delta) const { return delta > 0; }
  /// Pays `delta` units; false when it could not.
  virtual bool Give(int delta) = 0;

 private:
  std::shared_ptr<const CollectibleConfig> m_Config;
  std::shared_ptr<CollectibleProgress> m_Progress;
};

}  // namespace Korvan::Meta::Collectibles
