/// @file HeightMarker: moving the line, its label and the marks it leaves.
#include "core/markers/HeightMarker.h"

#include "core/markers/WorldLabel.h"
#include "core/phases/LevelStatus.h"
#include "core/singletons/InterfaceRef.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

REGISTER_COMPONENT(HeightMarker);

void HeightMarker::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_HeightText", m_HeightText);
  fields.Add("m_MarkTemplate", m_MarkTemplate);
}

// The marks stand at the scene's top level and not under the marker, so they have to be destroyed
// along with it here.
void HeightMarker::OnDestroy() { ResetCheckpoints(); }

float HeightMarker::Height() const { return transform().position().y; }

// The position and the label are independent: displayHeight is not derived from height. Without a
// label the marker still moves and DisplayHeight still answers.
void HeightMarker::SetHeight(float height, int displayHeight) {
  glm::vec3 position = transform().position();
  position.y = height;
  transform().SetPosition(position);
  m_DisplayHeight = displayHeight;
  if (WorldLabel* label = m_HeightText.Get()) label->SetText(fmt::format("{}m", displayHeight));
}

void HeightMarker::SetWorldHeight(float height, int displayedHeight) {
  const InterfaceRef<LevelStatus> level = FindInterface<LevelStatus>();
  // When no LevelStatus is found the start is 0 and this acts just like SetHeight.
  const float start = level ? static_cast<float>(level->GetStartingLevelHeight()) : 0.0f;
  SetHeight(height - start, displayedHeight);
}

void HeightMarker::MarkCheckpoint() {
  // Without a template, reaching a checkpoint leaves nothing behind.
  if (!m_MarkTemplate) return;
  // At the scene's top level: the marker moves on to the next checkpoint, the mark stays.
  if (platform::SceneObject* mark = platform::Instantiate(*m_MarkTemplate.Get(), transform().position(),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
    m_Marks.emplace_back(mark);
  }
}

void HeightMarker::ResetCheckpoints() {
  for (const platform::Ref<platform::SceneObject>& mark : m_Marks) {
    // A mark may already be gone by now; its reference then gives null and is skipped.
    if (platform::SceneObject* object = mark.Get()) platform::Destroy(*object);
  }
  // Dropping the references lets the next checkpoints start from an empty list, and makes a second
  // call harmless.
  m_Marks.clear();
}
