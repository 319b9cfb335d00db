/*
 * Builds the menu's top row, with balance pills on the left and round buttons on the right, and
 * separately the button that leads to the lucky wheel. For most buttons one string is both the
 * object's name and the operation it calls, so renaming one changes the other. The amount labels,
 * sound button and wheel animator go to MenuManager and the spin time label to DataManager, which
 * can then update them.
 */
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/SettingsMenu.h"
#include "menu/ShopingCArt.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {
namespace {

constexpr float kBarTop = -16.0f;
constexpr Vec2 kBalanceSize{240.0f, 56.0f};
constexpr Vec2 kIconButton{64.0f, 64.0f};
// The button width of 64 plus a gap of 14.
constexpr float kIconSpacing = 78.0f;

// A balance pill: icon, amount and a "+" that opens the shop on the page selling it.
Label& addBalance(Engine& e, const std::string& name, float x, const char* icon,
                  const MenuBehaviours& b, const char* shopPage) {
    // The pill is 240 wide, so the coin pill at x 20 ends at 260 and the diamond pill at 280
    // leaves a gap of 20.
    Image& pill = addImage(
        e, name + "Bar", &b.layer,
        {.anchor = {0, 1}, .pivot = {0, 1}, .position = {x, kBarTop}, .size = kBalanceSize},
        "ui.pill");
    GameObject* p = &pill.gameObject();
    addImage(e, name + "Icon", p, {.anchor = {0, 0.5f}, .position = {30, 0}, .size = {44, 44}},
             icon);
    // The amount has the room from 60 to 180 inside the pill; the icon ends at 52 and the "+"
    // starts at 190.
    Label& amount =
        addLabel(e, name + "Text", p,
                 {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {60, 0}, .size = {120, 44}},
                 30, {}, TextAlign::Left);
    // Both calls go to the shop, in this order: the page's operation first, then SetData.
    addButton(e, shopPage, p, {.anchor = {1, 0.5f}, .position = {-28, 0}, .size = {44, 44}},
              "ui.plus", {{&b.shop, shopPage}, {&b.shop, "SetData"}});
    return amount;
}

// One of the round buttons along the top right, counted from the right edge.
Button& addIconButton(Engine& e, GameObject& layer, int slot, const char* operation,
                      const char* sprite, Component& target) {
    // Slots count leftwards: slot 0 has its right edge 20 from the canvas edge, slot 1 at 98 and
    // slot 5 at 410. The target is any Component, which lets the settings button in slot 2 call
    // SettingsMenu while its neighbours call MenuManager.
    return addButton(e, operation, &layer,
                     {.anchor = {1, 1},
                      .pivot = {1, 1},
                      .position = {-20.0f - kIconSpacing * static_cast<float>(slot), kBarTop},
                      .size = kIconButton},
                     sprite, {{&target, operation}});
}

}  // namespace

void buildTopBar(Engine& engine, const MenuBehaviours& b) {
    b.menu.coinText = &addBalance(engine, "Coin", 20, "ui.coin", b, "coinsButton");
    b.menu.diamondText = &addBalance(engine, "Diamond", 280, "ui.diamond", b, "DaimondButton");
    addIconButton(engine, b.layer, 0, "Quit", "menu.quit", b.menu);
    // The one round button whose pointer is kept, since its picture has an on and an off version.
    b.menu.soundB = &addIconButton(engine, b.layer, 1, "Sound", "menu.sound.on", b.menu);
    addIconButton(engine, b.layer, 2, "OpenSettings", "menu.settings", b.settings);
    addIconButton(engine, b.layer, 3, "Share", "menu.share", b.menu);
    addIconButton(engine, b.layer, 4, "ShowAcheivement", "menu.achievements", b.menu);
    addIconButton(engine, b.layer, 5, "ShowLeadeboard", "menu.leaderboard", b.menu);
    // Entry 0 is the "on" sprite, the one the button was created with, and entry 1 is "off".
    b.menu.soundS = {Sprite{"menu.sound.on"}, Sprite{"menu.sound.off"}};
}

GameObject& buildWheelButton(Engine& engine, const MenuBehaviours& b) {
    Button& wheel = addButton(engine, "SpinnerButton", &b.layer,
                              {.anchor = {0, 0.5f}, .position = {90, 110}, .size = {120, 120}},
                              "menu.wheelbutton", {{&b.menu, "SpinnerButton"}});
    // Animates while spins are available.
    b.menu.SpinAinm = &wheel.gameObject().addComponent<Animator>();
    // The label hangs 6 below the button and is its child, so it is shown and hidden together with
    // it.
    b.data.spinTimeText = &addLabel(
        engine, "SpinTimeText", &wheel.gameObject(),
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 1}, .position = {0, -6}, .size = {160, 34}}, 24);
    return wheel.gameObject();
}

}  // namespace varno::menuscene
