/// @file Animator parameters.
#include "platform/render/components/Animator.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {

// Keeps two separate sets of names in which presence means "on", so a name that was never set
// reads as false. Setting a trigger twice before ConsumeTrigger still yields a single true,
// because a set holds each name once.
REGISTER_COMPONENT(Animator);

void Animator::SetBool(std::string_view name, bool value) {
  if (value) {
    m_Flags.emplace(name);
  } else if (const auto it = m_Flags.find(name); it != m_Flags.end()) {
    // Erasing through the iterator reuses the lookup that find made without building a
    // std::string.
    m_Flags.erase(it);
  }
}

bool Animator::GetBool(std::string_view name) const {
  return m_Flags.find(name) != m_Flags.end();
}

void Animator::SetTrigger(std::string_view name) {
  m_Triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto it = m_Triggers.find(name); it != m_Triggers.end()) m_Triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return m_Triggers.find(name) != m_Triggers.end();
}

bool Animator::ConsumeTrigger(std::string_view name) {
  const auto it = m_Triggers.find(name);
  if (it == m_Triggers.end()) return false;
  m_Triggers.erase(it);
  return true;
}

}  // namespace platform
