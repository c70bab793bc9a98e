/// @file FabricFacade: the one fabric.
#include "packages/pattern/FabricFacade.h"

namespace Korvan::Pattern {

namespace {
std::unique_ptr<Fabric>& TheFabric() {
  static std::unique_ptr<Fabric> fabric;
  return fabric;
}
}  // namespace

Fabric& FabricFacade::GetFabric() {
  std::unique_ptr<Fabric>& fabric = TheFabric();
  if (fabric == nullptr) fabric = std::make_unique<Fabric>();
  return *fabric;
}

// A view destroyed after the fabric went away must not bring a new one to life.
void FabricFacade::UnbindView(View& view) {
  if (TheFabric() != nullptr) TheFabric()->UnbindView(view);
}

void FabricFacade::Reset() { TheFabric().reset(); }

}  // namespace Korvan::Pattern
