/// @file FabricTailor: start-up, the frame step, the app's lifecycle.
#include "packages/pattern/FabricTailor.h"

#include "packages/data/DataStore.h"
#include "packages/events/TimeManager.h"
#include "packages/pattern/FabricFacade.h"
#include "packages/pattern/FabricPatchKinds.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

#include <vector>

namespace Korvan::Pattern {

namespace {
// Starts, drives and ends the fabric. Awake begins the session and the data load; when the load
// reports back, Initialize attaches the patches, marks start-up as done and runs the waiting
// callbacks. The start-up state is shared by all tailors, so views can subscribe without having
// one at hand.
struct StartUp {
  bool isInit = false;
  std::vector<std::function<void()>> onInitFinished;
};

StartUp& Shared() {
  static StartUp state;
  return state;
}
}  // namespace

bool FabricTailor::IsInit() { return Shared().isInit; }

void FabricTailor::SubscribeOnInitFinishedEvent(std::function<void()> onInitFinished) {
  if (!onInitFinished) return;
  if (Shared().isInit) {
    onInitFinished();
    return;
  }
  Shared().onInitFinished.push_back(std::move(onInitFinished));
}

void FabricTailor::Awake() {
  platform::SceneManager::DontDestroyOnLoad(gameObject());
  Events::TimeManager::StartSession();
  // The load may finish after the tailor is gone; the Ref then yields null and start-up is
  // skipped.
  Data::DataStore::Initialize([self = platform::Ref<FabricTailor>(this)] {
    if (FabricTailor* tailor = self.Get()) tailor->Initialize();
  });
}

void FabricTailor::Initialize() {
  for (std::shared_ptr<FabricPatch>& patch : FabricPatchKinds::MakeAll()) FabricFacade::AttachPatch(std::move(patch));
  m_Disposed = false;
  StartUp& shared = Shared();
  // Set before the callbacks run, so one that subscribes another is served at once instead of
  // adding to a list that has already been taken.
  shared.isInit = true;
  // Focus changes before this point were only stored, so the fabric gets the latest value here.
  FabricFacade::OnApplicationFocus(m_HasFocus);
  // Walking a local list keeps the loop valid even if a callback leads to the shared state being
  // reset.
  std::vector<std::function<void()>> callbacks = std::move(shared.onInitFinished);
  shared.onInitFinished.clear();
  for (const auto& callback : callbacks) callback();
}

void FabricTailor::LateUpdate() {
  // Timers advance even while start-up is still pending; the fabric does not.
  Events::TimeManager::Tick(platform::Time::unscaledDeltaTime);
  if (IsInit() && !m_Disposed) FabricFacade::Update();
}

void FabricTailor::OnApplicationFocus(bool hasFocus) {
  m_HasFocus = hasFocus;
  if (IsInit() && !m_Disposed) FabricFacade::OnApplicationFocus(hasFocus);
}

void FabricTailor::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    Events::TimeManager::OnPause();
    Data::DataStore::Write(Data::c_ForceWrite);
  } else {
    Events::TimeManager::OnResume();
  }
}

void FabricTailor::OnApplicationQuit() {
  if (m_Disposed) return;
  Shutdown();
  m_Disposed = true;
}

void FabricTailor::OnDestroy() {
  if (!m_Disposed) Shutdown();
}

void FabricTailor::Shutdown() {
  Data::DataStore::Dispose();
  FabricFacade::Dispose();
  // IsInit turns false again, and callbacks still waiting are dropped without being run.
  Shared() = StartUp{};
}

void FabricTailor::Reset() { Shared() = StartUp{}; }

}  // namespace Korvan::Pattern
