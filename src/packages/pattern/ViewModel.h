/// @file ViewModel: the state and operations of one package feature, without display.
#pragma once

#include "platform/scene/Signal.h"

#include <functional>

namespace Korvan::Pattern {

/// Base of every view model. Registered once per class in the FabricRetailer, which runs
/// Initialize; a view model is ready once its data is in place (OnInitializationComplete).
/// Services and views that wait for it follow readyStateChanged.
class ViewModel {
 public:
  ViewModel() = default;
  virtual ~ViewModel() = default;
  ViewModel(const ViewModel&) = delete;
  ViewModel& operator=(const ViewModel&) = delete;

  /// (view model, is ready); raised only when the value changes.
  [[nodiscard]] platform::SignalToken SubscribeReadyStateChanged(std::function<void(ViewModel&, bool)> callback) {
    return m_ReadyStateChanged.Subscribe(std::move(callback));
  }
  virtual bool IsReady() const { return m_IsReady; }
  /// Reports not-ready first when ready, then InitializeViewModel.
  virtual void Initialize();
  /// DisposeManaged then DisposeUnmanaged, once.
  virtual void Dispose();
  bool IsDisposed() const { return m_Disposed; }

 protected:
  virtual void InitializeViewModel() = 0;
  /// Makes the view model ready; subclasses call it once their data is in place.
  virtual void OnInitializationComplete() { SetReady(true); }
  virtual void DisposeManaged() {}
  virtual void DisposeUnmanaged() {}
  void SetReady(bool isReady);

 private:
  platform::Signal<ViewModel&, bool> m_ReadyStateChanged;
  bool m_IsReady = false;
  bool m_Disposed = false;
};

}  // namespace Korvan::Pattern
