#pragma once
// Counts the heap allocations made on this thread while counting is on, so a benchmark can
// report what a hot path allocates. The benchmark binary's global operator new feeds it.
#include <cstddef>

namespace varno::bench {

void countAllocations(bool on);
std::size_t allocationsCounted();  // since the last reset
void resetAllocationCount();

// Counts while alive.
class AllocationScope {
public:
    AllocationScope() { countAllocations(true); }
    ~AllocationScope() { countAllocations(false); }
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
};

}  // namespace varno::bench
