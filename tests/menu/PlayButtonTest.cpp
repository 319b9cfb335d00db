/*
 * Clicks Play and follows what a drive costs: 0.2 of petrol and 180 s more on the refill time, or
 * the petrol page when the tank holds less than one drive. Each test opens the menu on a prepared
 * profile, clicks, then reads back stored keys and on-screen objects. Play also closes an open
 * wheel panel, and the last test steps the loading screen until the scene changes.
 */
#include <vector>

#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

class PlayButtonTest : public MenuFixture {};

TEST_F(PlayButtonTest, AFullTankDrivesAndStartsTheRefillCountdown) {
    openReturningMenu();
    click("PlayButton");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f);
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 180);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 0);
    EXPECT_EQ(get("DataManager.finalTimepetrol"), std::to_string(kNow + 180));
    EXPECT_EQ(get("DataManager.petrolTimeStop"), "0");
    EXPECT_EQ(get("$PetrolSlider.value"), "0.8");
    EXPECT_TRUE(active("LoadingScreen"));
}

TEST_F(PlayButtonTest, EachFurtherDriveMovesTheRefillTime180SecondsLater) {
    openReturningMenu();
    click("PlayButton");
    for (int drive = 2; drive <= 3; ++drive) {
        // Home from the drive: the menu is set up again, a little later.
        engine->clock().advance(20);
        openMenu();
        click("PlayButton");
    }
    // Three drives give 3 * 180 = 540 s from the first click, although the clock moved 40 s in
    // between: a running countdown is extended from its stored refill time, not from the present.
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 540);
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f);
}

TEST_F(PlayButtonTest, ExactlyOneDriveOfPetrolStillDrivesAndThenTheShopOpens) {
    openMenuWith([](ProfileStore& s) {
        // Three refill steps and a bit remain: the level of the refill time, 0.2.
        s.setFloat(keys::petrol, 0.2f);
        s.setInt(keys::PetrolTime, kNow + 600);
        s.setInt(keys::Petrolstatus, 0);
    });
    ASSERT_FLOAT_EQ(storedFloat(keys::petrol), 0.2f);
    click("PlayButton");
    EXPECT_TRUE(active("LoadingScreen"));
    EXPECT_LT(storedFloat(keys::petrol), 0.2f);
    // The 600 s still to go plus 180 for this drive.
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 780);

    openMenuWith([](ProfileStore& s) {
        s.setFloat(keys::petrol, 0.19999f);
        // The timer stays stopped here, so the set-up keeps this level, a hair under one drive,
        // instead of replacing it with a catch-up.
        s.setInt(keys::PetrolTime, 0);
    });
    click("PlayButton");
    EXPECT_FALSE(active("LoadingScreen"));
    EXPECT_TRUE(active("PetrolPage"));
    EXPECT_FALSE(active("MsgPanel")) << "short petrol shows no message";
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.19999f);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
}

TEST_F(PlayButtonTest, WithTheWheelPanelOpenPlayOnlyClosesIt) {
    // A full and an empty tank behave alike, so closing the panel must come before any petrol
    // check.
    for (float petrol : {1.0f, 0.0f}) {
        openMenuWith([petrol](ProfileStore& s) { s.setFloat(keys::petrol, petrol); });
        click("SpinnerButton");
        EXPECT_TRUE(active("SpinnerPanel"));
        EXPECT_EQ(get("$PlayButton.image.sprite"), "menu.back");
        click("PlayButton");
        EXPECT_FALSE(active("SpinnerPanel"));
        EXPECT_EQ(get("$PlayButton.image.sprite"), "menu.play");
        EXPECT_FALSE(active("LoadingScreen"));
        EXPECT_FALSE(active("PetrolPage"));
        EXPECT_EQ(storedFloat(keys::petrol), petrol);
    }
}

TEST_F(PlayButtonTest, TheLoadingScreenStoresTheCarAndShowsWholePercents) {
    openMenuWith([](ProfileStore& s) { s.setInt("MustangPurchased", 1); });
    click("nextCar");
    click("PlayButton");
    std::vector<std::string> shown;
    // The cap ends the loop if the load never finishes. The index is read again after the step so
    // that no label is taken from the next scene.
    for (int frame = 0; frame < 20 && get("@scene.index") == "0"; ++frame) {
        step(1, kMenuFrame);
        if (get("@scene.index") == "0") shown.push_back(get("$LoadingPercent.text"));
    }
    EXPECT_EQ(get("@scene.index"), "1");
    EXPECT_EQ(storedInt(keys::cars), 1);
    // The engine's load advances 0.2 a frame, shown against 0.9; it switches scenes at 1.0.
    const std::vector<std::string> expected = {"0%", "22%", "44%", "67%"};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace varno::test
