/// @file NodesBarView: the bar it carries.
#include "core/screens/views/NodesBarView.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/RectTransform.h"

void NodesBarView::Awake() {
  // A bar already set in m_NodesBar is kept; a new one is made only when the reference is empty.
  if (!m_NodesBar) {
    platform::SceneObject* bar = gameObject().CreateChild("NodesBar");
    bar->AddComponent<platform::ui::RectTransform>()->Stretch();
    m_NodesBar = bar->AddComponent<NodesBar>();
  }
  ViewBase::Awake();
}

void NodesBarView::Show() {
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    platform::SceneObject& child = transform().GetChild(i)->gameObject();
    // Only direct children are compared, so a "Title" nested deeper stays as it was.
    if (child.GetName() == "Title") child.SetActive(false);
  }
  ViewBase::Show();
}
