/*
 * Resolves the cohort once and then serves its overrides through static getters. Awake stores the
 * chosen set in the static m_CurrentTest, and the getters read one member of it through
 * FromCurrent, so callers need no manager instance. Values read before Awake come back inactive.
 */
#include "core/abtests/ABTestManager.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace {

template <class Value, class Member>
Value FromCurrent(Member member) {
  // The member pointer picks the field and the result is a copy. With no set, an ABTestIntValue
  // comes back with m_Active false and m_Value 0, so callers can test it without a null check.
  return ABTestManager::m_CurrentTest ? (*ABTestManager::m_CurrentTest).*member : Value{};
}

}  // namespace

// Made by name from the game scene's authored manager.
REGISTER_COMPONENT(ABTestManager);

void ABTestManager::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_DefaultSet", m_DefaultSet);
  fields.Add("m_Sets", m_Sets);
  fields.Add("m_PlayerCohort", m_PlayerCohort);
}

void ABTestManager::Awake() {
  m_CurrentTest = SelectSet(m_Sets, m_PlayerCohort, m_DefaultSet);
  if (m_CurrentTest && m_CurrentTest->m_AdFrequencies) {
    platform::Log::Info("A/B set '{}' has ad frequencies; they change nothing",
                        m_CurrentTest->GetName());
  }
}

std::shared_ptr<ABTestSet> ABTestManager::SelectSet(const std::vector<ABTestRef>& sets,
                                                    const std::string& cohort,
                                                    std::shared_ptr<ABTestSet> defaultSet) {
  for (const ABTestRef& entry : sets) {
    // The match is exact and ends the search even if the entry's m_Features is null; the default
    // set covers an unmatched name, not an empty entry.
    if (entry.m_ABTest == cohort) return entry.m_Features;
  }
  return defaultSet;
}

ABTestBallPrefabValue ABTestManager::s_BallPrefab() {
  return FromCurrent<ABTestBallPrefabValue>(&ABTestSet::m_BallPrefab);
}
ABTestStructureValues ABTestManager::s_StructureParams() {
  return FromCurrent<ABTestStructureValues>(&ABTestSet::m_StructureParams);
}
ABTestInputValue ABTestManager::s_InputManager() {
  return FromCurrent<ABTestInputValue>(&ABTestSet::m_InputManager);
}
ABTestLevelManagerValue ABTestManager::s_LevelManager() {
  return FromCurrent<ABTestLevelManagerValue>(&ABTestSet::m_LevelManager);
}
ABTestIntValue ABTestManager::s_NodePickupsValue() {
  return FromCurrent<ABTestIntValue>(&ABTestSet::m_NodePickupsValue);
}
ABTestIntValue ABTestManager::s_DarknessEveryLevel() {
  return FromCurrent<ABTestIntValue>(&ABTestSet::m_DarknessEveryLevel);
}
ABTestIntValue ABTestManager::s_StarsPerLevel() {
  return FromCurrent<ABTestIntValue>(&ABTestSet::m_StarsPerLevel);
}
ABTest3DValues ABTestManager::s_3DMode() { return FromCurrent<ABTest3DValues>(&ABTestSet::m_3DMode); }
