/// @file Outline to polygon collider.
#include "platform/render/components/ColliderOutline.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {

namespace {

// Finds the first live component whose registered name matches this one and writes the outline
// into its m_Points field as JSON, as if it had been loaded from content. Later matches on the
// same object are left alone.
constexpr const char* c_ColliderType = "PolygonCollider2D";

}  // namespace

bool HandOutlineToCollider(SceneObject& object, std::span<const glm::vec2> outline) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (component.IsDestroyed() || ComponentRegistry::NameOf(component) != c_ColliderType) continue;
    nlohmann::json points = nlohmann::json::array();
    for (const glm::vec2& p : outline) points.push_back({p.x, p.y});
    const std::string where = object.GetName() + " [" + c_ColliderType + "]";
    FieldContext context;
    context.where = where;
    FieldList::FromJson(component, nlohmann::json{{"m_Points", std::move(points)}}, context);
    // Must follow FromJson, so that the collider validates the new points rather than the old
    // ones.
    component.OnValidate();
    return true;
  }
  return false;
}

}  // namespace platform
