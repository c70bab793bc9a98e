/// @file Registration of the cameras' and screens' types by name.
#include "ui/UiTypes.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/cameras/MainCamera.h"
#include "ui/cameras/MainMenuCamera.h"
#include "ui/cameras/ViewBackdrop.h"

void RegisterUiTypes() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<MainCamera>("MainCamera");
  ComponentRegistry::Register<MainMenuCamera>("MainMenuCamera");
  ComponentRegistry::Register<ViewBackdrop>("ViewBackdrop");
}
