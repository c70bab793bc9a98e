/// @file RVModuleViewModel: the current module and the relays.
#include "packages/meta/rvmodules/RVModuleViewModel.h"

namespace Korvan::Meta::RVModules {

// Owns the modules and forwards calls to the current one. ChangeModule subscribes to that module's
// state and relays it; a Hidden state drops the subscription and clears the current pointer, after
// which forwarded calls do nothing. That pointer refers into the owned list, so Release comes
// before the list is replaced or cleared.
void RVModuleViewModel::SetModules(std::vector<std::unique_ptr<RVModule>> modules) {
  Release();
  m_Modules = std::move(modules);
  OnInitializationComplete();
}

void RVModuleViewModel::DisposeManaged() {
  Release();
  for (const auto& module : m_Modules) module->Dispose();
  m_Modules.clear();
}

std::optional<std::string> RVModuleViewModel::ModuleType() const {
  if (m_Current == nullptr) return std::nullopt;
  return m_Current->Type();
}

bool RVModuleViewModel::Show(std::string_view type) {
  for (const auto& module : m_Modules) {
    if (module->Type() == type) {
      Show(*module);
      return true;
    }
  }
  return false;
}

void RVModuleViewModel::Show(RVModule& module) {
  // Made current first, so that the Idle state raised by Show is already relayed.
  ChangeModule(module);
  module.Show();
}

void RVModuleViewModel::ChangeModule(RVModule& module) {
  if (m_Current == &module) return;
  // Hidden while still subscribed, so listeners hear the old module end before the new kind is
  // announced.
  if (m_Current != nullptr) Hide();
  m_Current = &module;
  m_StateToken = module.stateChanged.Subscribe([this](RVModuleState state) {
    stateChange.Invoke(state);
    if (state == RVModuleState::Hidden) {
      Release();
      moduleChange.Invoke(std::nullopt);
    }
  });
  moduleChange.Invoke(module.Type());
}

void RVModuleViewModel::Hide() {
  if (m_Current == nullptr) return;
  RVModule* hiding = m_Current;
  hiding->Hide();
  // Usually the Hidden relay has already cleared m_Current. This covers a module that was Hidden
  // all along, such as one given to ChangeModule but never shown, for which SetState raises
  // nothing.
  if (m_Current == hiding) {
    Release();
    moduleChange.Invoke(std::nullopt);
  }
}

void RVModuleViewModel::Release() {
  m_StateToken.Reset();
  m_Current = nullptr;
}

void RVModuleViewModel::Play(bool completed) {
  if (m_Current == nullptr) return;
  if (!completed) {
    m_Current->Closing();
    return;
  }
  m_Current->Play();
  // m_Current is tested again because a listener to the Playing state may have hidden the module.
  // The signal only reports the pick; Collect pays it.
  if (m_Current != nullptr && m_Current->CurrentCollectible() != nullptr) collected.Invoke(*m_Current->CurrentCollectible());
}

int RVModuleViewModel::Collect(int multiplier) { return m_Current != nullptr ? m_Current->CollectReward(multiplier) : 0; }

void RVModuleViewModel::Complete() {
  if (m_Current != nullptr) m_Current->Complete();
}

void RVModuleViewModel::Bonus() {
  if (m_Current != nullptr) m_Current->Bonus();
}

void RVModuleViewModel::Special() {
  if (m_Current != nullptr) m_Current->Special();
}

void RVModuleViewModel::Closing() {
  if (m_Current != nullptr) m_Current->Closing();
}

void RVModuleViewModel::ApplyRVBonuses(bool completed) {
  if (m_Current != nullptr) m_Current->RVCompleted(completed);
}

}  // namespace Korvan::Meta::RVModules
