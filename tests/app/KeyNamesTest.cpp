// Key names as SDL spells them, in any case; anything else is no key.
#include <gtest/gtest.h>

#include "app/KeyNames.h"

namespace varno::test {
namespace {

TEST(KeyNamesTest, KeysAreKnownByTheirSdlNamesInAnyCase) {
    // Covers letters, digits, punctuation, the keypad and names with a space.
    for (const char* name :
         {"Escape", "escape", "Left", "Right", "A", "d", "Space", "Return", "P", "F11", "f3", "F24",
          "7", "Left Shift", "Keypad Enter", "Keypad 9", "PageUp", "/", "`"})
        EXPECT_TRUE(isKeyName(name)) << name;
    // These are near misses: F0 and F25 lie just outside the function keys, "F011" has a leading
    // zero, "LeftShift " lacks the inner space and has a trailing one, and the last is a two-byte
    // UTF-8 letter.
    for (const char* name : {"", "Nope", "Esc", "F0", "F25", "F011", "Keypad", "Keypad Z",
                             "LeftShift ", "AB", "!", "\xc3\xa9"})
        EXPECT_FALSE(isKeyName(name)) << name;
}

TEST(KeyNamesTest, NamesMatchWhateverTheirCase) {
    EXPECT_TRUE(sameKeyName("RETURN", "return"));
    EXPECT_TRUE(sameKeyName("Left Shift", "left shift"));
    // Whole names are compared, so a shared beginning is not a match.
    EXPECT_FALSE(sameKeyName("Left", "Left Shift"));
    EXPECT_FALSE(sameKeyName("A", "D"));
}

}  // namespace
}  // namespace varno::test
