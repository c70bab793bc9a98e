/// @file CrowdCharacter: hiding and killing a worker.
#include "crowd/workers/CrowdCharacter.h"

#include "platform/render/components/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

REGISTER_COMPONENT(CrowdCharacter);

void CrowdCharacter::DescribeFields(platform::FieldList&) {}

void CrowdCharacter::SetVisible(bool visible) {
  for (platform::Renderer* renderer : GetComponentsInChildren<platform::Renderer>(true)) renderer->SetEnabled(visible);
}

void CrowdCharacter::FakeKill() {
  m_Dead = true;
  SetVisible(false);
}

void CrowdCharacter::Kill() {
  if (m_Dying) return;
  m_Dying = true;
  m_Dead = true;
  SetVisible(false);
  platform::Destroy(gameObject(), c_DeathDuration);
}
