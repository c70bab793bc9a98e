/// @file Darkness: the mask camera follows the main camera; the pass darkens outside the lights.
#include "core/zoning/Darkness.h"

#include "platform/log/Log.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderFields.h"
#include "platform/render/components/ScreenPass.h"
#include "platform/render/material/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

// Darkens the screen outside the lights by running a second camera beside the main one. Awake
// splits the layers between the two cameras and hands the material and the mask camera to the
// ScreenPass; after that, SyncMask copies the main camera's view and the colours in each late
// update while the effect is on. The on/off state is static, so OnEnable applies whatever was set
// before this instance existed.
REGISTER_COMPONENT(Darkness);

void Darkness::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_MaskCam", m_MaskCam);
  fields.Add("m_Shader", m_Shader);
  fields.Add("m_DarkColor", m_DarkColor);
  fields.Add("m_EdgeColor", m_EdgeColor);
  fields.Add("m_MainCam", m_MainCam);
}

int Darkness::LightLayer() {
  const int named = platform::LayerMask::NameToLayer(c_LightLayer);
  return named >= 0 ? named : c_DefaultLightLayer;
}

void Darkness::Awake() {
  m_Mat = std::make_shared<platform::Material>(m_Shader);
  m_Pass = GetComponent<platform::ScreenPass>();
  if (!m_Pass) m_Pass = gameObject().AddComponent<platform::ScreenPass>();
  m_Pass->m_Material = m_Mat;
  m_Pass->m_MaskCamera = m_MaskCam;
  // A camera set in the fields wins; the parents are searched only when there is none.
  if (!m_MainCam) m_MainCam = gameObject().GetComponentInParent<platform::Camera>();
  if (!m_MaskCam) {
    platform::Log::Error("{} [Darkness]: no mask camera; dark levels show without their lights", gameObject().GetName());
  }
  // The lights exist for the mask only.
  const unsigned light = 1u << LightLayer();
  // With layer 12 the bit is 4096: cleared here, and the only bit set on the mask camera below.
  // The unsigned casts keep the bit work well defined even for layer 31.
  if (platform::Camera* main = m_MainCam.Get()) main->m_CullingMask = static_cast<int>(static_cast<unsigned>(main->m_CullingMask) & ~light);
  if (platform::Camera* mask = m_MaskCam.Get()) {
    mask->m_CullingMask = static_cast<int>(light);
    mask->m_ClearFlags = platform::CameraClearFlags::SOLID_COLOR;
    // Zero alpha marks the pixels no light covers, which is where the pass lays the dark colour.
    mask->m_BackgroundColor = platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void Darkness::OnEnable() { Apply(s_Enabled); }

void Darkness::OnDestroySpecific() {
  if (platform::Camera* mask = m_MaskCam.Get()) mask->SetEnabled(false);
}

void Darkness::SetEnabled(bool enabled) {
  s_Enabled = enabled;
  if (Darkness* darkness = Instance()) darkness->Apply(enabled);
}

void Darkness::Apply(bool enabled) {
  if (platform::ScreenPass* pass = m_Pass.Get()) pass->SetEnabled(enabled);
  if (platform::Camera* mask = m_MaskCam.Get()) mask->SetEnabled(enabled);
  // Syncing at once keeps the effect from starting on an old view.
  if (enabled) SyncMask();
}

void Darkness::LateUpdate() {
  if (s_Enabled) SyncMask();
}

void Darkness::SyncMask() {
  const glm::ivec2 screen = platform::Camera::ScreenSize();
  // This is width over height: 1080 by 1920 gives 0.5625, the value also used when the screen has
  // no height to divide by.
  m_HeightToWidth = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.5625f;
  platform::Camera* mask = m_MaskCam.Get();
  if (const platform::Camera* main = m_MainCam.Get(); main != nullptr && mask != nullptr) {
    mask->m_Orthographic = main->m_Orthographic;
    mask->m_OrthographicSize = main->m_OrthographicSize;
    mask->m_FieldOfView = main->m_FieldOfView;
    mask->m_NearClipPlane = main->m_NearClipPlane;
    mask->m_FarClipPlane = main->m_FarClipPlane;
    mask->transform().SetPosition(main->transform().position());
    mask->transform().SetRotation(main->transform().rotation());
  }
  if (mask != nullptr) {
    // The mask has the screen's shape, so its picture lies exactly over the screen.
    mask->m_TargetTextureSize = glm::max(glm::vec2(screen) * c_MaskScale, glm::vec2(1.0f));
  }
  if (m_Mat == nullptr) return;
  // Written on each sync, so a change to m_Shader or the colours shows without rebuilding the
  // material.
  m_Mat->SetShader(m_Shader);
  m_Mat->SetFloat("_HeightToWidth", m_HeightToWidth);
  m_Mat->SetColor("_DarkColor", m_DarkColor);
  m_Mat->SetColor("_RangeColor", m_EdgeColor);
  // "_Mask" is the mask camera's picture, bound by the pass itself once it exists this frame.
}
