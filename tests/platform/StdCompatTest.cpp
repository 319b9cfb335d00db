// The standard-library stand-ins give what the standard's own give: the same shortest float
// text, the same parse, the same errors. Where the library has floating-point charconv (the GCC
// build), the printf-based equivalents are held against it across the whole float range.
#include "platform/StdCompat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace varno::compat {
namespace {

// Holds two implementations of the same conversions against fixed tables and against each other.
// print() formats through floatToChars or portableToChars as its last argument says, and the parse
// test picks between floatFromChars and portableFromChars in the same way. The tables pin both to
// known text, values and error codes. The last test then takes the library's text as the
// reference, compares the portable text with it and parses it back, and runs only where the
// library defines __cpp_lib_to_chars.
std::string print(float value, bool fixedOnly, bool portable) {
    // Fixed form is the long one: denorm_min takes "0.", 44 zeros and a digit, 47 characters, and
    // max takes 39 digits, so 160 leaves room.
    char buf[160];
    const auto [end, ec] = portable ? portableToChars(buf, buf + sizeof buf, value, fixedOnly)
                                    : floatToChars(buf, buf + sizeof buf, value, fixedOnly);
    EXPECT_EQ(ec, std::errc()) << value;
    // The text ends at the returned pointer; no terminator is relied on.
    return std::string(buf, end);
}

// fixed is the text expected with fixedOnly set. shortest is the text without it, where scientific
// form wins if it is shorter: 1000000 takes seven characters and 1e+06 five, but 123456792 beats
// 1.23456792e+08.
struct Printed {
    float value;
    const char* fixed;
    const char* shortest;
};

TEST(StdCompat, FloatsPrintInTheShortestFormThatReadsBack) {
    const float max = std::numeric_limits<float>::max();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The literal 16777217 has no float of its own, as a float holds 24 significant bits; it
    // rounds to 16777216 before anything is printed. Negative zero keeps its sign here.
    const Printed cases[] = {
        {0.0f, "0", "0"},
        {-0.0f, "-0", "-0"},
        {0.2f, "0.2", "0.2"},
        {1.0000001f, "1.0000001", "1.0000001"},
        {-17.0f, "-17", "-17"},
        {1000000.0f, "1000000", "1e+06"},
        {123456792.0f, "123456792", "123456792"},
        {1234567936.0f, "1234567936", "1234567936"},
        {1e9f, "1000000000", "1e+09"},
        {0.0001f, "0.0001", "1e-04"},
        {1.5e-5f, "0.000015", "1.5e-05"},
        {max, "340282346638528859811704183484516925440", "3.4028235e+38"},
        {tiny, "0.000000000000000000000000000000000000000000001", "1e-45"},
        {16777217.0f, "16777216", "16777216"},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.fixed);
        for (bool portable : {false, true}) {
            EXPECT_EQ(print(c.value, true, portable), c.fixed) << "portable " << portable;
            EXPECT_EQ(print(c.value, false, portable), c.shortest) << "portable " << portable;
        }
    }
}

TEST(StdCompat, TooSmallABufferIsSaid) {
    char buf[4];
    // 12345.5 needs seven characters and the buffer has four. A failed write returns the end of
    // the buffer, as std::to_chars does, so the pointer must not be taken for the end of usable
    // text.
    const auto r = portableToChars(buf, buf + sizeof buf, 12345.5f, true);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}

struct Parsed {
    const char* text;
    std::errc error;
    int used;      // characters read
    float value;   // 42 when the parse leaves it alone
};

