/// @file RVModule: a reward offer paid for with a rewarded video.
#pragma once

#include "packages/meta/collectibles/Collectible.h"
#include "packages/meta/rvmodules/RVModuleConfig.h"
#include "packages/meta/rvmodules/RVModuleState.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <string>

namespace Korvan::Meta::RVModules {

/// Offers its reward's next pick. Play (after a watched video) fixes the pick offered; one
/// watched Play pays once: the first CollectReward after it pays, any other pays nothing. A
/// reward with nothing to give offers the fallback. Payment and the store's write to disk
/// come before the state change that starts the screen's effects.
class RVModule {
 public:
  RVModule(std::shared_ptr<const RVModuleConfig> config, std::shared_ptr<RVModuleProgress> progress,
           Collectibles::Collectible* reward, Collectibles::Collectible* fallback);
  virtual ~RVModule() = default;
  RVModule(const RVModule&) = delete;
  RVModule& operator=(const RVModule&) = delete;

  /// The reward's show count and the open count grow by one; state Idle.
  virtual void Show();
  /// The reward's next pick (or the fallback) becomes the current collectible and may be paid
  /// once; state Playing.
  virtual void Play();
  virtual void Complete() { SetState(RVModuleState::Complete); }
  virtual void Bonus() { SetState(RVModuleState::Bonus); }
  virtual void Special() { SetState(RVModuleState::Special); }
  virtual void Closing() { SetState(RVModuleState::Closing); }
  virtual void Hide() { SetState(RVModuleState::Hidden); }
  /// The bonus video's result: watched pays × rvMultiplier; not watched pays × 1 and closes.
  virtual void RVCompleted(bool completed);
  /// Drops every subscriber.
  virtual void Dispose();

  /// The next pick shares no tag with exceptionLabels.
  bool CanBeMultiplied() const;
  /// After a watched Play: the current collectible multiplier − 1 times when it can be
  /// multiplied, then the reward itself once (the fallback directly); returns the units
  /// paid. 0 without a watched Play, or once it was paid.
  int CollectReward(int multiplier);

  const std::string& Type() const { return m_Config->type; }
  const RVModuleConfig& Config() const { return *m_Config; }
  Collectibles::Collectible* RandomCollectible() const { return m_Reward; }
  Collectibles::Collectible* CurrentCollectible() const { return m_Current; }
  RVModuleState State() const { return m_State; }
  int ModuleOpenCount() const { return m_Progress->moduleOpenCount; }
  /// A watched Play waits to be paid and a bonus video would multiply it.
  bool IsRvModuleBonusAvailable() const;

  platform::Signal<RVModuleState> stateChanged;

 protected:
  void SetState(RVModuleState state);
  /// The reward's next pick, or the fallback when it has none.
  Collectibles::Collectible* Offer() const;

 private:
  std::shared_ptr<const RVModuleConfig> m_Config;
  std::shared_ptr<RVModuleProgress> m_Progress;
  Collectibles::Collectible* m_Reward;
  Collectibles::Collectible* m_Fallback;
  Collectibles::Collectible* m_Current = nullptr;
  RVModuleState m_State = RVModuleState::Hidden;
  bool m_Payable = false;
};

}  // namespace Korvan::Meta::RVModules
