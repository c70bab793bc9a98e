/// @file Service: logic that prepares a feature's view models and may run every frame.
#pragma once

#include "packages/pattern/ViewModelWaiter.h"

namespace Korvan::Pattern {

class FabricRetailer;
class ViewModel;

/// `Service<>` is the base of every service; `Service<T>` is one that waits for the view model
/// T (its `viewModel`). A service is initialised by the registry, waits for the view models
/// it asks for in OnInitialize (WaitViewModel) and then completes once
/// (OnInitializationComplete). It runs its per-frame Update only while the app has focus.
template <class T = void>
class Service;

template <>
class Service<void> {
 public:
  Service() = default;
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  virtual bool IsRunning() const { return m_IsRunning; }
  /// A change calls Paused with the opposite value.
  virtual void SetRunning(bool isRunning);
  /// OnInitialize, then completes at once when nothing is awaited.
  virtual void Initialize(FabricRetailer& retailer);
  /// DisposeManaged then DisposeUnmanaged, once; every subscription ends.
  virtual void Dispose();
  /// The per-frame step, after the frame's updates, while running.
  virtual void Update() {}
  virtual void Paused(bool isPause) { (void)isPause; }

  bool IsDisposed() const { return m_Disposed; }
  int AwaitedViewModelCount() const { return m_Waiter.Count(); }

 protected:
  virtual void OnInitialize(FabricRetailer& retailer) = 0;
  /// Every view model the registry adds while one is still missing.
  virtual void OnViewModelAdded(FabricRetailer& retailer, ViewModel& viewModel) {
    (void)retailer;
    (void)viewModel;
  }
  virtual void OnInitializationComplete() = 0;
  virtual void DisposeManaged() {}
  virtual void DisposeUnmanaged() {}

  /// From OnInitialize: `slot` takes the view model of exact class V now or when it is added;
  /// the service completes once every awaited one is ready.
  template <class V>
  void WaitViewModel(V*& slot) {
    m_Waiter.Wait(typeid(V), [&slot](ViewModel& found) { slot = static_cast<V*>(&found); });
  }

 private:
  ViewModelWaiter m_Waiter;
  bool m_IsRunning = false;
  bool m_Disposed = false;
};

template <class T>
class Service : public Service<void> {
 protected:
  void OnInitialize(FabricRetailer& retailer) override {
    (void)retailer;
    WaitViewModel(viewModel);
  }
  void DisposeManaged() override { viewModel = nullptr; }

  T* viewModel = nullptr;
};

}  // namespace Korvan::Pattern
