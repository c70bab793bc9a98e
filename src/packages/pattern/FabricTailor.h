/// @file FabricTailor: the scene component that starts the packages, drives them and ends them.
#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace Korvan::Pattern {

/// One per run, made with the start-up scene; its object survives scene loads. On creation it
/// starts a session of the time service and asks the data store to load; once loaded it
/// attaches one patch of every FabricPatchKinds kind and runs the callbacks waiting for the
/// end of start-up. After each frame's updates it advances the time service's timers and the
/// fabric's running services. The app counts as focused until told otherwise (a headless run
/// gets no focus events), so services run from the start.
///
/// The app forwards its lifecycle: OnApplicationFocus, OnApplicationPause (a pause writes the
/// data store to disk and ends the session's clock; a resume after 30 minutes is a new
/// session) and OnApplicationQuit. Quitting, or destroying the tailor, writes the store a
/// last time and disposes the fabric.
class FabricTailor : public platform::Component {
 public:
  /// The fabric is initialised.
  static bool IsInit();
  /// Runs `onInitFinished` at once when initialised; otherwise keeps it for the end of
  /// initialisation (callbacks run once, in subscription order).
  static void SubscribeOnInitFinishedEvent(std::function<void()> onInitFinished);

  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool isPaused);
  void OnApplicationQuit();

  bool IsDisposed() const { return m_Disposed; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  /// Forgets the shared start-up state (tests).
  static void Reset();

 private:
  void Initialize();
  void Shutdown();

  bool m_Disposed = false;
  bool m_HasFocus = true;
};

}  // namespace Korvan::Pattern
