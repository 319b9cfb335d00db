#pragma once
// The parts of the menu scene, each built by its own builder into the scene and wired to the
// menu's behaviours. The menu scene (MenuScene.cpp) builds them in drawing order, back to front.
namespace varno {

class Camera;
class DataManager;
class Engine;
class GameObject;
class MenuManager;
class SettingsMenu;
class ShopingCArt;

namespace menuscene {

// The menu's behaviours, and the layer the widgets of a part go into. A layer is a root object
// that stands for the whole canvas; layers are drawn in the order they were made.
struct MenuBehaviours {
    MenuManager& menu;
    DataManager& data;
    ShopingCArt& shop;
    SettingsMenu& settings;
    GameObject& layer;
};

// The turntable with the five cars and four power vehicles (all hidden until the menu shows
// one), and the camera aimed at it.
void buildShowroom(Engine& engine, GameObject& camera, MenuManager& menu);

// The settings panel over everything: volumes, full screen, frame time, the controls, and
// resetting the progress behind a question; it starts hidden.
void buildSettingsPanel(Engine& engine, const MenuBehaviours& b);

// Top of the screen: balances with their shop buttons, the settings and service buttons.
void buildTopBar(Engine& engine, const MenuBehaviours& b);

// The wheel button with the free-spin countdown; returns the button's object.
GameObject& buildWheelButton(Engine& engine, const MenuBehaviours& b);

// Car mode: name, arrows, stat bars with upgrade buttons, and the power-vehicles button; adds
// its objects to the menu's `normalshow`. Returns the power-vehicles button's "new" badge.
GameObject& buildGaragePanel(Engine& engine, const MenuBehaviours& b);

// The buy button shared by cars and power vehicles.
void buildBuyButton(Engine& engine, const MenuBehaviours& b);

// Power showcase: name, arrows, duration bar and its upgrade; adds its objects to `powershow`.
void buildPowerPanel(Engine& engine, const MenuBehaviours& b);

// Bottom right: the play button with the petrol gauge, its countdown and its shop button.
void buildPlayPanel(Engine& engine, const MenuBehaviours& b);

// The skip button on the missions screen's panel.
void buildSkipButton(Engine& engine, GameObject& missionsScreen, const MenuBehaviours& b);

// The prize wheel's panel, hidden until the wheel button opens it.
void buildWheelPanel(Engine& engine, const MenuBehaviours& b);

// Hands the play button to the wheel, which locks it while it turns (the play button is built
// after the wheel panel so that it is drawn over it as the panel's back button).
void wireWheelToPlayButton(MenuManager& menu);

// The shop's root, frame and three pages, hidden until a page opens.
void buildShop(Engine& engine, const MenuBehaviours& b);

// The loading screen of a drive and the garage's splash.
void buildLoadingScreens(Engine& engine, const MenuBehaviours& b);

// The message panel, drawn over everything.
void buildMessagePanel(Engine& engine, const MenuBehaviours& b);

}  // namespace menuscene
}  // namespace varno
