/// @file Button: a pressable UI element with pressed and disabled tints, a press scale and onClick.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/ui/events/PointerHandlers.h"

namespace platform::ui {

class Graphic;

/// Tints its target graphic (by default the graphic on its own object, usually a rounded-box
/// Image) normal, pressed or disabled, and shrinks to m_PressedScale while held (drawing only,
/// so the touch area does not move). Changes ease over m_FadeDuration of real time, so buttons
/// answer while the game is paused. onClick fires on a tap released over it while it is
/// interactable: m_Interactable and every canvas group above allowing interaction.
class Button : public platform::Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  enum class State { NORMAL, PRESSED, DISABLED };

  bool m_Interactable = true;
  platform::Ref<Graphic> m_TargetGraphic;
  Color m_NormalColor = Color::White();
  Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float m_PressedScale = 0.95f;
  float m_FadeDuration = 0.1f;

  platform::Signal<> onClick;

  bool IsInteractable() const;
  /// What the button shows now (its target while easing there).
  State state() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void DescribeFields(platform::FieldList& fields) override;

 private:
  /// m_TargetGraphic, found on the object when it was left empty.
  Graphic* Target();
  Color TargetColor(State state) const;
  float TargetScale(State state) const;
  void Show(float t);
  void SnapToState();

  bool m_Held = false;
  bool m_Inside = false;
  State m_Shown = State::NORMAL;
  Color m_FromColor = Color::White();
  float m_FromScale = 1.0f;
  float m_Elapsed = 0.0f;
};

}  // namespace platform::ui
