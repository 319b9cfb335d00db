/*
 * Builds the controls card from a fixed table, one row of caps and a description for each entry.
 * The card is created first, since its title and rows are attached to it, and each cap in turn is
 * the parent of its own text.
 */
#include "scenes/ControlsCard.h"

#include <array>
#include <string>

#include "scenes/Ui.h"

namespace varno::ui {
namespace {

// Caps are read from the left up to the first empty one, so a single key goes in the first place.
struct KeyRow {
    std::array<const char*, 2> caps;  // a second cap may be empty
    const char* does;
};

// The keyboard first, then the pointer and touch, then the gamepad.
constexpr std::array<KeyRow, 9> kKeyRows = {{
    {{"LEFT", "RIGHT"}, "CHANGE LANE"},
    {{"A", "D"}, "CHANGE LANE"},
    {{"UP", "DOWN"}, "CHOOSE"},
    {{"SPACE", "ENTER"}, "START, PRESS"},
    {{"ESC", "P"}, "PAUSE, BACK"},
    {{"F11", ""}, "FULL SCREEN"},
    {{"MOUSE", "TOUCH"}, "PRESS, STEER"},
    {{"D-PAD", "STICK"}, "CHANGE LANE"},
    {{"SOUTH", "EAST"}, "PRESS, BACK"},
}};

constexpr float kRowHeight = 36.0f;
// The centre of the first row, measured down from the card's top edge; the ninth row lands at -78
// - 8 * 36 = -366.
constexpr float kTop = -78.0f;

void addKeyRow(Engine& e, GameObject* card, const std::string& cardName, std::size_t row) {
    const KeyRow& k = kKeyRows[row];
    const float y = kTop - kRowHeight * static_cast<float>(row);
    // The row number goes into each name, as in "Key4Cap1" after the card's name, which keeps the
    // rows' names apart.
    const std::string name = cardName + "Key" + std::to_string(row);
    float x = 24.0f;
    for (std::size_t c = 0; c < k.caps.size() && k.caps[c][0] != '\0'; ++c) {
        // Up to two characters get the narrow cap: "UP" is 48 wide, "F11" is 92.
        const float width = std::string(k.caps[c]).size() > 2 ? 92.0f : 48.0f;
        GameObject& cap =
            addImage(
                e, name + "Cap" + std::to_string(c), card,
                {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {x, y}, .size = {width, 32}},
                "ui.pill")
                .gameObject();
        addLabel(e, name + "CapText" + std::to_string(c), &cap, {.size = {width - 8, 28}}, 19,
                 k.caps[c]);
        // Two wide caps end at 24 + 92 + 8 + 92 = 216, which clears the description starting at
        // 236.
        x += width + 8.0f;
    }
    addLabel(e, name + "Does", card,
             {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {236, y}, .size = {190, 32}}, 22,
             k.does, TextAlign::Left);
}

}  // namespace

GameObject& addControlsCard(Engine& e, const std::string& name, GameObject* parent,
                            const RectLayout& place) {
    GameObject& card = addImage(e, name, parent, place, "ui.panel.inner").gameObject();
    addLabel(e, name + "Title", &card,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -16}, .size = {380, 40}}, 32,
             "CONTROLS");
    for (std::size_t row = 0; row < kKeyRows.size(); ++row)
        addKeyRow(e, &card, name, row);
    return card;
}

}  // namespace varno::ui
