#pragma once
// Allocations above a size fail in this test program as they fail in a process
// whose address space has no room left for them: with std::bad_alloc. A file
// the size of what a 32-bit process cannot hold is shown this way with a few
// megabytes. The program's allocation routines are replaced for that
// (allocation_limit.cpp): link that file into one test program only.
#include <cstddef>

namespace spine {

// While it lives, every single allocation larger than `largest` bytes fails.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t largest);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // How many allocations failed since it was set.
  static std::size_t refused();
};

}  // namespace spine
