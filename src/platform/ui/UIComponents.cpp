/// @file UI component registration.
#include "platform/ui/UIComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toast.h"
#include "platform/ui/draw/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LinearLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/SafeArea.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/tree/CanvasGroup.h"
#include "platform/ui/tree/RectMask.h"

namespace platform::ui {

// Adds the UI toolkit's component classes to ComponentRegistry, each paired with the name that
// template files use for it. The registrations sit in the initialiser of a function-local static,
// so the first call runs them in order and later calls find the flag set and do nothing. A new UI
// component needs its own line here, plus its include, before a template can name it.
void RegisterUIComponents() {
  // The language runs a local static's initialiser once even when threads race for the first call;
  // the others wait for it. An exception inside would leave the flag unset, so the next call would
  // start the list again.
  static const bool s_Registered = [] {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<SafeArea>("SafeArea");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<Toast>("Toast");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    return true;
  }();
  (void)s_Registered;
}

}  // namespace platform::ui
