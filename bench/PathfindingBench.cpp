/// @file Cost of one A* search over a structure-sized path graph (up to 2000 vertices): the
/// live search against the reference search (tests/structure/paths/PathSearchReference.h) on
/// the same graph in the same run, and the heap allocations of a search into a kept buffer.
#include "structure/paths/PathNode.h"
#include "structure/paths/PathSearch.h"
#include "structure/paths/PathSearchReference.h"
#include "structure/paths/Pathfinding.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include "HeapCount.h"
#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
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

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Bottom-left corner to the top-right one: the longest search the tower allows. Each iteration
// runs the live search (the reported time) and the reference on the same graph; the searches
// change nothing there (no vertex is dead, none moved), so each sees the graph the other saw.
void BM_AStarBottomToTop(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  constexpr int c_Width = 20;
  const int count = static_cast<int>(state.range(0));
  const bool measure = state.range(1) != 0;
  const std::vector<Ref<PathNode>> nodes = BuildTower(count, c_Width);
  PathSearch live;
  crowdtest::PathSearchReference reference;
  PathResult path;
  PathResult expected;
  bool same = true;
  double liveTime = 0.0;
  double referenceTime = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    live.Run(nodes.front(), nodes.back(), measure, path);
    const double step = Seconds(std::chrono::steady_clock::now() - start);
    liveTime += step;
    state.SetIterationTime(step);
    start = std::chrono::steady_clock::now();
    expected = reference.Run(nodes.front(), nodes.back(), measure);
    referenceTime += Seconds(std::chrono::steady_clock::now() - start);
    same = same && path == expected;
  }
  // The buffers have grown to this search's size: more searches must allocate nothing.
  constexpr int c_CountedSearches = 20;
  const std::uint64_t before = bench::HeapCount::Allocations();
  for (int i = 0; i < c_CountedSearches; ++i) live.Run(nodes.front(), nodes.back(), measure, path);
  const double allocations =
      static_cast<double>(bench::HeapCount::Allocations() - before) / c_CountedSearches;

  const double searches = static_cast<double>(state.iterations());
  state.counters["path_vertices"] = static_cast<double>(path.size());
  state.counters["live_us"] = 1e6 * liveTime / searches;
  state.counters["reference_us"] = 1e6 * referenceTime / searches;
  state.counters["speedup"] = referenceTime / liveTime;
  state.counters["allocs_per_search"] = allocations;
  // Bottom to top crosses every row: a shorter answer is no path, and nothing was searched.
  const std::size_t rows = static_cast<std::size_t>(count / c_Width);
  bench::Require(state, nodes.size() == static_cast<std::size_t>(count) && path.size() >= rows,
                 fmt::format("a graph of {} vertices ({} asked for) gave a path of {} vertices "
                             "across {} rows",
                             nodes.size(), count, path.size(), rows)) &&
      bench::Require(state, same, "the live search and the reference found different paths") &&
      bench::Require(state, bench::HeapCount::Works(), "heap allocations cannot be counted here") &&
      bench::Require(state, allocations == 0.0,
                     fmt::format("a search into a kept buffer made {} heap allocations", allocations));
  Pathfinding::ClearRequests();
  platform::Engine::ResetGlobals();
}
// Second argument: 1 re-measures edge costs on the way (the reachability test), 0 uses stored ones.
BENCHMARK(BM_AStarBottomToTop)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({500, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
