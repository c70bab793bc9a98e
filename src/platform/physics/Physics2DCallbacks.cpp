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
#include <array>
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

/// The components to call, gathered before any is called (room inside for the usual few).
class Receivers {
 public:
  void AddAll(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) Add(&object.GetComponentAt(i));
  }
  std::size_t size() const { return m_Count; }
  Component* operator[](std::size_t i) const {
    return i < m_Inline.size() ? m_Inline[i] : m_More[i - m_Inline.size()];
  }

 private:
  void Add(Component* component) {
    if (m_Count < m_Inline.size()) {
      m_Inline[m_Count] = component;
    } else {
      m_More.push_back(component);
    }
    ++m_Count;
  }

  std::array<Component*, 16> m_Inline;
  std::vector<Component*> m_More;
  std::size_t m_Count = 0;
};

/// Calls `call` on every component of the collider's object, then of its body's object when
/// that is another one. As in the engine vocabulary the game is written in, disabled
/// components are called too; destroyed ones and inactive objects are not. The list is taken
/// first, so callbacks may add and remove components.
template <class Call>
void SendTo(const Collider2D& collider, const char* hook, Call call) {
  const SceneObject& object = collider.gameObject();
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  Receivers receivers;
  receivers.AddAll(object);
  const RigidBody2D* body = collider.attachedRigidbody();
  if (body != nullptr && &body->gameObject() != &object) receivers.AddAll(body->gameObject());
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    Component* receiver = receivers[i];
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
    Receivers receivers;
    receivers.AddAll(joint->gameObject());
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Component* receiver = receivers[i];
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
  // Entered and stayed pairs are all in the (equally sorted) records: one walk finds them.
  const std::vector<ContactRecord>& records = m_Records.records();
  std::size_t next = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const ColliderPair pair = pairs[i];
    if (phase == ContactPhase::ENTER) m_EnterCursor = i + 1;
    if (phase == ContactPhase::EXIT) {
      Collider2D* low = DeliveryTarget(pair.low, phase);
      Collider2D* high = DeliveryTarget(pair.high, phase);
      if (low != nullptr && high != nullptr) {
        DeliverPair(*low, *high, phase, low->isTrigger() || high->isTrigger(), nullptr);
      }
      continue;
    }
    while (next < records.size() && records[next].pair < pair) ++next;
    if (next == records.size() || records[next].pair != pair) continue;
    const ContactRecord& record = records[next];
    // A collider that left in an earlier callback of this step has had its exits already.
    const bool lowHere = record.low->IsInWorld() && record.low->joinCount() == record.lowJoin;
    const bool highHere = record.high->IsInWorld() && record.high->joinCount() == record.highJoin;
    if (lowHere && highHere) DeliverPair(*record.low, *record.high, phase, record.trigger, &record);
  }
}

void Physics2D::DeliverPair(Collider2D& low, Collider2D& high, ContactPhase phase, bool trigger,
                            const ContactRecord* record) {
  if (trigger) {
    SendTrigger(low, high, phase);
    SendTrigger(high, low, phase);
    return;
  }
  std::vector<ContactPoint2D>& towardsLow = m_TowardsLow;
  std::vector<ContactPoint2D>& towardsHigh = m_TowardsHigh;
  towardsLow.clear();
  towardsHigh.clear();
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
    m_PendingExits.push_back(
        {&collider, other, pair.low == id, collider.isTrigger() || other->isTrigger()});
  }
  if (m_Delivering) return;  // delivered once the callbacks in progress are done
  // Delivered now; exits these callbacks cause wait their turn instead of nesting.
  m_Delivering = true;
  DeliverPendingExits();
  m_Delivering = false;
  m_LeftInDelivery.clear();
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
