/*
 * Places the play button and the petrol gauge on the menu layer, and the skip button beside the
 * missions. buildPlayPanel leaves pointers to its widgets in MenuManager and DataManager, which
 * can then change what they show; buildSkipButton stores nothing and needs a missions screen that
 * is already built. Clicks go out as operation names bound to a behaviour, so no click is handled
 * here.
 */
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/ShopingCArt.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {

void buildPlayPanel(Engine& engine, const MenuBehaviours& b) {
    MenuManager& menu = b.menu;
    // The pair must be filled before the button is made, because the button takes its first sprite
    // from entry 0. Entry 1 is the back picture.
    menu.BPbutton = {Sprite{"menu.play"}, Sprite{"menu.back"}};
    menu.playButton =
        &addButton(engine, "PlayButton", &b.layer,
                   {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-20, 20}, .size = {280, 100}},
                   menu.BPbutton[0].name, {{&menu, "PlayButton"}});
    menu.playButton->role = ControlRole::Confirm;
    // The play button covers heights 20 to 120 above the bottom edge, so 132 leaves a gap of 12.
    Image& gauge = addImage(
        engine, "PetrolGauge", &b.layer,
        {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-20, 132}, .size = {280, 44}}, "ui.pill");
    GameObject* g = &gauge.gameObject();
    addImage(engine, "PetrolIcon", g, {.anchor = {0, 0.5f}, .position = {26, 0}, .size = {34, 34}},
             "ui.petrol");
    // The menu and the timers show the same tank on one gauge.
    Slider& tank =
        addSlider(engine, "PetrolSlider", g,
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {50, 0}, .size = {210, 22}},
                  Vec4(0.95f, 0.3f, 0.2f, 1.0f));
    menu.PetrolSlider = &tank;
    b.data.PetrolSlider = &tank;
    b.data.petrolTimeText = &addLabel(
        engine, "PetrolTimeText", g,
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {50, 0}, .size = {210, 40}}, 24);
    // The pivot on the right edge and the -8 hang this button outside the gauge, to its left.
    addButton(engine, "PetrolTankButton", g,
              {.anchor = {0, 0.5f}, .pivot = {1, 0.5f}, .position = {-8, 0}, .size = {44, 44}},
              "ui.plus", {{&b.shop, "PetrolTankButton"}, {&b.shop, "SetData"}});
}

void buildSkipButton(Engine& engine, GameObject& missionsScreen, const MenuBehaviours& b) {
    // Beside the mission panel, or on its own when the screen has none.
    GameObject* panel = missionsScreen.findChild("MissionPanel");
    // Place and parent are chosen by the same test and must stay paired: {10, 0} is measured from
    // the mission panel's right edge, {500, 20} from the screen's lower left corner.
    const Place place =
        panel ? Place{.anchor = {1, 0}, .pivot = {0, 0}, .position = {10, 0}, .size = {150, 60}}
              : Place{.anchor = {0, 0}, .pivot = {0, 0}, .position = {500, 20}, .size = {150, 60}};
    Button& skip = addButton(engine, "SkipButton", panel ? panel : &missionsScreen, place,
                             "ui.button.video", {{&b.menu, "SkipButton"}});
    // Right of the video sign the sprite draws at the button's left.
    addLabel(engine, "SkipButtonText", &skip.gameObject(),
             {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-14, 0}, .size = {80, 40}}, 24,
             "SKIP", TextAlign::Right);
}

}  // namespace varno::menuscene
