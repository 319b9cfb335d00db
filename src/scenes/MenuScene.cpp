#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/SettingsMenu.h"
#include "menu/ShopingCArt.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/MenuSettings.h"
#include "scenes/Scenes.h"
#include "scenes/Services.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/MissionsScreen.h"

namespace varno {

using namespace menuscene;

namespace {

// The garage's values and the share text on the menu's central behaviour.
void configureMenu(Engine& engine, MenuManager& menu) {
    menu.DodgeMax = kDodgeMax;
    menu.MustangMax = kMustangMax;
    menu.CamaroMax = kCamaroMax;
    menu.LambMax = kLambMax;
    menu.BuggatiMax = kBuggatiMax;
    menu.CarPrice = kCarPrice;
    menu.PowerCarPrice = kPowerCarPrice;
    menu.body += engine.setting("share.storeLink");
}

}  // namespace

// The menu: the showroom and the garage's panels, the missions screen, the prize wheel, the shop,
// the loading screen and the message panel, drawn back to front in the order built here. The
// menu's behaviours come before the missions screen so that the first-visit initialisation has
// run when the screen first reads the Profile.
void buildMenuScene(Engine& engine) {
    buildServices(engine);
    GameObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.addComponent<Camera>();

    MenuManager& menu = engine.createObject("MenuManager").addComponent<MenuManager>();
    DataManager& data = engine.createObject("DataManager").addComponent<DataManager>();
    ShopingCArt& shop = engine.createObject("ShopManager").addComponent<ShopingCArt>();
    SettingsMenu& settings = engine.createObject("SettingsManager").addComponent<SettingsMenu>();
    menu.data = &data;
    menu.shop = &shop;
    configureMenu(engine, menu);
    buildShowroom(engine, camera, menu);

    // Under the missions screen: the garage's own widgets.
    const MenuBehaviours b{menu, data, shop, settings, engine.createObject("GarageCanvas")};
    buildTopBar(engine, b);
    GameObject& wheelButton = buildWheelButton(engine, b);
    GameObject& powerBadge = buildGaragePanel(engine, b);
    buildPowerPanel(engine, b);
    // The last elements stay as they are when the showcase opens: the wheel button remains
    // usable there, and the power button's badge goes only when the showcase is left directly.
    menu.normalshow.push_back(&wheelButton);
    menu.powershow.push_back(&powerBadge);
    buildBuyButton(engine, b);
    GameObject& missions = buildMissionsScreen(engine);
    buildSkipButton(engine, missions, b);

    // Over the missions screen: the panels that cover the garage, and the play button over them.
    const MenuBehaviours over{menu, data, shop, settings, engine.createObject("OverlayCanvas")};
    buildWheelPanel(engine, over);
    buildPlayPanel(engine, over);
    wireWheelToPlayButton(menu);
    buildShop(engine, over);
    buildLevelUpPopup(engine, missions);
    buildLoadingScreens(engine, over);
    buildMessagePanel(engine, over);
    buildSettingsPanel(engine, over);
}

}  // namespace varno
