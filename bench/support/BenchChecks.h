/// @file Checks that a benchmark measured what it claims. A benchmark whose world was not built
/// (assets not found, nothing placed, nothing found to time) fails loudly instead of printing
/// fast figures: its row reports the error, and the program exits non-zero once every benchmark
/// has run (Google Benchmark's SkipWithError alone would exit 0).
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

/// Fails the running benchmark with `message`: its row shows the error, the message goes to
/// stderr at once, and the program's exit status will be 1.
void Fail(benchmark::State& state, const std::string& message);

/// True when `condition` holds; otherwise fails the benchmark with `message` and returns false.
inline bool Require(benchmark::State& state, bool condition, const std::string& message) {
  if (!condition) Fail(state, message);
  return condition;
}

/// Benchmarks failed so far in this run.
int FailureCount();

/// Where the data assets are, for a message: the resource root in use.
std::string AssetsRoot();

}  // namespace bench
