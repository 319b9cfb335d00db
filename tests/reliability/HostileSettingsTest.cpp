// Settings files built to break a loader: numbers beyond a double, nesting deeper than any stack,
// bytes that are no text. Each loads without a crash, keeps the defaults where the file is of no
// use, and says what is wrong with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/Settings.h"
#include "platform/ProfileTestFiles.h"

namespace varno::test {
namespace {

using ::testing::HasSubstr;

struct HostileSettingsCase {
    const char* name;
    // A std::string and not a C string, because one case holds a zero byte in the middle.
    std::string text;
    const char* fault;  // in the message; empty: the file is good
    Settings expected;
};

// nested("ads", 2) gives {"ads": [[]]}. At a depth of 400000 the text is about 800 KB and still
// well-formed JSON.
std::string nested(const std::string& key, int depth) {
    return "{\"" + key + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The defaults with one value changed: what loading must give when the volume is the one good
// value in the file.
Settings withVolume(float volume) {
    Settings s;
    s.volume = volume;
    return s;
}

Settings withWidth(int width) {
    Settings s;
    s.window.width = width;
    return s;
}

class HostileSettings : public ::testing::TestWithParam<HostileSettingsCase> {
protected:
    // Made anew for each test, so no case sees the settings file of another.
    TempDir dir_;
};

TEST_P(HostileSettings, LoadWithoutACrashAndNameTheFault) {
    const HostileSettingsCase& c = GetParam();
    const std::string path = dir_.file("settings.json");
    writeBytes(path, c.text);
    const SettingsLoad load = loadSettings(path);
    EXPECT_TRUE(load.settings == c.expected)
        << "settings other than the defaults and the file's good "
           "values; message: "
        << load.message;
    // An empty `fault` starts with its terminating zero, which makes the condition false; the
    // message must then be empty too. Otherwise it has to name both the file and the fault.
    if (*c.fault) {
        EXPECT_THAT(load.message, HasSubstr(path));
        EXPECT_THAT(load.message, HasSubstr(c.fault));
    } else {
        EXPECT_EQ(load.message, "");
    }
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts on a failure, which can
    // be hundreds of thousands of brackets.
    EXPECT_TRUE(readBytes(path) == c.text) << "loading must leave the file as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettings,
    ::testing::Values(
        HostileSettingsCase{
            "NumberBeyondADouble", R"({"audio": {"volume": 1e400}})", "number overflow", {}},
        HostileSettingsCase{"NegativeNumberBeyondADouble",
                            R"({"window": {"width": -1e999}, "audio": {"volume": 0.5}})",
                            "number overflow",
                            {}},
        HostileSettingsCase{"DeepNestingWhereAGroupBelongs",
                            nested("ads", 400000),
                            "ads should be an object, not an array",
                            {}},
        HostileSettingsCase{"DeepNestingWhereANumberBelongs",
                            R"({"window": {"width": )" + std::string(300000, '[') +
                                std::string(300000, ']') + R"(}, "audio": {"volume": 0.5}})",
                            "window.width should be a whole number", withVolume(0.5f)},
        HostileSettingsCase{"DeepNestingUnderAnUnknownKey",
                            nested("future", 400000).insert(1, R"("window": {"width": 640}, )"), "",
                            withWidth(640)},
        HostileSettingsCase{"ZeroBytesInsideAString",
                            std::string("{\"share\": {\"storeLink\": \"a\0b\"}}", 30),
                            "is not valid JSON",
                            {}},
        HostileSettingsCase{"ByteOrderMarkFirst", "\xEF\xBB\xBF{\"audio\": {\"volume\": 0.25}}", "",
                            withVolume(0.25f)},
        HostileSettingsCase{"WidthBeyondSixtyFourBits",
                            R"({"window": {"width": 123456789012345678901234567890}})",
                            "window.width should be a whole number",
                            {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varno::test
