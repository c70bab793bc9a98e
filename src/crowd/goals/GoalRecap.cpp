/// @file GoalRecap: the checklist and its delayed ticks.
#include "crowd/goals/GoalRecap.h"

#include "platform/log/Log.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldList.h"
#include "platform/time/RoutineWait.h"

// Keeps a list of ticks beside the list of icons: ValidateCharacter checks the index, and a
// routine one frame later sets the tick and shows the icon.
REGISTER_COMPONENT(GoalRecap);

// The bounds checks use this size, so m_CharacterChecklist must not shrink afterwards:
// ShowNextFrame indexes both lists unchecked.
void GoalRecap::Awake() { m_Checklist.assign(m_CharacterChecklist.size(), false); }

void GoalRecap::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_CharacterChecklist", m_CharacterChecklist);
}

void GoalRecap::ValidateCharacter(int index) {
  if (index < 0 || index >= static_cast<int>(m_Checklist.size())) {
    platform::Log::Warning("GoalRecap '{}' has no icon for worker {} (it has {})", gameObject().GetName(), index,
                           m_Checklist.size());
    return;
  }
  StartRoutine(ShowNextFrame(index));
}

// Still false right after a first ValidateCharacter call, because the tick waits for the next
// frame.
bool GoalRecap::IsValidated(int index) const {
  return index >= 0 && index < static_cast<int>(m_Checklist.size()) && m_Checklist[static_cast<std::size_t>(index)];
}

platform::Routine GoalRecap::ShowNextFrame(int index) {
  co_await platform::NextFrame();
  m_Checklist[static_cast<std::size_t>(index)] = true;
  // An empty icon slot still counts as ticked.
  if (platform::SpriteRenderer* icon = m_CharacterChecklist[static_cast<std::size_t>(index)].Get()) {
    icon->gameObject().SetActive(true);
    icon->SetEnabled(true);
  }
}
