// Values as the console prints and reads them.
#include "platform/Value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace varno {
namespace {

// Single-precision sums, as stat levels grow.
float tenthsAdded(float start, int times) {
    // Each step rounds to a float, so the error builds up: from 0.2 eight steps end at 1.0000001,
    // where a single 0.2f + 0.8f gives 1.
    for (int i = 0; i < times; ++i)
        start += 0.1f;
    return start;
}

TEST(ValueTest, PrintsEachKindInItsShortForm) {
    struct Case {
        Value value;
        std::string text;
    };
    // This differs from the plain shortest form: negative zero loses its sign and 1000000 keeps
    // its digits, while 3e+10 is still scientific. 0.1f + 0.2f rounds to the same float as 0.3f,
    // hence "0.3". The integer and the float -17 print alike, so the text does not tell the kind.
    const std::vector<Case> cases = {
        {Value(-17), "-17"},
        {Value(-17.0f), "-17"},
        {Value(0.2f), "0.2"},
        {Value(tenthsAdded(0.2f, 8)), "1.0000001"},
        {Value(-0.0f), "0"},
        {Value(0.1f + 0.2f), "0.3"},
        {Value(1.5e-5f), "1.5e-05"},
        {Value(1000000.0f), "1000000"},
        {Value(0.00025f), "0.00025"},
        {Value(3.0e10f), "3e+10"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(std::string("Tap to start")), "Tap to start"},
        {Value(Vec3(1.0f, -2.5f, 0.0f)), "1,-2.5,0"},
        {Value(Vec2(100.0f, 50.0f)), "100,50"},
        {Value(std::monostate{}), "null"},
        {Value(std::numeric_limits<float>::quiet_NaN()), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value), c.text);
}

TEST(ValueTest, EveryPrintedFloatReadsBackAsTheSameFloat) {
    // Compared exactly, since one lost digit is enough to change the value: 1.0000001f is the
    // float right after 1.
    for (float f : {0.2f, 1.0000001f, -17.0f, 3.14159265f, 1e-7f, 123456.79f, 0.1f + 0.2f,
                    1.0e6f, 999999936.0f, 0.000123f}) {
        float back = 0.0f;
        ASSERT_TRUE(parseFloat(formatFloat(f), back)) << formatFloat(f);
        EXPECT_EQ(back, f) << formatFloat(f);
    }
}

TEST(ValueTest, ReadsNumbersBoolsAndVectorsAndRejectsTheRest) {
    int i = 0;
    float f = 0.0f;
    bool b = false;
    Vec3 v3;
    Vec2 v2;
    EXPECT_TRUE(parseInt("-17", i));
    EXPECT_EQ(i, -17);
    // A leading plus is accepted here, though std::from_chars rejects it.
    EXPECT_TRUE(parseInt("+4", i));
    EXPECT_EQ(i, 4);
    EXPECT_TRUE(parseFloat("1.0000001", f));
    EXPECT_EQ(f, 1.0000001f);
    EXPECT_TRUE(parseBool("true", b));
    EXPECT_TRUE(b);
    // A space after a comma is allowed.
    EXPECT_TRUE(parseVec3("1, 2,3", v3));
    EXPECT_EQ(v3, Vec3(1, 2, 3));
    EXPECT_TRUE(parseVec2("1280,720", v2));
    EXPECT_EQ(v2, Vec2(1280, 720));

    // "4x" and "1 2" start with a valid number, so the whole text must be used up, not just a
    // prefix. "99999999999" does not fit a 32-bit int and must fail, not wrap.
    for (const char* bad : {"", "1.5", "x", "4x", "99999999999", "1 2"})
        EXPECT_FALSE(parseInt(bad, i)) << "'" << bad << "'";
    for (const char* bad : {"", "x", "1.0.0", "1,2"})
        EXPECT_FALSE(parseFloat(bad, f)) << bad;
    for (const char* bad : {"yes", "", "True"})
        EXPECT_FALSE(parseBool(bad, b)) << bad;
    // Too few, too many and empty components all fail; a missing one is not filled in with zero.
    for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "a,b,c", ""})
        EXPECT_FALSE(parseVec3(bad, v3)) << bad;
    EXPECT_FALSE(parseVec2("1,2,3", v2));
}

}  // namespace
}  // namespace varno
