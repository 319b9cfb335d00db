// The one-text form of the Profile: what goes in comes back bit for bit, and anything that is not
// a whole profile of this form is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/ProfileText.h"

namespace varno {
namespace {

// Checks that encodeProfile and decodeProfile undo each other and that decodeProfile rejects
// malformed text as a whole. The round-trip tests fill a ProfileMap, encode it, decode into a
// second map and compare the two, floats by their bits. The refusal suite feeds one bad text per
// case into a map that already holds a value, then checks the message and that the map did not
// change.
std::uint32_t bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(ProfileText, ValuesComeBackBitForBit) {
    ProfileMap values;
    values.setInt("coins", 1000);
    values.setInt("low", INT_MIN);
    values.setInt("high", INT_MAX);
    values.setFloat("petrol", 0.6f);
    values.setFloat("minusZero", -0.0f);
    // NaN is unequal even to itself, so this value could never pass a plain float comparison.
    values.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    values.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    values.setFloat("inf", -std::numeric_limits<float>::infinity());

    ProfileMap back;
    std::string fault;
    ASSERT_TRUE(decodeProfile(encodeProfile(values), back, fault)) << fault;
    // The loop below visits only the original keys; comparing the key lists first is what catches
    // an extra key in the decoded map.
    EXPECT_EQ(back.keys(), values.keys());
    for (const std::string& key : values.keys()) {
        const StoredValue a = values.get(key), b = back.get(key);
        EXPECT_EQ(a.kind, b.kind) << key;
        EXPECT_EQ(a.i, b.i) << key;
        EXPECT_EQ(bits(a.f), bits(b.f)) << key;
    }
}

TEST(ProfileText, KeysWithAnyBytesComeBack) {
    // Each key would break a simple line format in its own way. An unescaped % in "%41 is not A"
    // would be decoded to the letter A, and "trailing " loses its last space if the decoder trims
    // lines.
    const std::string keys[] = {"with space", "100%",         "line\nbreak", "tab\there",
                                "ünïcode",    "%41 is not A", "trailing "};
    ProfileMap values;
    int n = 0;
    for (const std::string& key : keys)
        values.setInt(key, ++n);
    const std::string text = encodeProfile(values);
    EXPECT_EQ(text.find("line\nbreak"), std::string::npos) << "a newline in a key must be escaped";

    ProfileMap back;
    std::string fault;
    ASSERT_TRUE(decodeProfile(text, back, fault)) << fault;
    n = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(back.getInt(key), ++n) << key;
}

TEST(ProfileText, AnEmptyProfileIsJustTheHeader) {
    ProfileMap back;
    // An entry from before the decode, there to show that success replaces the map's contents and
    // does not merge into them.
    back.setInt("old", 1);
    std::string fault;
    EXPECT_EQ(encodeProfile(ProfileMap{}), "varno-profile 1\n");
    ASSERT_TRUE(decodeProfile("varno-profile 1\n", back, fault)) << fault;
    EXPECT_TRUE(back.keys().empty()) << "decoding replaces what the map held";
}

struct BadText {
    const char* name;
    std::string text;
    const char* fault;  // a part of the message
};

void PrintTo(const BadText& c, std::ostream* os) {
    *os << c.name;
}

class ProfileTextRefuses : public ::testing::TestWithParam<BadText> {};

// The text must be checked to its end before the map is touched. In CutShort the coins line is
// valid and the fault comes after it, so a decoder that stored as it read would leave coins
// behind; the size check catches that, since "kept" alone would still read 7.
TEST_P(ProfileTextRefuses, TextThatIsNotAWholeProfile) {
    ProfileMap into;
    into.setInt("kept", 7);
    std::string fault;
    EXPECT_FALSE(decodeProfile(GetParam().text, into, fault));
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
    EXPECT_EQ(into.getInt("kept"), 7) << "a refused text must leave the map untouched";
    EXPECT_EQ(into.keys().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextRefuses,
    ::testing::Values(
        BadText{"Empty", "", "not a profile"},
        BadText{"ForeignJson", R"({"coins": 5})", "not a profile"},
        BadText{"OtherVersion", "varno-profile 2\ni 1 coins\n", "not a profile"},
        BadText{"CutShort", "varno-profile 1\ni 5 coins\ni 6 gem", "line 3 is cut short"},
        BadText{"UnknownKind", "varno-profile 1\ns 5 coins\n", "line 2 is not a value"},
        BadText{"IntOutOfRange", "varno-profile 1\ni 99999999999 coins\n", "line 2"},
        BadText{"IntWithJunk", "varno-profile 1\ni 12x coins\n", "line 2"},
        BadText{"FloatNotEightDigits", "varno-profile 1\nf 3f80000 speed\n", "line 2"},
        BadText{"FloatNotHex", "varno-profile 1\nf 3f80000g speed\n", "line 2"},
        BadText{"NoKey", "varno-profile 1\ni 5 \n", "line 2"},
        BadText{"BadEscape", "varno-profile 1\ni 5 a%4\n", "line 2"},
        BadText{"BadEscapeDigits", "varno-profile 1\ni 5 a%zz\n", "line 2"},
        BadText{"ControlByteInKey", std::string("varno-profile 1\ni 5 a\rb\n"), "line 2"},
        BadText{"BlankLine", "varno-profile 1\n\n", "line 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varno
