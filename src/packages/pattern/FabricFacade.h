/// @file FabricFacade: every part's way to the one Fabric.
#pragma once

#include "packages/pattern/Fabric.h"

#include <memory>
#include <vector>

namespace Korvan::Pattern {

/// Static access to the run's Fabric, made on first use. Each call forwards to it.
class FabricFacade {
 public:
  static Fabric& GetFabric();
  static FabricRetailer& Retailer() { return GetFabric().Retailer(); }
  static bool AttachPatch(std::shared_ptr<FabricPatch> patch) { return GetFabric().AttachPatch(std::move(patch)); }
  static bool DettachPatch(const FabricPatch& patch) { return GetFabric().DettachPatch(patch); }
  static void BindView(View& view) { GetFabric().BindView(view); }
  static void UnbindView(View& view);
  template <class T>
  static std::vector<T*> GetViews() {
    return GetFabric().template GetViews<T>();
  }
  static void Update() { GetFabric().Update(); }
  static void OnApplicationFocus(bool focusStatus) { GetFabric().OnApplicationFocus(focusStatus); }
  static void Dispose() { GetFabric().Dispose(); }

  /// Drops the fabric without disposing it; the next use makes a fresh one (tests).
  static void Reset();
};

}  // namespace Korvan::Pattern
