/*
 * Fits a sprite to the main camera's view in LateUpdate, reading the camera's size after the
 * frame's updates have changed it.
 */
#include "ui/cameras/ViewBackdrop.h"

#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/cameras/MainCamera.h"

REGISTER_COMPONENT(ViewBackdrop);

void ViewBackdrop::DescribeFields(platform::FieldList& fields) { fields.Add("m_Overscan", m_Overscan); }

void ViewBackdrop::Awake() {
  m_Renderer = GetComponent<platform::SpriteRenderer>();
  if (platform::Transform* parent = transform().parent()) m_Camera = parent->gameObject().GetComponent<MainCamera>();
}

void ViewBackdrop::LateUpdate() {
  // Covers a backdrop whose parent carries no MainCamera.
  if (!m_Camera) m_Camera = MainCamera::Instance();
  platform::SpriteRenderer* renderer = m_Renderer.Get();
  const MainCamera* camera = m_Camera.Get();
  if (renderer == nullptr || camera == nullptr) return;
  // The camera reports half extents, hence the doubling: a half width of 5 with an overscan of 1.1
  // gives 11.
  renderer->m_Size = {2.0f * camera->m_XSize() * m_Overscan, 2.0f * camera->m_YSize() * m_Overscan};
}
