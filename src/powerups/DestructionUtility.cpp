/*
 * Finds the colliders in a circle, then passes them one by one to the single-collider overload,
 * which spares or announces and destroys. The search writes into a static buffer, so a blast
 * allocates no result list, and its slots are emptied as they are read.
 */
#include "powerups/DestructionUtility.h"

#include "crowd/goals/Goal.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "structure/links/Link.h"
#include "structure/nodes/Ball.h"

#include <span>

platform::Signal<platform::Collider2D&>& DestructionUtility::EventOnExplode() {
  static platform::Signal<platform::Collider2D&> s_Event;
  return s_Event;
}

int DestructionUtility::Explode(glm::vec3 position, float radius, platform::LayerMask layers) {
  platform::Physics2D* world = platform::Physics2D::Active();
  // The negated test turns away a NaN radius as well as zero and negative ones.
  if (world == nullptr || !(radius > 0.0f)) return 0;
  s_Colliders.fill(nullptr);
  const int found = world->OverlapCircleNonAlloc(glm::vec2(position), radius, std::span(s_Colliders), layers);
  int destroyed = 0;
  for (int i = found - 1; i >= 0; --i) {
    platform::Collider2D* collider = s_Colliders[static_cast<std::size_t>(i)];
    // Emptied before the destroy, so the static buffer keeps no pointer to a collider that is
    // gone.
    s_Colliders[static_cast<std::size_t>(i)] = nullptr;
    // Two colliders of one object: the second is already on its way out.
    if (collider == nullptr || collider->IsDestroyed() || collider->gameObject().IsDestroyed()) continue;
    if (Explode(*collider)) ++destroyed;
  }
  return destroyed;
}

bool DestructionUtility::Explode(platform::Collider2D& collider) {
  const platform::SceneObject& object = collider.gameObject();
  // Parents are searched too, so a collider on a child object of a node, link or goal is spared
  // with it.
  const bool spared = collider.isTrigger() || collider.GetComponentInParent<Ball>() != nullptr ||
                      collider.GetComponentInParent<Link>() != nullptr ||
                      collider.GetComponentInParent<Goal>() != nullptr;
  if (spared) {
    platform::Log::Warning("A blast reached '{}' (a node, link, goal or trigger on a blast layer); it stays",
                           object.GetName());
    return false;
  }
  // Listeners run before the destroy because they still read the collider, as the debris does with
  // its bounds.
  EventOnExplode().Invoke(collider);
  platform::Destroy(collider.gameObject());
  return true;
}
