/// @file GoalRecap: a row of worker icons at the goal, ticked one by one as workers arrive.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

#include <vector>

namespace platform {
class SpriteRenderer;
}

/// One icon per worker; ValidateCharacter shows a worker's icon a frame after it is called, so
/// scene events and animations may call it from inside their own frame work.
class GoalRecap : public platform::Component {
 public:
  void Awake() override;
  void DescribeFields(platform::FieldList& fields) override;

  /// Ticks worker `index` next frame; an index without an icon is logged and ignored.
  void ValidateCharacter(int index);
  bool IsValidated(int index) const;

  std::vector<platform::Ref<platform::SpriteRenderer>> m_CharacterChecklist;
  /// One entry per icon, all false at creation.
  std::vector<bool> m_Checklist;

 private:
  platform::Routine ShowNextFrame(int index);
};
