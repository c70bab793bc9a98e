/// @file The capsule of rigid and spring links.
#include "structure/links/LinkCollider.h"

#include "platform/physics/colliders/EdgeCollider2D.h"
#include "platform/physics/colliders/PhysicsMaterial2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/links/Link.h"
#include "structure/nodes/Ball.h"

namespace LinkCollider {

namespace {
// Fits an edge collider, rounded into a capsule, between the two balls of a link. Create reuses or
// adds the collider and gives it placeholder points one unit apart; Place then works out the real
// ends and can be repeated as the balls move. Place reads the edge radius that Create set, so
// Create comes first.
constexpr float c_Clearance = 1.1f;
}

platform::EdgeCollider2D* Create(Link& link, float lineWidth,
                                 const std::shared_ptr<platform::PhysicsMaterial2D>& material) {
  platform::EdgeCollider2D* collider = link.GetComponent<platform::EdgeCollider2D>();
  if (collider == nullptr) collider = link.gameObject().AddComponent<platform::EdgeCollider2D>();
  const glm::vec2 reset[] = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  collider->SetPoints(reset);
  collider->SetOffset({0.0f, 0.0f});
  collider->SetEdgeRadius(lineWidth * 0.5f);
  collider->SetSharedMaterial(material);
  return collider;
}

void Place(Link& link, platform::EdgeCollider2D* collider, float firstRadius, float secondRadius,
           std::array<glm::vec2, 2>& points) {
  const Ball* first = link.FirstBall();
  const Ball* second = link.SecondBall();
  if (first == nullptr || second == nullptr) return;
  const glm::vec3 a = first->transform().position();
  const glm::vec3 b = second->transform().position();
  const glm::vec3 middle = (a + b) * 0.5f;
  platform::Transform& own = link.transform();
  // Must precede the InverseTransformPoint calls below, or the local ends would be relative to the
  // old position. This move happens even without a collider.
  own.SetPosition(middle);
  if (collider == nullptr) return;
  const float edge = collider->edgeRadius();
  // Example: balls at x = 0 and x = 4, radius 0.5, edge radius 0.1. Each end lies 0.6 * 1.1 = 0.66
  // from its centre, so the capsule runs from 0.66 to 3.34.
  const glm::vec3 start = a + LinkUnit(middle - a) * ((firstRadius + edge) * c_Clearance);
  const glm::vec3 end = b + LinkUnit(middle - b) * ((secondRadius + edge) * c_Clearance);
  const glm::vec3 localStart = own.InverseTransformPoint(start);
  const glm::vec3 localEnd = own.InverseTransformPoint(end);
  points = {glm::vec2(localStart), glm::vec2(localEnd)};
  // An unmoved capsule keeps its shape (a rebuild would cost Box2D a fixture).
  const std::vector<glm::vec2>& current = collider->points();
  if (current.size() != 2 || current[0] != points[0] || current[1] != points[1]) {
    collider->SetPoints(points);
  }
}

}  // namespace LinkCollider
