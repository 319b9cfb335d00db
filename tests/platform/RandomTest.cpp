// The seedable generator: integer draws exclude the upper bound, float draws include both.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace varno {
namespace {

// Checks the generator's ranges, its order-independent float bounds and its repeatability. Integer
// and float ranges are sampled many times and the extremes seen are compared with the bounds,
// while the sequence test compares whole runs of draws. The seeds are fixed, so a run gives the
// same result each time.
TEST(RandomTest, IntegerDrawsCoverTheRangeAndExcludeTheUpperBound) {
    struct Case {
        int a, b, lowest, highest;
    };
    // The first bound can be drawn and the second cannot, whichever is larger: range(-8, -15)
    // gives -14 to -8, seven values.
    const std::vector<Case> cases = {
        {0, 5, 0, 4}, {-3, 2, -3, 1},
        {7, 8, 7, 7}, {-8, -15, -14, -8},  // reversed bounds still leave b out
        {5, 0, 1, 5},
    };
    Random r(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most seven values in a case, 2000 draws leave practically no chance of missing
        // one.
        for (int i = 0; i < 2000; ++i)
            seen.insert(r.range(c.a, c.b));
        EXPECT_EQ(*seen.begin(), c.lowest) << "range(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(*seen.rbegin(), c.highest) << "range(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1))
            << "every value comes up: range(" << c.a << ", " << c.b << ")";
    }
    // Equal bounds leave nothing once the upper one is excluded, so the shared value itself is
    // returned.
    EXPECT_EQ(r.range(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so computing b - a in int
        // would overflow.
        const int v = r.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatDrawsStayWithinBothBoundsInEitherOrder) {
    Random r(9);
    // Both start on the wrong side of the range, so the first draw replaces them.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float reversed = r.range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
        const Vec3 p = r.insideUnitSphere();
        ASSERT_LE(glm::dot(p, p), 1.0f);
    }
    EXPECT_LT(lowest, -1.4f);
    EXPECT_GT(highest, 2.4f);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestartsIt) {
    Random a(42), b(42), c(43);
    std::vector<int> first, second, other;
    for (int i = 0; i < 50; ++i) {
        // The draws are interleaved: a and b can only agree if each generator keeps its own state.
        first.push_back(a.range(0, 1000));
        second.push_back(b.range(0, 1000));
        other.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    a.reseed(42);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i)
        again.push_back(a.range(0, 1000));
    EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace varno
