/// @file The benchmarks' main: finds the game's assets the way the game does, runs the
/// benchmarks asked for, and exits non-zero when any of them failed its checks.
#include "BenchChecks.h"

#include "platform/assets/Resources.h"

#include <cstdio>

namespace bench {
namespace {

int s_Failures = 0;

}  // namespace

void Fail(benchmark::State& state, const std::string& message) {
  if (!state.error_occurred()) {
    ++s_Failures;
    state.SkipWithError(message.c_str());
  }
  std::fprintf(stderr, "benchmark check failed: %s\n", message.c_str());
}

int FailureCount() {
  return s_Failures;
}

std::string AssetsRoot() {
  return platform::Resources::Root().string();
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // As the game does, so a run from another folder still finds the data.
  platform::Resources::FallBackTo(LINKSPIRE_SOURCE_ASSETS);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bench::FailureCount() == 0) return 0;
  std::fprintf(stderr, "%d benchmark(s) failed their checks (errors above): their figures measure nothing\n",
               bench::FailureCount());
  return 1;
}
