/// @file GravityModifier: the stack of modifiers and the base gravity under it.
#include "elements/hazards/GravityModifier.h"

#include "platform/physics/Physics2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace {

struct GravityStack {
  std::vector<platform::Ref<GravityModifier>> modifiers;
  glm::vec2 base{0.0f};
};

GravityStack& Stack() {
  static GravityStack stack;
  return stack;
}

/// The newest live modifier's gravity, else the base; dead entries are dropped on the way.
void ApplyTop() {
  GravityStack& stack = Stack();
  std::erase_if(stack.modifiers, [](const platform::Ref<GravityModifier>& entry) { return !entry; });
  platform::Physics2D* world = platform::Physics2D::Active();
  if (world == nullptr) return;
  world->SetGravity(stack.modifiers.empty() ? stack.base : stack.modifiers.back()->gravity);
}

}  // namespace

void GravityModifier::DescribeFields(platform::FieldList& fields) { fields.Add("gravity", gravity); }

int GravityModifier::ActiveCount() {
  const GravityStack& stack = Stack();
  return static_cast<int>(std::count_if(stack.modifiers.begin(), stack.modifiers.end(),
                                        [](const platform::Ref<GravityModifier>& entry) { return !!entry; }));
}

void GravityModifier::Start() {
  platform::Physics2D* world = platform::Physics2D::Active();
  if (world == nullptr) return;
  GravityStack& stack = Stack();
  std::erase_if(stack.modifiers, [](const platform::Ref<GravityModifier>& entry) { return !entry; });
  m_BaseGravity = world->gravity();
  if (stack.modifiers.empty()) stack.base = m_BaseGravity;
  stack.modifiers.emplace_back(this);
  m_Pushed = true;
  ApplyTop();
}

void GravityModifier::OnDestroy() {
  if (!m_Pushed) return;
  m_Pushed = false;
  GravityStack& stack = Stack();
  // Ref reads empty from the Destroy call on, so this entry is already dead: drop it by pointer.
  std::erase_if(stack.modifiers, [this](const platform::Ref<GravityModifier>& entry) {
    return !entry || entry.Get() == this;
  });
  ApplyTop();
}
