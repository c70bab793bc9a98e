/// @file PhysicalButton: the slide and spring joints and the switching travel.
#include "elements/buttons/PhysicalButton.h"

#include "platform/log/Log.h"
#include "platform/physics/body/RigidBody2D.h"
#include "platform/physics/joints/SliderJoint2D.h"
#include "platform/physics/joints/SpringJoint2D.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

void PhysicalButton::DescribeFields(platform::FieldList& fields) {
  MecanismButton::DescribeFields(fields);
  fields.Add("m_ButtonBase", m_ButtonBase);
  fields.Add("m_ButtonMaxPos", m_ButtonMaxPos);
  fields.Add("m_ButtonSpringFrequency", m_ButtonSpringFrequency);
  fields.Add("m_ButtonSpringDamping", m_ButtonSpringDamping);
  fields.Add("m_PressedPosition", m_PressedPosition);
  fields.Add("m_Angle", m_Angle);
}

void PhysicalButton::OnCreate() {
  // Runs first because it sets m_Pressed, which SetSpring reads below.
  MecanismButton::OnCreate();
  m_Tr = &transform();
  platform::RigidBody2D* base = m_ButtonBase.Get();
  if (base == nullptr) {
    platform::Log::Error("PhysicalButton '{}': no base body to slide on; it only switches when told",
                         gameObject().GetName());
    // m_BaseTr stays empty, so FixedUpdate returns early and the cap's position never switches the
    // button.
    return;
  }
  m_BaseTr = &base->transform();
  const glm::vec2 basePos(base->transform().position());
  const glm::vec2 ownPos(transform().position());
  // The cap's authored distance is its released position, so this must be measured before a
  // pressed start moves the cap.
  m_CurrentDistance = glm::length(ownPos - basePos);
  m_Limits.m_UpperTranslation = m_CurrentDistance;
  // The lower limit is the distance at full press. A cap 1.0 from its base with m_ButtonMaxPos 0.6
  // travels within [0.6, 1.0].
  m_Limits.m_LowerTranslation = m_ButtonMaxPos;
  if (m_ButtonMaxPos > m_CurrentDistance || m_ButtonMaxPos < 0.0f) {
    const float held = std::clamp(m_ButtonMaxPos, 0.0f, m_CurrentDistance);
    platform::Log::Warning("PhysicalButton '{}': full press at {} lies outside its travel [0, {}]; held to {}",
                           gameObject().GetName(), m_ButtonMaxPos, m_CurrentDistance, held);
    m_Limits.m_LowerTranslation = held;
  }
  // The slide runs from the base through the cap, so its translation is the cap's distance.
  float axis = m_Angle;
  // An infinite m_Angle means the axis follows the cap's own rotation. fmod keeps the sign, hence
  // the added 360: -90 becomes 270 and the axis 360. An unturned cap gets 90, straight up.
  if (std::isinf(axis)) {
    float local = std::fmod(transform().localRotationZ(), 360.0f);
    if (local < 0.0f) local += 360.0f;
    axis = local + 90.0f;
  }
  // In the cap's own space.
  axis -= transform().rotationZ();
  auto* slider = gameObject().AddComponent<platform::SliderJoint2D>();
  slider->SetAutoConfigureConnectedAnchor(false);
  slider->SetConnectedBody(base);
  // The base's origin, the same point m_CurrentDistance is measured from, so the limits and the
  // slide's translation agree.
  slider->SetConnectedAnchor(glm::vec2(0.0f));
  slider->SetAngle(axis);
  slider->SetUseLimits(true);
  slider->SetLimits(m_Limits);
  m_Slider = slider;
  auto* spring = gameObject().AddComponent<platform::SpringJoint2D>();
  spring->SetAutoConfigureConnectedAnchor(false);
  spring->SetConnectedBody(base);
  spring->SetConnectedAnchor(glm::vec2(0.0f));
  spring->SetDampingRatio(m_ButtonSpringDamping);
  m_Spring = spring;
  SetSpring();
  // Moves the cap to full press so that the first physics step does not read it as released. With
  // the base at (0, 0), the cap at (0, 1) and a lower limit of 0.6, it goes to (0, 0.6). A cap
  // lying on its base has no direction, so up is used.
  if (m_StartPressed) {
    const glm::vec2 direction = m_CurrentDistance > 0.0f ? (ownPos - basePos) / m_CurrentDistance : glm::vec2(0, 1);
    const glm::vec2 pressed = basePos + m_Limits.m_LowerTranslation * direction;
    transform().SetPosition(glm::vec3(pressed, transform().position().z));
  }
}

void PhysicalButton::SetSpring() {
  platform::SpringJoint2D* spring = m_Spring.Get();
  if (spring == nullptr) return;
  // An unlocked spring aims at the released distance even while pressed, which is what pushes the
  // cap back. A locked one aims at the end that matches its state.
  const float distance = m_Locked ? (m_Pressed ? m_Limits.m_LowerTranslation : m_Limits.m_UpperTranslation)
                                  : m_Limits.m_UpperTranslation;
  const float frequency = m_Locked ? 0.0f : m_ButtonSpringFrequency;
  // Written only when they change: a joint remade every step would lose its warm start.
  if (spring->distance() != distance || spring->autoConfigureDistance()) spring->SetDistance(distance);
  if (spring->frequency() != frequency) spring->SetFrequency(frequency);
}

void PhysicalButton::FixedUpdate() {
  const platform::Transform* base = m_BaseTr.Get();
  if (base == nullptr) return;
  const float span = m_Limits.m_UpperTranslation - m_Limits.m_LowerTranslation;
  m_CurrentDistance = glm::length(glm::vec2(transform().position()) - glm::vec2(base->position()));
  // 0 is released and 1 is fully pressed: with limits [0.6, 1.0], a distance of 0.7 gives 1 - 0.1
  // / 0.4 = 0.75. A travel of zero length reads as 0, which avoids dividing by zero.
  m_Position = span > 0.0f ? 1.0f - std::clamp((m_CurrentDistance - m_Limits.m_LowerTranslation) / span, 0.0f, 1.0f)
                           : 0.0f;
  // Exactly on the threshold counts as released. A locked button refuses both calls, so its state
  // holds wherever the cap is.
  if (m_Pressed && m_Position <= m_PressedPosition) {
    Release();
  } else if (!m_Pressed && m_Position > m_PressedPosition) {
    Press();
  }
  // Comes after the switch, so a lock set by this step's press or release reaches the spring in
  // the same step.
  SetSpring();
}
