/// @file Service lifecycle.
#include "packages/pattern/Service.h"

namespace Korvan::Pattern {

// Runs a service's life. Initialize gives the waiter its callbacks, lets OnInitialize register the
// waits and arms the waiter last, so completion cannot come before every wait is known. Dispose
// ends the waits before the subclass's clean-up hooks run.
void Service<void>::SetRunning(bool isRunning) {
  if (m_IsRunning == isRunning) return;
  m_IsRunning = isRunning;
  Paused(!isRunning);
}

void Service<void>::Initialize(FabricRetailer& retailer) {
  m_Disposed = false;
  m_Waiter.Begin(
      retailer, [this](FabricRetailer& registry, ViewModel& added) { OnViewModelAdded(registry, added); },
      [this] { OnInitializationComplete(); });
  OnInitialize(retailer);
  m_Waiter.Arm();
}

void Service<void>::Dispose() {
  if (m_Disposed) return;
  m_Disposed = true;
  m_Waiter.Clear();
  DisposeManaged();
  DisposeUnmanaged();
}

}  // namespace Korvan::Pattern
