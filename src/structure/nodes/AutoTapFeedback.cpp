/// @file AutoTapFeedback marker.
#include "structure/nodes/AutoTapFeedback.h"

#include "platform/render/components/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

// Shows the auto-tap reach by scaling a transform and switching the object on or off, and passes
// range and build signals to an animator that Awake must have found first.
REGISTER_COMPONENT(AutoTapFeedback);

void AutoTapFeedback::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_ScaleTr", m_ScaleTr);
}

void AutoTapFeedback::Awake() {
  m_Anim = GetComponentInChildren<platform::Animator>(true);
}

void AutoTapFeedback::Show(float range) {
  // Scaled before it is switched on, so the marker does not appear at its previous size.
  if (platform::Transform* scale = m_ScaleTr.Get()) scale->SetLocalScale(glm::vec3(range));
  gameObject().SetActive(true);
}

void AutoTapFeedback::Hide() {
  gameObject().SetActive(false);
}

void AutoTapFeedback::GetInRange(bool valid) {
  if (platform::Animator* animator = m_Anim.Get()) animator->SetBool(c_InRange, valid);
}

void AutoTapFeedback::Build() {
  if (platform::Animator* animator = m_Anim.Get()) animator->SetTrigger(c_Build);
}
