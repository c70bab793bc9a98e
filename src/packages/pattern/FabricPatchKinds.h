/// @file FabricPatchKinds: the fixed list of patch classes the tailor makes at start-up.
#pragma once

#include "packages/pattern/FabricPatch.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Korvan::Pattern {

/// One maker per concrete patch class, in the order added; the tailor attaches one patch of
/// each. Adding a class again keeps its first place.
class FabricPatchKinds {
 public:
  using Maker = std::function<std::shared_ptr<FabricPatch>()>;

  template <class P>
  static void Add() {
    Add(typeid(P), [] { return std::static_pointer_cast<FabricPatch>(FabricPatch::Create<P>()); });
  }
  static void Add(const std::type_info& type, Maker maker);
  /// A fresh patch of every kind, in order.
  static std::vector<std::shared_ptr<FabricPatch>> MakeAll();
  static std::size_t Count();
  /// Forgets every kind (tests).
  static void Reset();
};

}  // namespace Korvan::Pattern
