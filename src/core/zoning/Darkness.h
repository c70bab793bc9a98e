/// @file Darkness: the dark-level effect, a full-screen pass lit only where the lights are.
#pragma once

#include "core/singletons/SingletonMB.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {
class Camera;
class Material;
class ScreenPass;
}  // namespace platform

/// The full-screen effect that darkens dark levels. Its mask camera sees only the "Light" layer
/// (the soft discs the nodes carry) and draws them into a texture; the effect's ScreenPass on the
/// same object then lays m_DarkColor over the picture wherever the mask is clear and tints each
/// light's falling edge m_EdgeColor. The main camera never draws the light layer itself.
/// The level switches it when it starts (Enabled); nodes read it to pick their light look.
class Darkness : public SingletonMB<Darkness> {
 public:
  /// The layer the lights are drawn on.
  static constexpr const char* c_LightLayer = "Light";
  static constexpr int c_DefaultLightLayer = 12;
  /// The mask's pixels per screen pixel: the lights are soft, half the resolution shows no step.
  static constexpr float c_MaskScale = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroySpecific() override;
  void DescribeFields(platform::FieldList& fields) override;

  static bool Enabled() { return s_Enabled; }
  /// Switches the effect and its mask camera together (the state holds without an instance, and
  /// an instance made later follows it).
  static void SetEnabled(bool enabled);

  /// Brings the mask camera to the main camera's view and the material to this frame's values.
  void SyncMask();
  /// The layer index lights are drawn on ("Light", or 12 when no layer carries the name).
  static int LightLayer();

  platform::Ref<platform::Camera> m_MaskCam;
  /// The effect's shader by name.
  std::string m_Shader = "light-mask";
  platform::Color m_DarkColor{0.02f, 0.03f, 0.09f, 0.93f};
  platform::Color m_EdgeColor{0.95f, 0.72f, 0.35f, 0.35f};
  /// The camera whose view is darkened: the scene's main camera when left empty.
  platform::Ref<platform::Camera> m_MainCam;
  float m_HeightToWidth = 0.5625f;
  std::shared_ptr<platform::Material> m_Mat;

 private:
  void Apply(bool enabled);

  platform::Ref<platform::ScreenPass> m_Pass;
  static inline bool s_Enabled = false;
};
