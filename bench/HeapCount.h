/// @file HeapCount: counts every heap allocation the program makes (malloc, calloc and realloc:
/// operator new, Box2D's pools and every library go through them), so a benchmark can show
/// that a step or a search allocates nothing. It replaces the C library's entry points, so
/// include it in exactly one file of a benchmark program. Counting needs glibc (its __libc_*
/// entry points); elsewhere HeapCount::Works() is false and the benchmark must say so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace bench::heapcount {
// Single-threaded benchmarks; a plain counter keeps the allocator's cost unchanged.
inline std::uint64_t s_Allocations = 0;
}  // namespace bench::heapcount

extern "C" void* malloc(std::size_t size) {
  ++bench::heapcount::s_Allocations;
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
  ++bench::heapcount::s_Allocations;
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) {
  ++bench::heapcount::s_Allocations;
  return __libc_realloc(block, size);
}

#endif

namespace bench {

/// Heap allocations made so far by the whole program.
class HeapCount {
 public:
  static std::uint64_t Allocations() {
#if defined(__GLIBC__)
    return heapcount::s_Allocations;
#else
    return 0;
#endif
  }

  /// True when counting is in place: one known allocation is seen.
  static bool Works() {
    const std::uint64_t before = Allocations();
    void* volatile probe = std::malloc(16);  // volatile: the pair may not be optimised away
    const bool seen = Allocations() == before + 1;
    std::free(probe);
    return seen;
  }
};

}  // namespace bench
