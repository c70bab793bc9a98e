/// @file Physics2D's callbacks after the step: joint breaks, then enter, stay and exit, and the
/// exits of colliders leaving at any time.
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/joints/Joint2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <exception>

namespace platform {
namespace {

const char* HookName(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::ENTER:
      return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactPhase::STAY:
      return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactPhase::EXIT:
      break;
  }
  return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
}

void AddComponentsOf(const SceneObject& object, std::vector<Component*>& out) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) out.push_back(&object.GetComponentAt(i));
}

/// Calls `call` on every component of the collider's object, then of its body's object when
/// that is another one. As in the engine vocabulary the game is written in, disabled
/// components are called too; destroyed ones and inactive objects are not. The list is taken
/// first, so callbacks may add and remove components.
template <class Call>
void SendTo(const Collider2D& collider, const char* hook, Call call) {
  const SceneObject& object = collider.gameObject();
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  std::vector<Component*> receivers;
  AddComponentsOf(collider.gameObject(), receivers);
  const RigidBody2D* body = collider.attachedRigidbody();
  if (body != nullptr && &body->gameObject() != &collider.gameObject()) {
    AddComponentsOf(body->gameObject(), receivers);
  }
  for (Component* receiver : receivers) {
    if (receiver->IsDestroyed()) continue;
    try {
      call(*receiver);
    } catch (const std::exception& e) {
      Log::Error("{} on '{}' failed: {}", hook, receiver->gameObject().GetName(), e.what());
    } catch (...) {
      Log::Error("{} on '{}' failed", hook, receiver->gameObject().GetName());
    }
  }
}

void SendTrigger(Collider2D& receiver, Collider2D& other, ContactPhase phase) {
  SendTo(receiver, HookName(phase, true), [&](Component& component) {
    switch (phase) {
      case ContactPhase::ENTER:
        component.OnTriggerEnter2D(other);
        break;
      case ContactPhase::STAY:
        component.OnTriggerStay2D(other);
        break;
      case ContactPhase::EXIT:
        component.OnTriggerExit2D(other);
        break;
    }
  });
}

void SendCollision(Collider2D& receiver, const Collision2D& collision, ContactPhase phase) {
  SendTo(receiver, HookName(phase, false), [&](Component& component) {
    switch (phase) {
      case ContactPhase::ENTER:
        component.OnCollisionEnter2D(collision);
        break;
      case ContactPhase::STAY:
        component.OnCollisionStay2D(collision);
        break;
      case ContactPhase::EXIT:
        component.OnCollisionExit2D(collision);
        break;
    }
  });
}

}  // namespace

void Physics2D::Deliver() {
  m_Delivering = true;
  m_EnteredInDelivery = &m_Changes->entered;
  m_EnterCursor = 0;
  DeliverJointBreaks();
  DeliverPairs(m_Changes->entered, ContactPhase::ENTER);
  m_EnterCursor = m_Changes->entered.size();
  DeliverPairs(m_Changes->stayed, ContactPhase::STAY);
  DeliverPairs(m_Changes->exited, ContactPhase::EXIT);
  DeliverPendingExits();
  m_EnteredInDelivery = nullptr;
  m_Delivering = false;
  m_LeftInDelivery.clear();
}

void Physics2D::DeliverJointBreaks() {
  const std::vector<Joint2D*> broken = m_Broken;
  m_Broken.clear();
  for (Joint2D* joint : broken) {
    if (joint->IsDestroyed()) continue;
    std::vector<Component*> receivers;
    AddComponentsOf(joint->gameObject(), receivers);
    for (Component* receiver : receivers) {
      if (receiver->IsDestroyed()) continue;
      try {
        receiver->OnJointBreak2D(*joint);
      } catch (const std::exception& e) {
        Log::Error("OnJointBreak2D on '{}' failed: {}", receiver->gameObject().GetName(), e.what());
      }
    }
    if (!joint->IsDestroyed()) Destroy(*joint);
  }
}

