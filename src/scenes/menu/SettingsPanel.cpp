/*
 * Builds the settings window: volume rows, on/off switches, a progress reset with its question,
 * and the controls card, under a dimming root that fills the canvas. The left column is laid out
 * by row number through rowY, and control names double as the operations called on SettingsMenu.
 * SettingsMenu receives the bars, state labels, question and root it has to update or show later.
 * The window is left hidden.
 */
#include <string>

#include "menu/SettingsMenu.h"
#include "scenes/ControlsCard.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {
namespace {

constexpr float kLeft = -280.0f;  // the options' column, left of the controls card
constexpr float kRowStep = 84.0f;
constexpr float kFirstRow = 150.0f;

// Heights are measured up from the frame's centre, so rows go down as the number grows: row 0 is
// at 150, row 1 at 66, row 4 at 150 - 4 * 84 = -186.
float rowY(int row) {
    return kFirstRow - kRowStep * static_cast<float>(row);
}

// The caption is centred at -410 and 220 wide, so it ends at -300, just short of the "-" button
// that starts at -298.
void addCaption(Engine& e, GameObject& frame, const std::string& name, int row, const char* text) {
    addLabel(e, name + "Caption", &frame, {.position = {kLeft - 130, rowY(row)}, .size = {220, 44}},
             26, text, TextAlign::Left);
}

// A volume: its caption, a bar, and a button either side that takes or gives a tenth.
Slider& addVolumeRow(Engine& e, GameObject& frame, SettingsMenu& menu, int row, const char* name,
                     const char* text) {
    // The name is a prefix for objects and operations alike: "Effects" gives EffectsDown,
    // EffectsBar and EffectsUp, and SettingsMenu must answer to EffectsDown and EffectsUp.
    const std::string n = name;
    addCaption(e, frame, n, row, text);
    const float y = rowY(row);
    ui::addButton(e, n + "Down", &frame, {.position = {kLeft + 10, y}, .size = {56, 56}},
                  "ui.button.blue", {{&menu, n + "Down"}}, "-", 34);
    // The bar runs from -225 to -75, the buttons end at -242 and start at -58, so there is a gap
    // of 17 on both sides.
    Slider& bar = addSlider(e, n + "Bar", &frame, {.position = {kLeft + 130, y}, .size = {150, 22}},
                            Vec4(0.35f, 0.85f, 0.4f, 1.0f));
    ui::addButton(e, n + "Up", &frame, {.position = {kLeft + 250, y}, .size = {56, 56}},
                  "ui.button.blue", {{&menu, n + "Up"}}, "+", 34);
    return bar;
}

// An option that is on or off: its caption and a button that shows and flips it.
Label& addSwitchRow(Engine& e, GameObject& frame, SettingsMenu& menu, int row, const char* name,
                    const char* text) {
    addCaption(e, frame, std::string(name) + "Switch", row, text);
    Button& flip =
        ui::addButton(e, name, &frame, {.position = {kLeft + 130, rowY(row)}, .size = {170, 60}},
                      "ui.button.purple", {{&menu, name}});
    // The label is created without text and returned, so that SettingsMenu can write the current
    // state into it.
    return addLabel(e, std::string(name) + "State", &flip.gameObject(), {.size = {150, 44}}, 28);
}

// The question covers the whole frame and is added to it last, after the controls it has to cover.
GameObject& buildResetQuestion(Engine& e, GameObject& frame, SettingsMenu& menu) {
    Image& cover = addImage(e, "ResetQuestion", &frame, {.size = {1120, 600}}, "ui.panel",
                            Vec4(0.0f, 0.0f, 0.0f, 0.75f));
    GameObject& q =
        addImage(e, "ResetBox", &cover.gameObject(), {.size = {640, 320}}, "ui.panel.message")
            .gameObject();
    addLabel(e, "ResetTitle", &q, {.position = {0, 90}, .size = {560, 56}}, 40,
             "RESET ALL PROGRESS?");
    addLabel(e, "ResetWarning", &q, {.position = {0, 30}, .size = {560, 40}}, 24,
             "Coins, cars, upgrades and levels are lost for good.");
    ui::addButton(e, "ResetYes", &q, {.position = {-140, -80}, .size = {240, 76}}, "ui.button",
                  {{&menu, "ResetYes"}}, "RESET", 32);
    // The Close role goes to KEEP, the answer that loses nothing, and not to RESET.
    ui::addButton(e, "ResetNo", &q, {.position = {140, -80}, .size = {240, 76}}, "ui.button.green",
                  {{&menu, "ResetNo"}}, "KEEP", 32)
        .role = ControlRole::Close;
    // The question is hidden on its own object, so showing the settings root does not bring it up
    // as well.
    cover.gameObject().setActive(false);
    return cover.gameObject();
}

}  // namespace

void buildSettingsPanel(Engine& engine, const MenuBehaviours& b) {
    SettingsMenu& menu = b.settings;
    Image& root = addImage(engine, "SettingsPanel", &b.layer, {.size = {1280, 720}}, "ui.panel",
                           Vec4(0.0f, 0.0f, 0.0f, 0.7f));
    GameObject& frame =
        addImage(engine, "SettingsFrame", &root.gameObject(), {.size = {1120, 600}}, "ui.panel")
            .gameObject();
    ui::addButton(engine, "CloseSettings", &frame,
                  {.anchor = {0, 1}, .pivot = {0, 1}, .position = {20, -20}, .size = {70, 60}},
                  "ui.arrow.left", {{&menu, "CloseSettings"}})
        .role = ControlRole::Close;
    addLabel(engine, "SettingsTitle", &frame,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -22}, .size = {500, 56}}, 44,
             "SETTINGS");
    menu.effectsBar = &addVolumeRow(engine, frame, menu, 0, "Effects", "EFFECTS");
    menu.engineBar = &addVolumeRow(engine, frame, menu, 1, "Engine", "ENGINE");
    menu.fullscreenText = &addSwitchRow(engine, frame, menu, 2, "FullScreen", "FULL SCREEN");
    menu.frameTimeText = &addSwitchRow(engine, frame, menu, 3, "FrameTime", "FRAME TIME");
    // Takes row 4 of the same grid, lowered by 10 to stand a little apart from the switches. It
    // has no caption, so it is centred on the column itself.
    ui::addButton(engine, "ResetProgress", &frame,
                  {.position = {kLeft, rowY(4) - 10}, .size = {340, 70}}, "ui.button",
                  {{&menu, "ResetProgress"}}, "RESET PROGRESS", 28);
    // The card spans 40 to 500 across, clear of the "+" buttons, which end at -2.
    ui::addControlsCard(engine, "SettingsControls", &frame,
                        {.position = {270, -30}, .size = {460, 420}});
    menu.resetQuestion = &buildResetQuestion(engine, frame, menu);
    menu.panel = &root.gameObject();
    // The root is hidden and not just the frame, so the dimming goes away with the window.
    root.gameObject().setActive(false);
}

}  // namespace varno::menuscene
