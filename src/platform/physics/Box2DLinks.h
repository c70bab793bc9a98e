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

}  // namespace platform
