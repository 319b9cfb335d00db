#pragma once
// Counts heap allocations made on this thread while a counter is alive, so a test can show that a
// hot path allocates nothing.
#include <cstddef>

namespace varno::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    std::size_t count() const;
};

}  // namespace varno::test
