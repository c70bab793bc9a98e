/*
 * Uses the camera on its own object when none is assigned by Awake, and drops a background colour
 * that arrives while no camera is held.
 */
#include "ui/cameras/MainMenuCamera.h"

#include "platform/render/components/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"

REGISTER_COMPONENT(MainMenuCamera);

void MainMenuCamera::DescribeFields(platform::FieldList& fields) { fields.Add("m_Cam", m_Cam); }

void MainMenuCamera::Awake() {
  if (!m_Cam) m_Cam = GetComponent<platform::Camera>();
}

void MainMenuCamera::SetZoningBackground(platform::Color color) {
  if (platform::Camera* camera = Camera()) camera->m_BackgroundColor = color;
}
