/// @file CrowdCharacter: a worker of the level's crowd.
#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

/// One worker, made by the level manager from its worker templates near the level's start. What
/// a worker does now is stand where it was made, as part of the level's count; walking onto the
/// structure and up to the goal comes with the crowd. A checkpoint revive hides it (FakeKill);
/// a lethal spread kills it (Kill), which removes it.
class CrowdCharacter : public platform::Component {
 public:
  /// Seconds a killed worker stays before it is removed.
  static constexpr float c_DeathDuration = 0.5f;

  void DescribeFields(platform::FieldList& fields) override;

  /// Hidden, as dead, until the crowd brings it back.
  void FakeKill();
  /// Dies: hidden at once and removed shortly after; a second call does nothing.
  void Kill();
  bool IsDead() const { return m_Dead; }

  /// Index in the level's crowd, in spawn order.
  int m_CharIndex = 0;
  /// Where it was made.
  glm::vec2 m_StartPos{0.0f};
  /// It has reached the goal and walks to its spot there.
  bool m_ReachedExit = false;

 private:
  void SetVisible(bool visible);
  bool m_Dead = false;
  bool m_Dying = false;
};
