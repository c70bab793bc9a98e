/// @file FabricPatchKinds registry.
#include "packages/pattern/FabricPatchKinds.h"

#include <algorithm>
#include <utility>

namespace Korvan::Pattern {

namespace {
// Holds one process-wide list that pairs each patch class with its maker. The list is a
// function-local static, built on first use, so Add works even from another file's static
// initialiser. MakeAll runs the makers in list order and keeps no patch.
std::vector<std::pair<std::type_index, FabricPatchKinds::Maker>>& Kinds() {
  static std::vector<std::pair<std::type_index, FabricPatchKinds::Maker>> kinds;
  return kinds;
}
}  // namespace

void FabricPatchKinds::Add(const std::type_info& type, Maker maker) {
  auto& kinds = Kinds();
  // The class is the key: adding it again drops the second maker, even a different one.
  const bool known = std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.first == type; });
  if (!known) kinds.emplace_back(type, std::move(maker));
}

std::vector<std::shared_ptr<FabricPatch>> FabricPatchKinds::MakeAll() {
  std::vector<std::shared_ptr<FabricPatch>> patches;
  for (const auto& kind : Kinds()) patches.push_back(kind.second());
  return patches;
}

std::size_t FabricPatchKinds::Count() { return Kinds().size(); }

void FabricPatchKinds::Reset() { Kinds().clear(); }

}  // namespace Korvan::Pattern
