/// @file FeverGauge: the fever gauge on the game screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"

namespace platform {
class SceneObject;
}
namespace platform::ui {
class Image;
}

/// A round gauge near the thumb: a ring filling clockwise with the energy, warm when full, that
/// arms the fever when tapped full (TRIGGER mode). Hidden while fever is off, outside GAME and
/// in the first level, which teaches building alone. It stands in for the nodes bar's fever
/// part until that bar is built.
class FeverGauge : public platform::Component {
 public:
  static constexpr float c_Size = 86.0f;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  /// Made on the game screen; null when there is none.
  static FeverGauge* CreateOnGameScreen();

  bool Shown() const;
  float ShownFill() const;

 private:
  void OnTap();

  platform::Ref<platform::SceneObject> m_Root;
  platform::Ref<platform::ui::Image> m_Fill;
  platform::Ref<platform::ui::Image> m_Icon;
  platform::SignalToken m_TapToken;
};
