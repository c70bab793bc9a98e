/// @file Cost of one A* search over a structure-sized path graph (2000 vertices).
#include "structure/paths/PathNode.h"
#include "structure/paths/Pathfinding.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

namespace {

using platform::Ref;

// A tower 20 vertices wide, joined like placed nodes: each to its left, lower and two lower
// diagonal neighbours (both ways), so most vertices have 5 to 8 edges.
std::vector<Ref<PathNode>> BuildTower(int count, int width) {
  std::vector<Ref<PathNode>> nodes;
  for (int i = 0; i < count; ++i) {
    platform::SceneObject& object = *platform::SceneManager::CreateObject("Node");
    const float row = static_cast<float>(i / width);
    const float column = static_cast<float>(i % width) + (i / width % 2 == 0 ? 0.0f : 0.5f);
    object.transform().SetPosition({column, row * 0.87f, 0.0f});
    nodes.emplace_back(&PathNode::GetOrAdd(object));
  }
  auto join = [&](int a, int b) {
    nodes[a]->ConnectNode(nodes[b]);
    nodes[b]->ConnectNode(nodes[a]);
  };
  for (int i = 0; i < count; ++i) {
    const int column = i % width;
    if (column > 0) join(i, i - 1);
    if (i >= width) join(i, i - width);
    if (i >= width && column > 0) join(i, i - width - 1);
    if (i >= width && column + 1 < width) join(i, i - width + 1);
  }
  return nodes;
}

// Bottom-left corner to the top-right one: the longest search the tower allows.
void BM_AStarBottomToTop(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  constexpr int c_Width = 20;
  const int count = static_cast<int>(state.range(0));
  const std::vector<Ref<PathNode>> nodes = BuildTower(count, c_Width);
  std::size_t pathLength = 0;
  for (auto _ : state) {
    const PathResult path = Pathfinding::GetPath(nodes.front(), nodes.back(), state.range(1) != 0);
    pathLength = path.size();
    benchmark::DoNotOptimize(pathLength);
  }
  state.counters["path_vertices"] = static_cast<double>(pathLength);
  // Bottom to top crosses every row: a shorter answer is no path, and nothing was searched.
  const std::size_t rows = static_cast<std::size_t>(count / c_Width);
  bench::Require(state, nodes.size() == static_cast<std::size_t>(count) && pathLength >= rows,
                 fmt::format("a graph of {} vertices ({} asked for) gave a path of {} vertices "
                             "across {} rows",
                             nodes.size(), count, pathLength, rows));
  Pathfinding::ClearRequests();
  platform::Engine::ResetGlobals();
}
// Second argument: 1 re-measures edge costs on the way (the reachability test), 0 uses stored ones.
BENCHMARK(BM_AStarBottomToTop)->Args({2000, 0})->Args({2000, 1})->Args({500, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
