/*
 * Covers the menu's small controls (sound, quit, share on a desktop), the splash shown over the
 * garage, and the component that keeps an object alive across scene loads. Most tests click a
 * control and read the outcome from engine state such as the audio pause, the quit flag or the
 * clipboard.
 */
#include "menu/MenuFixture.h"
#include "menu/NeverDestroy.h"

namespace varno::test {
namespace {

class MenuButtonsTest : public MenuFixture {};

TEST_F(MenuButtonsTest, SoundTogglesTheGlobalPauseAndKeepsItAcrossVisits) {
    openMenu();
    EXPECT_EQ(get("@audio.paused"), "false");
    EXPECT_EQ(get("$Sound.image.sprite"), "menu.sound.on");
    click("Sound");
    EXPECT_EQ(storedInt(keys::Sound), 1);
    EXPECT_EQ(get("@audio.paused"), "true");
    EXPECT_EQ(get("$Sound.image.sprite"), "menu.sound.off");

    // Clears the pause by hand while the stored setting remains 1, so the next visit can only be
    // paused by its own set-up.
    engine->audio().paused = false;
    openMenu();
    EXPECT_EQ(get("@audio.paused"), "true") << "the set-up applies the stored setting";
    EXPECT_EQ(get("$Sound.image.sprite"), "menu.sound.off");
    click("Sound");
    EXPECT_EQ(storedInt(keys::Sound), 0);
    EXPECT_EQ(get("@audio.paused"), "false");
    EXPECT_EQ(get("$Sound.image.sprite"), "menu.sound.on");
}

TEST_F(MenuButtonsTest, QuitAsksTheApplicationToClose) {
    openMenu();
    EXPECT_EQ(get("@app.quit"), "false");
    click("Quit");
    EXPECT_EQ(get("@app.quit"), "true");
}

TEST_F(MenuButtonsTest, ShareOnDesktopCopiesTheSubjectAndTheTextWithTheStoreLink) {
    // Set before the menu opens, because the body is expected to contain the link right after the
    // first frame.
    engine->setSetting("share.storeLink", "https://varno.example.com/get");
    openMenu();
    EXPECT_EQ(get("MenuManager.subject"), "VARNO");
    EXPECT_EQ(get("MenuManager.body"),
              "Hey! Check out this awesome car game: https://varno.example.com/get");
    click("Share");
    EXPECT_EQ(engine->clipboard,
              "VARNO\nHey! Check out this awesome car game: https://varno.example.com/get");
    EXPECT_EQ(message(), "Copied to clipboard!");
}

TEST_F(MenuButtonsTest, TheSplashFillsFromItsStartAndHidesWhenFull) {
    openMenu();
    EXPECT_TRUE(active("GarageSplash"));
    // The ring starts at 0.8 and gains 0.2 per second, and openMenu has already run one frame of
    // 1/60 s.
    EXPECT_NEAR(std::stof(get("$SplashRing.fillAmount")), 0.8f + 0.2f / 60.0f, 1e-4f);
    step(30, kMenuFrame);
    EXPECT_EQ(get("$SplashPercent.text"), "90%") << "the whole part of 90.3";
    // After 31 frames the ring stood at 0.8 + 31 * 0.2 / 60, about 0.903. After 61 it would pass
    // 1.0, so the splash is full and hides.
    step(30, kMenuFrame);
    EXPECT_FALSE(active("GarageSplash"));
    EXPECT_EQ(get("$SplashPercent.text"), "100%");
}

// An object of the menu marked to survive scene loads is still there after a drive begins.
TEST_F(MenuButtonsTest, NeverDestroyKeepsItsObjectAndChildrenAcrossSceneLoads) {
    // Small scenes take the place of the real ones. KeptChild has no component of its own and
    // survives through its parent, while Gone shows that the load does remove ordinary objects.
    engine->registerScene(kMenuScene, [](Engine& e) {
        GameObject& kept = e.createObject("Kept");
        kept.addComponent<NeverDestroy>();
        e.createObject("KeptChild", &kept);
        e.createObject("Gone");
    });
    engine->registerScene(kGameplayScene, [](Engine& e) { e.createObject("Next"); });
    load(kMenuScene);
    step();
    load(kGameplayScene);
    step();
    EXPECT_NE(engine->find("Kept"), nullptr);
    EXPECT_NE(engine->find("KeptChild"), nullptr);
    EXPECT_EQ(engine->find("Gone"), nullptr);
    EXPECT_NE(engine->find("Next"), nullptr);
}

}  // namespace
}  // namespace varno::test
