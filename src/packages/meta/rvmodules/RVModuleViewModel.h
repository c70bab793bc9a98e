/// @file RVModuleViewModel: the rewarded-video offers and the one that is current.
#pragma once

#include "packages/meta/rvmodules/RVModule.h"
#include "packages/pattern/ViewModel.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvan::Meta::RVModules {

/// At most one module is current. Changing it hides the one before (moduleChange reports
/// none, then the new kind); every state change of the current module is relayed
/// (stateChange), and a current module that becomes Hidden stops being current.
class RVModuleViewModel : public Pattern::ViewModel {
 public:
  /// Hands over the modules and makes the view model ready.
  void SetModules(std::vector<std::unique_ptr<RVModule>> modules);
  const std::vector<std::unique_ptr<RVModule>>& Modules() const { return m_Modules; }
  RVModule* Current() const { return m_Current; }

  /// Shows the first module of that kind; false when there is none.
  bool Show(std::string_view type);
  void Show(RVModule& module);
  void ChangeModule(RVModule& module);
  void Hide();
  /// The opening video's result: watched plays the current module (and reports what it
  /// offers through `collected`); not watched closes it.
  void Play(bool completed);
  /// Forwarded to the current module; 0 without one.
  int Collect(int multiplier);
  void Complete();
  void Bonus();
  void Special();
  void Closing();
  void ApplyRVBonuses(bool completed);

  int ModuleOpenCount() const { return m_Current != nullptr ? m_Current->ModuleOpenCount() : 0; }
  std::optional<std::string> ModuleType() const;
  RVModuleState ModuleState() const { return m_Current != nullptr ? m_Current->State() : RVModuleState::Hidden; }
  Collectibles::Collectible* RandomCollectible() const { return m_Current != nullptr ? m_Current->RandomCollectible() : nullptr; }
  bool CanBeMultiplied() const { return m_Current != nullptr && m_Current->CanBeMultiplied(); }
  bool IsRvModuleBonusAvailable() const { return m_Current != nullptr && m_Current->IsRvModuleBonusAvailable(); }

  /// The current module's kind, or none.
  platform::Signal<const std::optional<std::string>&> moduleChange;
  platform::Signal<RVModuleState> stateChange;
  platform::Signal<Collectibles::Collectible&> collected;

 protected:
  void InitializeViewModel() override {}
  void DisposeManaged() override;

 private:
  void Release();

  std::vector<std::unique_ptr<RVModule>> m_Modules;
  RVModule* m_Current = nullptr;
  platform::SignalToken m_StateToken;
};

}  // namespace Korvan::Meta::RVModules
