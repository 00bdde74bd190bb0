#pragma once
// Counts heap allocations: include it in exactly one source file of a
// benchmark program, since it replaces the global new and delete (on malloc
// and free). GCC then mistakes inlined pairs of them for mismatched ones.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tiptoe::bench {
/// Every operator new so far, on any thread.
inline std::atomic<long> gAllocations{0};
}  // namespace tiptoe::bench

void* operator new(std::size_t n) {
  tiptoe::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
