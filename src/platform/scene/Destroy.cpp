#include "platform/scene/Destroy.h"

#include "platform/scene/SceneRuntime.h"

namespace platform {

void Destroy(SceneObject& object) { SceneRuntime::DestroyObject(object); }
void Destroy(Component& component) { SceneRuntime::DestroyComponent(component); }

}  // namespace platform
