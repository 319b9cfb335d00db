/*
 * Decides whether a text is a valid key name and whether two names mean the same key, ignoring
 * case. isKeyName tries the cheap patterns first (single characters, function keys, the upper
 * keypad digits) and then searches the table of longer names.
 */
#include "app/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varno {
namespace {

// Letters, digits, F1..F24 and the single characters are checked by pattern; the rest by name.
constexpr std::array<std::string_view, 40> kNamedKeys = {
    "Return",   "Escape",    "Backspace",  "Tab",         "Space",       "Delete",
    "Insert",   "Home",      "End",        "PageUp",      "PageDown",    "Left",
    "Right",    "Up",        "Down",       "CapsLock",    "PrintScreen", "ScrollLock",
    "Pause",    "Menu",      "Left Shift", "Right Shift", "Left Ctrl",   "Right Ctrl",
    "Left Alt", "Right Alt", "Left GUI",   "Right GUI",   "Numlock",     "Keypad Enter",
    "Keypad +", "Keypad -",  "Keypad *",   "Keypad /",    "Keypad .",    "Keypad 0",
    "Keypad 1", "Keypad 2",  "Keypad 3",   "Keypad 4",
};
// The keypad digits that kNamedKeys leaves out; a name is valid through one or the other.
constexpr std::string_view kKeypadDigits = "56789";
// Punctuation keys named by their own character; the double backslash is one backslash.
constexpr std::string_view kSingleCharacters = "-=[]\\;',./`";

// The length limit keeps the number to two digits, so it cannot overflow. "F24" gives 2, then 24,
// and passes; "F25" is out of range, and "F05" is refused for its leading zero.
bool functionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || std::toupper(name[0]) != 'F') return false;
    int number = 0;
    for (char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 24 && name[1] != '0';
}

// Eight characters are the seven of "Keypad " with its space, plus one digit. The size is tested
// first, so name[7] is in range.
bool keypadDigit(std::string_view name) {
    return name.size() == 8 && sameKeyName(name.substr(0, 7), "Keypad ") &&
           kKeypadDigits.find(name[7]) != std::string_view::npos;
}

}  // namespace

// The sizes are compared first because std::equal takes its length from the first range alone and
// would read past a shorter second one. The casts matter because tolower is undefined for negative
// char values.
bool sameKeyName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isKeyName(std::string_view name) {
    // One-character names are settled here. An empty name falls through and matches nothing, so it
    // is not a key name.
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        return std::isalnum(c) || kSingleCharacters.find(name[0]) != std::string_view::npos;
    }
    if (functionKey(name) || keypadDigit(name)) return true;
    return std::any_of(kNamedKeys.begin(), kNamedKeys.end(),
                       [name](std::string_view k) { return sameKeyName(k, name); });
}

}  // namespace varno