Collider2D* Physics2D::DeliveryTarget(std::uint64_t id, ContactPhase phase) const {
  if (Collider2D* collider = FindCollider(id)) return collider;
  // A collider that left during these callbacks still hears of pairs that ended before it left.
  if (phase != ContactPhase::EXIT) return nullptr;
  const auto it = m_LeftInDelivery.find(id);
  return it != m_LeftInDelivery.end() ? it->second : nullptr;
}

void Physics2D::DeliverPairs(const std::vector<ColliderPair>& pairs, ContactPhase phase) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const ColliderPair pair = pairs[i];
    if (phase == ContactPhase::ENTER) m_EnterCursor = i + 1;
    Collider2D* low = DeliveryTarget(pair.low, phase);
    Collider2D* high = DeliveryTarget(pair.high, phase);
    if (low == nullptr || high == nullptr) continue;
    const ContactRecord* record = phase == ContactPhase::EXIT ? nullptr : m_Records.Find(pair);
    const bool trigger = record != nullptr ? record->trigger : low->isTrigger() || high->isTrigger();
    DeliverPair(*low, *high, phase, trigger, record);
  }
}

void Physics2D::DeliverPair(Collider2D& low, Collider2D& high, ContactPhase phase, bool trigger,
                            const ContactRecord* record) {
  if (trigger) {
    SendTrigger(low, high, phase);
    SendTrigger(high, low, phase);
    return;
  }
  std::vector<ContactPoint2D> towardsLow;
  std::vector<ContactPoint2D> towardsHigh;
  glm::vec2 highMinusLow(0.0f);
  if (record != nullptr) {
    // Records point from low to high; each side gets normals pointing towards itself.
    for (const ContactPoint2D& point : m_Records.PointsOf(*record)) {
      towardsHigh.push_back(point);
      ContactPoint2D flipped = point;
      flipped.normal = -point.normal;
      towardsLow.push_back(flipped);
    }
    highMinusLow = record->relativeVelocity;
  }
  const Collision2D forLow(low, high, highMinusLow, towardsLow);
  const Collision2D forHigh(high, low, -highMinusLow, towardsHigh);
  SendCollision(low, forLow, phase);
  SendCollision(high, forHigh, phase);
}

void Physics2D::ExitPairsOf(Collider2D& collider) {
  const std::uint64_t id = collider.Id();
  for (const ColliderPair& pair : m_Pairs.Forget(id)) {
    Collider2D* other = FindCollider(pair.Other(id));
    if (other == nullptr) continue;
    if (m_EnteredInDelivery != nullptr) {
      // A pair whose enter callbacks have not run yet ends silently: no exit without an enter.
      const auto& entered = *m_EnteredInDelivery;
      const auto it = std::lower_bound(entered.begin(), entered.end(), pair);
      if (it != entered.end() && *it == pair &&
          static_cast<std::size_t>(it - entered.begin()) >= m_EnterCursor) {
        continue;
      }
    }
    const PendingExit exit{&collider, other, pair.low == id,
                           collider.isTrigger() || other->isTrigger()};
    if (m_Delivering) {
      m_PendingExits.push_back(exit);
    } else {
      DeliverExit(exit);
    }
  }
}

void Physics2D::DeliverExit(const PendingExit& exit) {
  Collider2D& low = exit.leavingIsLow ? *exit.leaving : *exit.staying;
  Collider2D& high = exit.leavingIsLow ? *exit.staying : *exit.leaving;
  DeliverPair(low, high, ContactPhase::EXIT, exit.trigger, nullptr);
}

void Physics2D::DeliverPendingExits() {
  while (!m_PendingExits.empty()) {
    std::vector<PendingExit> exits;
    exits.swap(m_PendingExits);
    for (const PendingExit& exit : exits) DeliverExit(exit);
  }
}

}  // namespace platform
