/// @file TriggerButton: entries, exits and the objects counted inside.
#include "elements/buttons/TriggerButton.h"

#include "platform/physics/colliders/Collider2D.h"
#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

// Turns trigger contacts into Press and Release calls. Colliders that pass the layer filter are
// listed in m_EnteredObjects on entry and taken out through Left, which also decides on the
// release. The physics step calls Left too once a listed collider has been destroyed.
void TriggerButton::DescribeFields(platform::FieldList& fields) {
  MecanismButton::DescribeFields(fields);
  fields.Add("m_Filter", m_Filter);
  fields.Add("m_ReleaseOnlyWhenEmtpy", m_ReleaseOnlyWhenEmtpy);
}

bool TriggerButton::Counts(const platform::Collider2D& collider) const {
  return m_Filter.Contains(collider.gameObject().GetLayer());
}

void TriggerButton::OnTriggerEnter2D(platform::Collider2D& other) {
  if (!Counts(other)) return;
  const platform::Ref<platform::Collider2D> entered(&other);
  // Each collider is listed once, so one exit is enough to remove it; a repeated entry still calls
  // Press.
  if (std::find(m_EnteredObjects.begin(), m_EnteredObjects.end(), entered) == m_EnteredObjects.end())
    m_EnteredObjects.push_back(entered);
  Press();
}

void TriggerButton::OnTriggerExit2D(platform::Collider2D& other) {
  if (!Counts(other)) return;
  Left(&other);
}

// Null drops only the dead entries. With m_ReleaseOnlyWhenEmtpy set and two colliders inside, the
// first exit leaves one listed and nothing happens; the second empties the list and releases.
void TriggerButton::Left(const platform::Collider2D* collider) {
  std::erase_if(m_EnteredObjects, [&](const platform::Ref<platform::Collider2D>& entry) {
    return !entry || entry.Get() == collider;
  });
  if (!m_ReleaseOnlyWhenEmtpy || m_EnteredObjects.empty()) Release();
}

void TriggerButton::FixedUpdate() {
  // Something destroyed inside (a burnt node, a cleared level) may leave without an exit: it
  // counts as having left.
  const bool anyGone = std::any_of(m_EnteredObjects.begin(), m_EnteredObjects.end(),
                                   [](const platform::Ref<platform::Collider2D>& entry) { return !entry; });
  if (anyGone) Left(nullptr);
}
