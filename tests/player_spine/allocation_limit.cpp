#include "tests/player_spine/allocation_limit.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace spine {
namespace {

std::atomic<std::size_t> largestAllowed{SIZE_MAX};
std::atomic<std::size_t> refusedSoFar{0};

}  // namespace

AllocationLimit::AllocationLimit(std::size_t largest) {
  refusedSoFar = 0;
  largestAllowed = largest;
}

AllocationLimit::~AllocationLimit() { largestAllowed = SIZE_MAX; }

std::size_t AllocationLimit::refused() { return refusedSoFar; }

}  // namespace spine

// The replaced routines: every other form of new and delete of the standard
// library comes down to these two.
void* operator new(std::size_t size) {
  if (size > spine::largestAllowed) {
    ++spine::refusedSoFar;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
