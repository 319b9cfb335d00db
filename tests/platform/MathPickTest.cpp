// pick hands back the very bits of the value it chose, as a branch over the two would: the slides
// and speed steps it serves keep a zero's sign and a NaN's payload as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Math.h"
#include "support/FloatBits.h"

namespace varno::test {
namespace {

// Pairs where a blend by arithmetic (c * a + (1 - c) * b) or a select of values rather than bits
// would answer otherwise: zeros of each sign, NaNs with payloads and signs, infinities, the least
// subnormal, and a plain pair.
TEST(MathPickTest, ThePickedValueKeepsItsBits) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Pair {
        float a, b;
        const char* what;
    };
    const std::vector<Pair> pairs = {
        {1.5f, -6.0f, "plain values"},
        {withBits(0x80000000u), 0.0f, "-0 and +0"},
        {withBits(0x7fc00001u), withBits(0xffc00002u), "NaNs of other payloads and signs"},
        {inf, -inf, "infinities of each sign"},
        {withBits(0x00000001u), withBits(0x80000001u), "the least subnormals"},
        {withBits(0x7fc00003u), 2.0f, "a NaN and a number"},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(bitsOf(pick(true, p.a, p.b)), bitsOf(p.a)) << p.what << ", picking the first";
        EXPECT_EQ(bitsOf(pick(false, p.a, p.b)), bitsOf(p.b)) << p.what << ", picking the second";
        EXPECT_EQ(bitsOf(pick(true, p.b, p.a)), bitsOf(p.b)) << p.what << ", swapped";
        EXPECT_EQ(bitsOf(pick(false, p.b, p.a)), bitsOf(p.a)) << p.what << ", swapped";
    }
}

}  // namespace
}  // namespace varno::test
