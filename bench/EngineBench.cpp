/// @file Cost of an empty frame: what the frame loop charges per component for Update and FixedUpdate.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

namespace {

// Does the least work a real component would (one add), so the figure is the loop's overhead.
class Ticker : public platform::Component {
 public:
  void Update() override { ++m_Updates; }
  void FixedUpdate() override { ++m_FixedUpdates; }
  long m_Updates = 0;
  long m_FixedUpdates = 0;
};

// One fixed step per frame (frame delta = fixed delta), `components` Tickers spread over
// objects of 10 components each, like managers and nodes carrying several behaviours.
void BM_EmptyFrame(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine::ResetGlobals();
  platform::Engine engine;
  engine.SetRenderEnabled(false);
  const int components = static_cast<int>(state.range(0));
  std::vector<const Ticker*> tickers;
  for (int i = 0; i < components / 10; ++i) {
    platform::SceneObject& object = *platform::SceneManager::CreateObject("Ticker");
    for (int c = 0; c < 10; ++c) tickers.push_back(object.AddComponent<Ticker>());
  }
  engine.RunFrame(platform::Time::fixedDeltaTime);  // runs every Start once
  for (auto _ : state) engine.RunFrame(platform::Time::fixedDeltaTime);
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Every component timed ran its Update and its FixedUpdate once a frame, the first included.
  const long frames = static_cast<long>(state.iterations()) + 1;
  long missed = 0;
  for (const Ticker* ticker : tickers) {
    if (ticker->m_Updates != frames || ticker->m_FixedUpdates != frames) ++missed;
  }
  bench::Require(state, static_cast<int>(tickers.size()) == components && missed == 0,
                 fmt::format("{} components asked for, {} made, {} of them not updated once a frame "
                             "for {} frames",
                             components, tickers.size(), missed, frames));
  platform::Engine::ResetGlobals();
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
