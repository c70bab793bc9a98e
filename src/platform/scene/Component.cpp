/*
 * Gives each component an id and a handle for its lifetime, and passes enabled changes to
 * SceneRuntime and routines to the main scheduler, which groups them by the component's id.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/time/RoutineScheduler.h"

namespace platform {

Component::Component() : m_Id(NextInstanceId()), m_Handle(HandleTable::Acquire()) {}

Component::~Component() {
  // The handle may have been released before the memory goes, so the check prevents a second
  // release.
  if (HandleTable::IsAlive(m_Handle)) HandleTable::Release(m_Handle);
}

void Component::SetEnabled(bool enabled) {
  if (m_IsTransform || m_Enabled == enabled) return;
  m_Enabled = enabled;
  // A component not yet on an object, or already destroyed, only stores the flag.
  if (m_Object != nullptr && !m_Destroyed) SceneRuntime::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  const bool canRun = m_Object != nullptr && !m_Destroyed && m_Enabled &&
                      m_Object->activeInHierarchy() && SceneRuntime::IsLive(*m_Object);
  if (!canRun) {
    Log::Warning(
        "StartRoutine: a component on '{}' is disabled, inactive, destroyed or in a "
        "template; the routine is not started",
        m_Object != nullptr ? m_Object->GetName() : std::string("?"));
    return {};
  }
  // Set before Start, which runs the routine to its first wait: a StopAllRoutines called from
  // there must already see it.
  m_StartedRoutines = true;
  return RoutineScheduler::Main().Start(m_Id, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  RoutineScheduler::Main().Stop(handle);
}

void Component::StopAllRoutines() {
  if (m_StartedRoutines) RoutineScheduler::Main().StopAll(m_Id);
}

}  // namespace platform
