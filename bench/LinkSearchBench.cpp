/// @file Cost of the link search of a dragged node over towers of 100 to 5000 nodes: the live
/// search against the reference scan (every slot once per sector), per search and per release
/// (the current position and 9 history positions).
#include "platform/math/Random.h"
#include "structure/LinkSearchReference.h"
#include "structure/placement/LinkSearch.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <glm/vec2.hpp>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using platform::Random;

constexpr int c_Columns = 5;
constexpr float c_Spacing = 1.5f;  // between nodes of a row
constexpr float c_RowHeight = 1.3f;
constexpr int c_Queries = 16;     // dragged positions per iteration
constexpr int c_HistorySize = 9;  // positions kept by a node for its release

/// A tower as the player builds it: rows of 5 nodes about 1.5 units apart, a little out of
/// line, a few slots emptied by cancelled nodes; the dragged node in the last slot.
struct Tower {
  std::vector<LinkSearchSlot> slots;
  int dragged = 0;
  float top = 0.0f;
};

Tower BuildTower(int count) {
  Random::InitState(count);
  Tower tower;
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % c_Columns) * c_Spacing + Random::Range(-0.25f, 0.25f);
    const float y = static_cast<float>(i / c_Columns) * c_RowHeight + Random::Range(-0.2f, 0.2f);
    tower.slots.push_back(Random::value() < 0.02f ? LinkSearchSlot::Empty()
                                                  : LinkSearchSlot::Node({x, y}));
    tower.top = std::max(tower.top, y);
  }
  tower.dragged = count;
  tower.slots.push_back(LinkSearchSlot::Node({0.0f, tower.top + 3.0f}));
  return tower;
}

/// Where the player drags: over the top of the tower, from a little inside it to above it.
std::vector<glm::vec2> DragPositions(const Tower& tower) {
  std::vector<glm::vec2> positions;
  for (int i = 0; i < c_Queries; ++i) {
    positions.push_back(
        {Random::Range(-1.0f, c_Spacing * c_Columns), tower.top + Random::Range(-1.0f, 2.0f)});
  }
  return positions;
}

/// A quick flick over the top: the finger's last position and the 9 before it.
std::vector<glm::vec2> FlickPositions(const Tower& tower) {
  std::vector<glm::vec2> positions;
  for (int i = 0; i <= c_HistorySize; ++i) {
    positions.push_back({1.0f + 0.35f * static_cast<float>(i), tower.top + 2.2f - 0.2f * i});
  }
  return positions;
}

/// A pure sight test standing in for the ray cast: about one line in ten is blocked, always the
/// same ones. Counts its calls.
struct Sight {
  long calls = 0;
  LinkSearch::SightCheck Check() {
    return [this](glm::vec2 from, glm::vec2 to) {
      ++calls;
      std::uint64_t h = 0x2545F4914F6CDD1Dull;
      for (float f : {from.x, from.y, to.x, to.y}) {
        h = (h ^ std::bit_cast<std::uint32_t>(f)) * 0x9E3779B97F4A7C15ull;
      }
      return (h >> 60) != 0;
    };
  }
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

/// Runs the live search and the reference over the same positions. The reported time is the
/// live search's per unit of `searchesPerUnit` searches (one search, or one release). The
/// reference, many times slower, runs on the iterations where its total time is behind the live
/// search's, so both get about the same share of the run. The counters give both per unit in
/// microseconds, their ratio, the sight tests and candidates per search, and whether every
/// result agreed.
void RunPair(benchmark::State& state, const Tower& tower, const std::vector<glm::vec2>& positions,
             int searchesPerUnit) {
  const auto nodes = std::count_if(tower.slots.begin(), tower.slots.end(),
                                   [](const LinkSearchSlot& slot) { return slot.m_Exists; });
  if (!bench::Require(state, nodes > state.range(0) / 2 && !positions.empty(),
                      fmt::format("the tower of {} slots holds {} nodes, and {} positions to search from",
                                  state.range(0), nodes, positions.size()))) {
    return;
  }
  const double unitsPerIteration =
      static_cast<double>(positions.size()) / static_cast<double>(searchesPerUnit);
  LinkSearch live;
  Sight liveSight;
  Sight referenceSight;
  const LinkSearch::SightCheck liveCheck = liveSight.Check();
  const LinkSearch::SightCheck referenceCheck = referenceSight.Check();
  std::vector<int> liveResult;
  std::vector<int> referenceResult;
  bool same = true;
  long candidates = 0;
  double liveTime = 0.0;
  double referenceTime = 0.0;
  double referenceIterations = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (glm::vec2 p : positions) {
      live.Find(tower.slots, tower.dragged, p, LinkSearch::c_DefaultMaxLinkCount, liveCheck,
                liveResult);
      candidates += static_cast<long>(liveResult.size());
    }
    const double step = Seconds(std::chrono::steady_clock::now() - start);
    liveTime += step;
    state.SetIterationTime(step / unitsPerIteration);
    if (referenceTime > liveTime) continue;
    start = std::chrono::steady_clock::now();
    for (glm::vec2 p : positions) {
      structuretest::ReferenceLinkSearch(tower.slots, tower.dragged, p,
                                         LinkSearch::c_DefaultMaxLinkCount, referenceCheck,
                                         referenceResult);
      benchmark::DoNotOptimize(referenceResult.data());
    }
    referenceTime += Seconds(std::chrono::steady_clock::now() - start);
    referenceIterations += 1.0;
  }
  const long liveCalls = liveSight.calls;
  const long referenceCalls = referenceSight.calls;
  // The batch once more, position by position, to check the two agree everywhere.
  for (glm::vec2 p : positions) {
    live.Find(tower.slots, tower.dragged, p, LinkSearch::c_DefaultMaxLinkCount, liveCheck,
              liveResult);
    structuretest::ReferenceLinkSearch(tower.slots, tower.dragged, p,
                                       LinkSearch::c_DefaultMaxLinkCount, referenceCheck,
                                       referenceResult);
    same = same && liveResult == referenceResult;
  }
  const double iterations = static_cast<double>(state.iterations());
  const double searches = iterations * static_cast<double>(positions.size());
  const double referenceSearches = referenceIterations * static_cast<double>(positions.size());
  const double liveUs = 1e6 * liveTime / (iterations * unitsPerIteration);
  const double referenceUs = 1e6 * referenceTime / (referenceIterations * unitsPerIteration);
  state.counters["live_us"] = liveUs;
  state.counters["reference_us"] = referenceUs;
  state.counters["ratio"] = referenceUs / liveUs;
  state.counters["live_sight_tests"] = static_cast<double>(liveCalls) / searches;
  state.counters["reference_sight_tests"] = static_cast<double>(referenceCalls) / referenceSearches;
  state.counters["candidates"] = static_cast<double>(candidates) / searches;
  state.counters["same_as_reference"] = same ? 1.0 : 0.0;
  // The figures are of searches that find links.
  bench::Require(state, candidates > 0, fmt::format("{} searches found no candidate at all", searches));
}

/// One search from each of 16 dragged positions; times are per search.
void BM_LinkSearch(benchmark::State& state) {
  const Tower tower = BuildTower(static_cast<int>(state.range(0)));
  RunPair(state, tower, DragPositions(tower), 1);
}
BENCHMARK(BM_LinkSearch)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// A release: the current position and the 9 history positions, 10 searches; times are per
/// release.
void BM_ReleaseSearches(benchmark::State& state) {
  const Tower tower = BuildTower(static_cast<int>(state.range(0)));
  RunPair(state, tower, FlickPositions(tower), c_HistorySize + 1);
}
BENCHMARK(BM_ReleaseSearches)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
