// sameBits answers whether two values have the very same bits, whatever their size in words, and
// sameFloatBits, a float at a time, answers the same: the skips of unchanged writes and the memos
// of turns rest on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/Math.h"
#include "support/FloatBits.h"

namespace varno::test {
namespace {

const float kNegativeZero = withBits(0x80000000u);
const float kNaN = withBits(0x7fc00000u);
const float kOtherNaN = withBits(0x7fc00001u);

// Every word of the pair is varied in turn by each of the changes, so that a comparison that
// leaves a word out, compares values rather than bits or stops at the first word is caught.
template <class T>
void expectEveryWordCounts(const T& base, const char* type) {
    constexpr int kWords = sizeof(T) / sizeof(float);
    struct Change {
        float from, to;
        bool same;
        const char* what;
    };
    const std::vector<Change> changes = {
        {1.5f, 1.5f, true, "the same value"},
        {0.0f, kNegativeZero, false, "zeros of each sign"},
        {kNaN, kNaN, true, "the same NaN"},
        {kNaN, kOtherNaN, false, "NaNs of other payloads"},
        {1.0f, std::nextafter(1.0f, 2.0f), false, "one step apart"},
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), false,
         "infinities of each sign"},
    };
    for (int word = 0; word < kWords; ++word)
        for (const Change& c : changes) {
            T a = base, b = base;
            std::memcpy(reinterpret_cast<unsigned char*>(&a) + word * sizeof(float), &c.from,
                        sizeof(float));
            std::memcpy(reinterpret_cast<unsigned char*>(&b) + word * sizeof(float), &c.to,
                        sizeof(float));
            EXPECT_EQ(sameBits(a, b), c.same) << type << ", word " << word << ": " << c.what;
            EXPECT_EQ(sameBits(b, a), c.same) << type << ", word " << word << ", swapped";
            if constexpr (requires { sameFloatBits(a, b); }) {
                EXPECT_EQ(sameFloatBits(a, b), c.same) << type << ", word " << word << ", by float";
            }
        }
}

TEST(SameBitsTest, EveryWordOfEverySizeCounts) {
    expectEveryWordCounts(0.25f, "float");
    expectEveryWordCounts(Vec2(0.25f, -3.0f), "Vec2");
    expectEveryWordCounts(Vec3(0.25f, -3.0f, 7.0f), "Vec3");
    expectEveryWordCounts(Quat(1.0f, 0.0f, -0.5f, 2.0f), "Quat");
}

}  // namespace
}  // namespace varno::test
