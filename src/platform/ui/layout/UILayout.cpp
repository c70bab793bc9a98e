/// @file The layout pass.
#include "platform/ui/layout/UILayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/LayoutControllers.h"

namespace platform::ui {

namespace {

// Walks the tree under each root canvas depth first and finds layout controllers by casting every
// enabled component to the interface I. A component that implements both interfaces is called once
// in each of the two passes over its object.
template <class I, class F>
void CallEach(SceneObject& object, F call) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (!component.isActiveAndEnabled()) continue;
    if (I* controller = dynamic_cast<I*>(&component)) call(*controller);
  }
}

void Visit(SceneObject& object) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  CallEach<ILayoutSelfController>(object, [](ILayoutSelfController& c) { c.ApplySelfLayout(); });
  CallEach<ILayoutController>(object, [](ILayoutController& c) { c.ApplyLayout(); });
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.GetChildAt(i));
}

}  // namespace

void UILayout::Run() {
  for (Canvas* canvas : Canvas::RootCanvases()) Visit(canvas->gameObject());
}

}  // namespace platform::ui
