/// @file LevelsList fields.
#include "level/progression/LevelsList.h"

#include "level/generation/ExoticLevel.h"
#include "level/generation/ProceduralLevel.h"
#include "platform/assets/AssetField.h"
#include "platform/scene/FieldList.h"

// Describes both lists under their member names. The order of entries matters: ProgressionManager
// takes the first matching setup and picks exotic levels by position.
void LevelsList::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_LevelPools", m_LevelPools);
  fields.Add("m_ExoticLevels", m_ExoticLevels);
}
