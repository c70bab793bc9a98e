/// @file Where new particles start and which way they fly.
#pragma once

#include "platform/render/particles/ParticleRandom.h"
#include "platform/scene/FieldTraits.h"

#include <glm/vec2.hpp>

#include <utility>

namespace platform {

/// In the emitter's xy plane, +y up: POINT flies out in every direction from the centre; CIRCLE
/// starts anywhere inside m_Radius and flies away from the centre; CONE starts on a base of
/// m_Radius across x and flies up within m_ConeAngle of +y; BOX_EDGE starts along an edge of
/// m_EdgeLength across x and flies straight up.
enum class EmissionShapeType { POINT, CIRCLE, CONE, BOX_EDGE };

template <>
struct EnumNames<EmissionShapeType> {
  static constexpr std::pair<EmissionShapeType, const char*> c_Values[] = {
      {EmissionShapeType::POINT, "Point"},
      {EmissionShapeType::CIRCLE, "Circle"},
      {EmissionShapeType::CONE, "Cone"},
      {EmissionShapeType::BOX_EDGE, "BoxEdge"}};
};

/// The shape's settings.
struct EmissionShape {
  EmissionShapeType type = EmissionShapeType::CONE;
  float radius = 0.0f;
  /// Half the cone's opening, in degrees.
  float coneAngle = 25.0f;
  float edgeLength = 1.0f;
};

/// A start place and a unit direction, in the emitter's space.
struct EmissionStart {
  glm::vec2 position{0.0f};
  glm::vec2 direction{0.0f, 1.0f};
};

/// Draws one start from `random` (a fixed number of draws per shape, so runs repeat exactly).
EmissionStart SampleEmission(const EmissionShape& shape, ParticleRandom& random);

}  // namespace platform
