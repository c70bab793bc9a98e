/*
 * Immediate destruction goes straight to SceneRuntime; the delayed forms schedule that same call.
 * The lambda captures a Ref instead of a pointer, so it can test whether the target still exists
 * when the delay ends.
 */
#include "platform/scene/Destroy.h"

#include "platform/scene/Ref.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/time/DelayedCalls.h"

namespace platform {

void Destroy(SceneObject& object) {
  SceneRuntime::DestroyObject(object);
}
void Destroy(Component& component) {
  SceneRuntime::DestroyComponent(component);
}

void Destroy(SceneObject& object, float delaySeconds) {
  // Bound to the object's own id, which no component's cancellation touches.
  DelayedCalls::Main().After(object.Id(), delaySeconds, [target = Ref<SceneObject>(object)] {
    if (SceneObject* alive = target.Get()) Destroy(*alive);
  });
}

void Destroy(Component& component, float delaySeconds) {
  // Keyed by the owning object's id, so cancelling calls under the component's own id leaves this
  // one pending.
  DelayedCalls::Main().After(component.gameObject().Id(), delaySeconds,
                             [target = Ref<Component>(component)] {
                               if (Component* alive = target.Get()) Destroy(*alive);
                             });
}

}  // namespace platform
