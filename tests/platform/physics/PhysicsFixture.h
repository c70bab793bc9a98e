/// @file A fresh physics world per test, helpers to build small worlds, and a component that
/// records the physics callbacks it gets.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/BoxCollider2D.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/physics/contacts/Collision2D.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

/// Every callback as "<label>.<Hook>(<other object>)", in the order they came.
inline std::vector<std::string>& Heard() {
  static std::vector<std::string> s_Heard;
  return s_Heard;
}

/// Records each physics callback; the last collision is kept for its details.
class CallbackLog : public Component {
 public:
  CallbackLog() = default;
  explicit CallbackLog(std::string label) : m_Label(std::move(label)) {}

  void OnCollisionEnter2D(const Collision2D& c) override { Hit("CollisionEnter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Hit("CollisionStay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Hit("CollisionExit", c); }
  void OnTriggerEnter2D(Collider2D& other) override { Hit("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Hit("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Hit("TriggerExit", other); }
  void OnJointBreak2D(Joint2D& joint) override {
    Heard().push_back(m_Label + ".JointBreak(" + joint.gameObject().GetName() + ")");
  }

  std::string m_Label;
  std::vector<ContactPoint2D> m_LastContacts;
  glm::vec2 m_LastRelativeVelocity{0.0f};

 private:
  void Hit(const std::string& hook, const Collision2D& collision) {
    m_LastContacts.assign(collision.contacts().begin(), collision.contacts().end());
    m_LastRelativeVelocity = collision.relativeVelocity();
    Heard().push_back(m_Label + "." + hook + "(" + collision.gameObject().GetName() + ")");
  }
  void Hit(const std::string& hook, Collider2D& other) {
    Heard().push_back(m_Label + "." + hook + "(" + other.gameObject().GetName() + ")");
  }
};

/// Each test gets reset engine globals, built-in layer names and a fresh world with the default
/// gravity; Step runs fixed steps the way the engine does.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float c_Dt = 0.02f;

  void SetUp() override {
    Engine::ResetGlobals();
    LayerMask::ResetLayerNames();
    Heard().clear();
    m_World = std::make_unique<Physics2D>();
  }

  void TearDown() override {
    Engine::ResetGlobals();  // objects leave while the world still exists
    m_World.reset();
    LayerMask::ResetLayerNames();
    Heard().clear();
  }

  /// One fixed step as the engine runs it, then the end of the frame.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      SceneManager::RunStarts();
      SceneManager::RunFixedUpdate();
      m_World->FixedStep(c_Dt);
      SceneManager::FlushDestroyed();
    }
  }

  static SceneObject& Make(const std::string& name, glm::vec2 position,
                           Transform* parent = nullptr) {
    SceneObject* object = SceneManager::CreateObject(name, parent);
    object->transform().SetPosition({position.x, position.y, 0.0f});
    return *object;
  }

  static RigidBody2D& Body(SceneObject& object, RigidbodyType2D type = RigidbodyType2D::DYNAMIC) {
    RigidBody2D* body = object.AddComponent<RigidBody2D>();
    body->SetBodyType(type);
    return *body;
  }

  static CircleCollider2D& Circle(SceneObject& object, float radius, bool trigger = false) {
    CircleCollider2D* circle = object.AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(trigger);
    return *circle;
  }

  static BoxCollider2D& Box(SceneObject& object, glm::vec2 size, bool trigger = false) {
    BoxCollider2D* box = object.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return *box;
  }

  /// A static floor of width 20 whose top is at y = 0.
  static SceneObject& Ground() {
    SceneObject& ground = Make("Ground", {0.0f, -0.5f});
    Box(ground, {20.0f, 1.0f});
    return ground;
  }

  static CallbackLog& Listen(SceneObject& object, const std::string& label) {
    return *object.AddComponent<CallbackLog>(label);
  }

  /// The callbacks heard since the last call, then forgotten.
  static std::vector<std::string> TakeHeard() {
    std::vector<std::string> heard;
    heard.swap(Heard());
    return heard;
  }

  std::unique_ptr<Physics2D> m_World;
};

using Lines = std::vector<std::string>;

}  // namespace platform::testing
