/// @file View: the base of the packages' screens: binding, waiting for view models, fading.
#pragma once

#include "packages/pattern/ViewModelWaiter.h"
#include "packages/pattern/Visibility.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

#include <memory>
#include <vector>

namespace Korvan::Events {
class Timer;
}

namespace Korvan::Pattern {

class FabricRetailer;
class ViewModel;

/// A package screen (not the game's View<T>). On its first frame it waits for the fabric's
/// start-up and binds itself; it then waits for the view models it asks for
/// (OnInitialization → WaitViewModel) and shows them (OnViewModelsReady). SetVisibility fades
/// its Alpha over `fadingDuration` on a timer of the time service (real time, a tick every
/// 0.1 s); the object is active exactly while the view is not Hidden. Disposing (also when
/// destroyed) unbinds it and ends every subscription it holds.
class View : public platform::Component {
 public:
  float fadingDuration = 1.0f;

  virtual Visibility GetVisibility() const { return m_Visibility; }
  /// Binding: makes the fade timer, OnInitialization, the initial visibility, and
  /// OnViewModelsReady at once when nothing is awaited.
  virtual void Initialize(FabricRetailer& retailer);
  /// DisposeManaged then DisposeUnmanaged, once; unbinds from the fabric.
  virtual void Dispose();
  virtual float GetAlpha() const { return m_Alpha; }
  virtual void SetAlpha(float alpha) { m_Alpha = alpha; }
  /// Fades in (true) or out; see the file comment.
  virtual void SetVisibility(bool show);

  bool IsDisposed() const { return m_Disposed; }
  bool IsInitialized() const { return m_Initialized; }
  int AwaitedViewModelCount() const { return m_Waiter.Count(); }
  const FadeInfo& GetFadeInfo() const { return m_FadeInfo; }
  bool IsFading() const;

  platform::Signal<Visibility> visibilityChanged;

  void Start() override;
  void OnDestroy() override;
  void DescribeFields(platform::FieldList& fields) override;

 protected:
  virtual void OnInitialization(FabricRetailer& retailer) = 0;
  /// Every view model the registry adds while one this view waits for is missing.
  virtual void OnViewModelAdded(FabricRetailer& retailer, ViewModel& viewModel) {
    (void)retailer;
    (void)viewModel;
  }
  virtual void OnViewModelsReady() = 0;
  virtual void DisposeManaged() = 0;
  /// Drops the fade timer.
  virtual void DisposeUnmanaged();

  /// From OnInitialization: `slot` takes the view model of exact class V now or when added.
  template <class V>
  void WaitViewModel(V*& slot) {
    m_Waiter.Wait(typeid(V), [&slot](ViewModel& found) { slot = static_cast<V*>(&found); });
  }
  /// Keeps a subscription for as long as the view is not disposed.
  void Keep(platform::SignalToken token) { m_Subscriptions.push_back(std::move(token)); }

  /// The visibility applied at initialisation (Hidden unless a subclass sets another first).
  Visibility m_Visibility = Visibility::Hidden;

 private:
  void FadeTo(bool isFadeIn);
  void SetVisibilityState(Visibility visibility);
  void OnTimerTick();
  void OnTimerStopped();

  ViewModelWaiter m_Waiter;
  std::shared_ptr<Events::Timer> m_Timer;
  std::vector<platform::SignalToken> m_TimerSubscriptions;
  std::vector<platform::SignalToken> m_Subscriptions;
  FadeInfo m_FadeInfo;
  float m_Alpha = 1.0f;
  bool m_Initialized = false;
  bool m_Disposed = false;
  bool m_BindRequested = false;
};

}  // namespace Korvan::Pattern
