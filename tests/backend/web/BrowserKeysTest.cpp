// The browser's key values as the names the key routing and the settings use.
#include <gtest/gtest.h>

#include <string>

#include "backend/web/BrowserKeys.h"

namespace varno::web {
namespace {

TEST(BrowserKeys, DomKeyValuesTakeTheNamesTheSettingsUse) {
    const struct {
        const char* dom;
        const char* name;  // empty: a key the game has no name for
    } cases[] = {
        {"ArrowLeft", "Left"},
        {"ArrowRight", "Right"},
        {" ", "Space"},
        {"Enter", "Return"},
        {"Escape", "Escape"},
        {"a", "A"},
        {"D", "D"},
        {"p", "P"},
        {"7", "7"},
        {"F11", "F11"},
        {"Shift", "Left Shift"},
        {"", ""},
        {"é", ""},
        {"Dead", ""},
        {"ArrowLeftX", ""},
        {"-", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(keyName(c.dom)), c.name) << "'" << c.dom << "'";
}

}  // namespace
}  // namespace varno::web
