/// @file ViewModel readiness and disposal.
#include "packages/pattern/ViewModel.h"

namespace Korvan::Pattern {

// Runs a view model's readiness and disposal. Initialize withdraws readiness first, so a subclass
// that completes inside InitializeViewModel raises the change to ready again.
void ViewModel::Initialize() {
  SetReady(false);
  m_Disposed = false;
  InitializeViewModel();
}

void ViewModel::Dispose() {
  if (m_Disposed) return;
  m_Disposed = true;
  DisposeManaged();
  DisposeUnmanaged();
}

void ViewModel::SetReady(bool isReady) {
  if (m_IsReady == isReady) return;
  m_IsReady = isReady;
  m_ReadyStateChanged.Invoke(*this, isReady);
}

}  // namespace Korvan::Pattern
