/// @file MecanismButton: drives groups of mechanisms when it is pressed and released.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/time/Routine.h"
#include "structure/fixing/PressableButton.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class SpriteRenderer;
}

class Mecanism;

/// A button of the level: pressing it applies each group's press action (at once or after the
/// group's delay), releasing it each group's release action. A locked button ignores both. It is
/// a PressableButton, so a fixing point presses it when a node is fixed there.
class MecanismButton : public platform::Component, public PressableButton {
 public:
  /// What a press or a release does to a group's mechanisms.
  enum class MecanismAction { DoNothing = 0, Activate = 1, Deactivate = 2 };

  /// Mechanisms driven alike, with their own actions and delays.
  struct MecanismTargetGroup {
    /// A label only.
    std::string m_GroupName;
    std::vector<platform::Ref<Mecanism>> m_TargetMecanisms;
    MecanismAction m_OnPress = MecanismAction::Activate;
    /// Seconds.
    float m_OnPressDelay = 0.0f;
    MecanismAction m_OnRelease = MecanismAction::Deactivate;
    float m_OnReleaseDelay = 0.0f;
    void DescribeFields(platform::FieldList& fields);
  };

  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  // --- Virtual operations, in slot order ---------------------------------------------------------
  /// The creation step: the start state.
  virtual void OnCreate();
  void Press() override;
  void Release() override;

  bool IsPressed() const override { return m_Pressed; }
  bool IsLocked() const { return m_Locked; }
  /// Presses since creation (the state dump counts pressed buttons, tests count presses).
  int PressCount() const { return m_PressCount; }

  platform::Signal<> OnPressed;
  platform::Signal<> OnReleased;

  // --- Authored --------------------------------------------------------------------------------
  std::vector<MecanismTargetGroup> m_Targets;
  bool m_StartPressed = false;
  bool m_Locked = false;
  bool m_LockOnPress = false;
  bool m_LockOnRelease = false;
  /// Tinted by state; none leaves the looks alone.
  platform::Ref<platform::SpriteRenderer> m_Renderer;
  platform::Color m_ReleasedColor{0.96f, 0.76f, 0.25f, 1.0f};
  platform::Color m_PressedColor{0.36f, 0.80f, 0.42f, 1.0f};

 protected:
  bool m_Pressed = false;
  void Tint(platform::Color color);

 private:
  void Apply(const MecanismTargetGroup& group, MecanismAction action, float delay);
  platform::Routine Delayed(std::vector<platform::Ref<Mecanism>> targets, MecanismAction action, float delay);
  static void ApplyNow(const std::vector<platform::Ref<Mecanism>>& targets, MecanismAction action);

  int m_PressCount = 0;
};

template <>
struct platform::EnumNames<MecanismButton::MecanismAction> {
  static constexpr std::pair<MecanismButton::MecanismAction, const char*> c_Values[] = {
      {MecanismButton::MecanismAction::DoNothing, "DoNothing"},
      {MecanismButton::MecanismAction::Activate, "Activate"},
      {MecanismButton::MecanismAction::Deactivate, "Deactivate"}};
};
