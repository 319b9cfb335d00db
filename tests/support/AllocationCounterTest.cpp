#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace varno::test {
namespace {

struct alignas(64) CacheLine {
    float values[16]{};
};

// Where the pointers go, so that the compiler may not drop an allocation nothing else reads.
void* volatile g_escaped = nullptr;

void escape(void* p) {
    g_escaped = p;
}

// A frame's "no allocation" checks are only as good as the counter: plain, array and
// over-aligned allocations must all be seen, and each must come back aligned as asked.
TEST(AllocationCounterTest, CountsPlainArrayAndOverAlignedAllocations) {
    AllocationCounter counter;
    auto one = std::make_unique<int>(1);
    auto many = std::make_unique<int[]>(5);
    std::vector<CacheLine> lines(3);
    auto line = std::make_unique<CacheLine>();
    for (void* p : {static_cast<void*>(one.get()), static_cast<void*>(many.get()),
                    static_cast<void*>(lines.data()), static_cast<void*>(line.get())})
        escape(p);
    EXPECT_EQ(counter.count(), 4u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(line.get()) % 64, 0u);
}

TEST(AllocationCounterTest, CountsOnlyWhileAlive) {
    auto before = std::make_unique<int>(1);
    escape(before.get());
    AllocationCounter counter;
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
}  // namespace varno::test
