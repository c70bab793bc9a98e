/// @file View: binding, fades and disposal.
#include "packages/pattern/View.h"

#include "packages/events/TimeManager.h"
#include "packages/pattern/FabricFacade.h"
#include "packages/pattern/FabricTailor.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Korvan::Pattern {

// Binds a screen to the fabric and drives its fades. Start queues one binding for the end of
// start-up; Initialize then creates the timer, lets the subclass register its waits, applies the
// first visibility and arms the waiter. After that SetVisibility starts fades through FadeTo, the
// timer's ticks move the alpha and its stop settles the final state. m_FadeInfo carries the start
// and end values between those steps.
void View::DescribeFields(platform::FieldList& fields) { fields.Add("fadingDuration", fadingDuration); }

void View::Start() {
  if (m_BindRequested || m_Disposed) return;
  m_BindRequested = true;
  // The view may be gone by the time the fabric has started.
  FabricTailor::SubscribeOnInitFinishedEvent([self = platform::Ref<View>(this)] {
    if (View* view = self.Get(); view != nullptr && !view->IsDisposed()) FabricFacade::BindView(*view);
  });
}

void View::OnDestroy() { Dispose(); }

void View::Initialize(FabricRetailer& retailer) {
  m_Disposed = false;
  m_Timer = Events::TimeManager::CreateTimer();
  m_TimerSubscriptions.clear();
  m_TimerSubscriptions.push_back(m_Timer->ticked.Subscribe([this] { OnTimerTick(); }));
  m_TimerSubscriptions.push_back(m_Timer->stopped.Subscribe([this] { OnTimerStopped(); }));
  m_Waiter.Begin(
      retailer, [this](FabricRetailer& registry, ViewModel& added) { OnViewModelAdded(registry, added); },
      [this] { OnViewModelsReady(); });
  OnInitialization(retailer);
  // Set after OnInitialization, so on a first binding a SetVisibility call made there still
  // chooses the initial state instead of starting a fade.
  m_Initialized = true;
  if (m_Visibility == Visibility::Hidden || m_Visibility == Visibility::FadingOut) {
    SetAlpha(0.0f);
    if (!IsDestroyed()) gameObject().SetActive(false);
  } else {
    SetAlpha(1.0f);
  }
  // Last, because it may run OnViewModelsReady at once, which then finds the alpha and active
  // state already applied.
  m_Waiter.Arm();
}

void View::Dispose() {
  if (m_Disposed) return;
  // Set first, so a Dispose reached again from the steps below returns at once.
  m_Disposed = true;
  m_Waiter.Clear();
  m_Subscriptions.clear();
  DisposeManaged();
  DisposeUnmanaged();
  FabricFacade::UnbindView(*this);
}

void View::DisposeUnmanaged() {
  m_TimerSubscriptions.clear();
  m_Timer.reset();
}

bool View::IsFading() const { return m_Timer != nullptr && m_Timer->IsRunning(); }

void View::SetVisibility(bool show) {
  if (!m_Initialized) {
    // Before binding there is no timer: the wish becomes the initial visibility.
    m_Visibility = show ? Visibility::Visible : Visibility::Hidden;
    return;
  }
  if (m_Disposed) return;
  if (IsFading()) {
    if (m_FadeInfo.isFadeIn == show) return;
    // For example, a fade-in reversed at alpha 0.4 first jumps to 1, and the new fade then runs
    // from 1 to 0.
    m_Timer->Stop();  // completes the running fade at once
    FadeTo(show);
    return;
  }
  if (gameObject().activeInHierarchy() == show) return;
  FadeTo(show);
}

void View::FadeTo(bool isFadeIn) {
  if (IsDestroyed() || m_Timer == nullptr) return;
  gameObject().SetActive(true);
  m_FadeInfo = FadeInfo{GetAlpha(), isFadeIn ? 1.0f : 0.0f, isFadeIn};
  SetVisibilityState(isFadeIn ? Visibility::FadingIn : Visibility::FadingOut);
  m_Timer->Start(fadingDuration);
}

void View::SetVisibilityState(Visibility visibility) {
  if (m_Visibility == visibility) return;
  m_Visibility = visibility;
  visibilityChanged.Invoke(visibility);
}

void View::OnTimerTick() {
  const float progress = std::clamp(m_Timer->ElapsedFraction(), 0.0f, 1.0f);
  // Fading in from alpha 0.2, half the duration gives 0.2 + (1 - 0.2) * 0.5 = 0.6.
  SetAlpha(m_FadeInfo.source + (m_FadeInfo.target - m_FadeInfo.source) * progress);
}

void View::OnTimerStopped() {
  SetAlpha(m_FadeInfo.target);
  SetVisibilityState(m_FadeInfo.isFadeIn ? Visibility::Visible : Visibility::Hidden);
  if (!IsDestroyed()) gameObject().SetActive(m_Visibility == Visibility::Visible);
}

}  // namespace Korvan::Pattern
