/*
 * Builds the controls for browsing the power cars and for buying a longer power duration, and
 * hands them to MenuManager through its fields. Everything hangs under four objects, which are
 * gathered in powershow and hidden at the end, so one list switches the whole view. The buttons
 * carry just operation names, which MenuManager answers.
 */
#include "menu/MenuManager.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {

void buildPowerPanel(Engine& engine, const MenuBehaviours& b) {
    MenuManager& menu = b.menu;
    Label& name = addLabel(
        engine, "PowerCarName", &b.layer,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -90}, .size = {520, 64}}, 48);
    menu.PowerCarName = &name;
    Button& previous =
        addButton(engine, "previousCarpower", &b.layer,
                  {.anchor = {0.5f, 0.5f}, .position = {-kArrowSpread, 40}, .size = {80, 80}},
                  "ui.arrow.left", {{&menu, "previousCarpower"}});
    Button& next =
        addButton(engine, "nextCarpower", &b.layer,
                  {.anchor = {0.5f, 0.5f}, .position = {kArrowSpread, 40}, .size = {80, 80}},
                  "ui.arrow.right", {{&menu, "nextCarpower"}});
    // Left and Right (the d-pad, the stick) turn the showroom as the arrows do.
    previous.role = ControlRole::SteerLeft;
    next.role = ControlRole::SteerRight;
    Image& panel =
        addImage(engine, "DurationPanel", &b.layer,
                 {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-20, -215}, .size = {400, 170}},
                 "ui.panel");
    // The caption, bar and purchase button are children of this panel, so hiding it hides them too
    // and they need no entry of their own in powershow.
    GameObject* p = &panel.gameObject();
    addLabel(engine, "DurationCaption", p,
             {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {20, -32}, .size = {360, 28}}, 22,
             "POWER DURATION", TextAlign::Left);
    // Measured from the panel's upper left corner: 20 in and 360 wide leaves the same margin of 20
    // on the right of the 400 wide panel.
    menu.timePowerSlider =
        &addSlider(engine, "DurationBar", p,
                   {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {20, -70}, .size = {360, 22}},
                   Vec4(0.7f, 0.3f, 0.95f, 1.0f));
    Button& upgrade =
        addButton(engine, "PurchaseButtonDuration", p,
                  {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {200, 56}},
                  "ui.button.green", {{&menu, "PurchaseButtonDuration"}});
    addImage(engine, "DurationPriceCoin", &upgrade.gameObject(),
             {.anchor = {0, 0.5f}, .position = {30, 0}, .size = {30, 30}}, "ui.coin");
    // The check writes the price here and the purchase reads it back from the same label.
    Label& price =
        addLabel(engine, "DurationPrice", &upgrade.gameObject(),
                 {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {54, 0}, .size = {130, 40}},
                 26, {}, TextAlign::Left);
    // Both fields must keep pointing at one label. It starts without text, so there is no price to
    // read back until the check has written one.
    menu.purchaseAmountpower = &price;
    menu.purchaseDurationAmount = &price;
    // The same button is handed over twice, as the object that can be switched on and off and as
    // the Button component.
    menu.purchasePowerButton = &upgrade.gameObject();
    menu.purchaseDUExtra = &upgrade;
    // A widget added straight to the layer must be listed here as well, or it stays on screen when
    // the power view is hidden.
    menu.powershow = {&name.gameObject(), &previous.gameObject(), &next.gameObject(), p};
    for (GameObject* object : menu.powershow)
        object->setActive(false);
}

}  // namespace varno::menuscene