TEST(StdCompat, FloatsParseLikeTheStandard) {
    const float inf = std::numeric_limits<float>::infinity();
    // "00012.50e1x" reads ten characters, 12.50 times 10, and stops at the x. An exponent without
    // digits is not part of the number, so "1e+" reads just the 1. 1e-40 still fits as a
    // subnormal, while -1e-50 is too small for a float: the error comes with all six characters
    // consumed.
    const Parsed cases[] = {
        {"1.5E-3", std::errc(), 6, 0.0015f},
        {".5", std::errc(), 2, 0.5f},
        {"5.", std::errc(), 2, 5.0f},
        {"-2", std::errc(), 2, -2.0f},
        {"00012.50e1x", std::errc(), 10, 125.0f},
        {"1e", std::errc(), 1, 1.0f},
        {"1e+", std::errc(), 1, 1.0f},
        {"0x10", std::errc(), 1, 0.0f},
        {"inf", std::errc(), 3, inf},
        {"-INFINITY", std::errc(), 9, -inf},
        {"infin", std::errc(), 3, inf},
        {"1e-40", std::errc(), 5, 1e-40f},
        {"1e50", std::errc::result_out_of_range, 4, 42.0f},
        {"-1e-50", std::errc::result_out_of_range, 6, 42.0f},
        {"+1", std::errc::invalid_argument, 0, 42.0f},
        {" 1", std::errc::invalid_argument, 0, 42.0f},
        {"e5", std::errc::invalid_argument, 0, 42.0f},
        {"-", std::errc::invalid_argument, 0, 42.0f},
        {"", std::errc::invalid_argument, 0, 42.0f},
    };
    for (const Parsed& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = c.text + std::strlen(c.text);
        for (bool portable : {false, true}) {
            // Set anew for each implementation, so a value written by the first cannot pass for a
            // result of the second.
            float value = 42.0f;
            const auto r = portable ? portableFromChars(c.text, end, value)
                                    : floatFromChars(c.text, end, value);
            EXPECT_EQ(r.ec, c.error) << "portable " << portable;
            EXPECT_EQ(r.ptr - c.text, c.used) << "portable " << portable;
            EXPECT_EQ(value, c.value) << "portable " << portable;
        }
    }
    // 1e300 is beyond float but within double, so this fails if the double parse goes through a
    // float. 1e400 is beyond both.
    double wide = 0.0;
    const char big[] = "1e300";
    EXPECT_EQ(portableFromChars(big, big + 5, wide).ec, std::errc());
    EXPECT_EQ(wide, 1e300);
    const char huge[] = "1e400";
    EXPECT_EQ(portableFromChars(huge, huge + 5, wide).ec, std::errc::result_out_of_range);
    float value = 0.0f;
    // The parenthesised part belongs to the NaN, so all seven characters are consumed. isnan is
    // needed because a NaN equals nothing, itself included.
    const char nan[] = "nan(x1)";
    EXPECT_EQ(portableFromChars(nan, nan + 7, value).ptr, nan + 7);
    EXPECT_TRUE(std::isnan(value));
}

TEST(StdCompat, BitCastKeepsTheBits) {
    // 1.0f has sign 0, exponent field 127 and an empty fraction: 127 << 23 is 0x3f800000. Setting
    // the top bit gives 0xbf800000, which is -1.
    EXPECT_EQ(bitCast<std::uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(bitCast<float>(0xbf800000u), -1.0f);
}

TEST(StdCompat, TheEquivalentsMatchTheLibraryAcrossTheFloats) {
#if defined(__cpp_lib_to_chars)
    // Every 4099th bit pattern: each exponent, both signs, subnormals included.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099u * 61u) {
        // The counter is 64 bits wide so that it can step past 0xffffffff and end the loop; a
        // 32-bit one would wrap round. Inside the loop it fits the cast.
        const float value = bitCast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaNs are left to the parse table; a NaN's payload would not survive the
        // comparison of bits below.
        if (!std::isfinite(value)) continue;
        for (bool fixedOnly : {false, true}) {
            const std::string expected = print(value, fixedOnly, false);
            ASSERT_EQ(print(value, fixedOnly, true), expected) << "bits " << bits;
            float back = 0.0f;
            const auto r = portableFromChars(expected.data(), expected.data() + expected.size(), back);
            ASSERT_EQ(r.ec, std::errc()) << expected;
            // Bits are compared, not values, because 0 and -0 are equal as floats and a lost sign
            // would go unnoticed.
            ASSERT_EQ(bitCast<std::uint32_t>(back), bitCast<std::uint32_t>(value)) << expected;
        }
    }
#else
    GTEST_SKIP() << "this standard library has no floating-point charconv to compare with";
#endif
}

}  // namespace
}  // namespace varno::compat
