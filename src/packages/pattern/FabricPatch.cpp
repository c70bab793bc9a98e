/// @file FabricPatch lists.
#include "packages/pattern/FabricPatch.h"

namespace Korvan::Pattern {

void FabricPatch::Clear() {
  m_ViewModels.clear();
  m_Services.clear();
}

}  // namespace Korvan::Pattern
