/*
 * Binds the overrides of a cohort's set to the field names used in its asset; a renamed string
 * here no longer matches data stored under the old name.
 */
#include "core/abtests/ABTestSet.h"

void ABTestSet::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_BallPrefab", m_BallPrefab);
  fields.Add("m_StructureParams", m_StructureParams);
  fields.Add("m_InputManager", m_InputManager);
  fields.Add("m_LevelManager", m_LevelManager);
  fields.Add("m_NodePickupsValue", m_NodePickupsValue);
  fields.Add("m_DarknessEveryLevel", m_DarknessEveryLevel);
  fields.Add("m_AdFrequencies", m_AdFrequencies);
  fields.Add("m_3DMode", m_3DMode);
  fields.Add("m_StarsPerLevel", m_StarsPerLevel);
}
