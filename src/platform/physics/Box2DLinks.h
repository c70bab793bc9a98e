/// @file Conversions between the engine's types and Box2D's, and the wrapper objects kept in
/// Box2D's user data.
#pragma once

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <cstdint>

namespace platform {

class RigidBody2D;
class Collider2D;
class Joint2D;

inline b2Vec2 ToB2(glm::vec2 v) {
  return {v.x, v.y};
}
inline glm::vec2 ToGlm(const b2Vec2& v) {
  return {v.x, v.y};
}

inline constexpr float c_DegToRad = 0.017453292519943295f;
inline constexpr float c_RadToDeg = 57.29577951308232f;

// Every b2Body of a RigidBody2D points back at it; static hosts of body-less colliders hold 0.
// Every fixture points at its Collider2D; every joint at its Joint2D (constraint joints: 0).
// (Box2D 2.4 offers user data only through non-const accessors; reading it changes nothing.)
inline RigidBody2D* BodyOf(const b2Body* body) {
  return reinterpret_cast<RigidBody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Joint2D* JointOf(const b2Joint* joint) {
  return reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(joint)->GetUserData().pointer);
}
inline std::uintptr_t LinkOf(const void* object) {
  return reinterpret_cast<std::uintptr_t>(object);
}

// A collider's fixtures carry its layer and creation order in their filter, so queries and the
// contact filter read them from the fixture they already hold instead of reaching for the
// collider (a cache miss per candidate). The world decides contacts itself (WorldListener), so
// Box2D never reads these bits: groupIndex holds the layer, categoryBits and maskBits the low
// and high halves of the order, saturated at c_OrderSaturated (ids that large compare by the
// collider's own id).
inline constexpr std::uint32_t c_OrderSaturated = 0xFFFFFFFFu;

inline b2Filter FixtureFilter(int layer, std::uint64_t order) {
  const std::uint32_t kept = order < c_OrderSaturated ? static_cast<std::uint32_t>(order)
                                                      : c_OrderSaturated;
  b2Filter filter;
  filter.groupIndex = static_cast<int16>(layer);
  filter.categoryBits = static_cast<uint16>(kept & 0xFFFFu);
  filter.maskBits = static_cast<uint16>(kept >> 16);
  return filter;
}
inline int FixtureLayer(const b2Fixture& fixture) {
  return fixture.GetFilterData().groupIndex;
}
inline std::uint32_t FixtureOrder(const b2Fixture& fixture) {
  const b2Filter& filter = fixture.GetFilterData();
  return static_cast<std::uint32_t>(filter.categoryBits) |
         (static_cast<std::uint32_t>(filter.maskBits) << 16);
}

}  // namespace platform
