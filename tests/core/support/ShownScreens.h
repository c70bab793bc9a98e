/// @file The type names of the screens visible now, in the UI manager's order.
#pragma once

#include "core/screens/UIManager.h"
#include "core/singletons/SingletonMB.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace coretest {

inline std::vector<std::string> Shown() {
  std::vector<std::string> names;
  for (ViewBase* view : UIManager::Instance()->AllScreens()) {
    if (view->IsVisible()) names.push_back(SingletonRegistry::TypeName(typeid(*view)));
  }
  return names;
}

}  // namespace coretest
