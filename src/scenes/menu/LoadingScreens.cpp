/*
 * Builds two full-screen ring displays, one for loading a drive and one as the garage's splash,
 * and gives each page component the ring and percent label it works on. The drive's screen is also
 * registered with the MenuManager and starts inactive, while the splash is left active.
 */
#include "menu/LoadingPage.h"
#include "menu/LoadingPageMenu.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSettings.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {
namespace {

// Holds references to widgets that live on scene objects, so the pointers taken from them stay
// valid after this small struct goes out of scope.
struct Ring {
    Image& ring;
    Label& percent;
};

// A full-screen backdrop with a caption, a progress ring and its percent.
Ring addRingScreen(Engine& e, GameObject& screen, const std::string& name, const char* caption) {
    addLabel(e, name + "Caption", &screen, {.position = {0, 170}, .size = {600, 70}}, 52, caption);
    Image& ring = addImage(e, name + "Ring", &screen, {.size = {220, 220}}, "ui.ring",
                           Vec4(0.95f, 0.7f, 0.1f, 1.0f));
    // Radial filling makes the fill amount sweep round the ring; zero matches the starting text of
    // 0%.
    ring.fillMethod = FillMethod::Radial;
    ring.fillAmount = 0.0f;
    Label& percent = addLabel(e, name + "Percent", &screen,
                              {.position = {0, -170}, .size = {200, 70}}, 48, "0%");
    return {ring, percent};
}

}  // namespace

void buildLoadingScreens(Engine& engine, const MenuBehaviours& b) {
    Image& loading =
        addImage(engine, "LoadingScreen", &b.layer, {.size = {1280, 720}}, "loading.backdrop");
    LoadingPageMenu& load = loading.gameObject().addComponent<LoadingPageMenu>();
    const Ring ring = addRingScreen(engine, loading.gameObject(), "Loading", "LOADING");
    load.cir = &ring.ring;
    load.perc = &ring.percent;
    load.menu = &b.menu;
    b.menu.loading = &loading.gameObject();
    // Switched off last, once the page component has its ring, label and menu.
    loading.gameObject().setActive(false);

    // The garage's splash at every visit of the menu, gone once its ring is full.
    Image& splash =
        addImage(engine, "GarageSplash", &b.layer, {.size = {1280, 720}}, "loading.backdrop");
    LoadingPage& page = splash.gameObject().addComponent<LoadingPage>();
    const Ring splashRing = addRingScreen(engine, splash.gameObject(), "Splash", "VARNO");
    page.cir = &splashRing.ring;
    page.perc = &splashRing.percent;
    page.amount = kSplashStartFill;
}

}  // namespace varno::menuscene
