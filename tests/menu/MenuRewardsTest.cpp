/*
 * Checks what the menu pays for rewarded videos: a skipped mission, a step of petrol or 300 coins,
 * along with the cases that must pay nothing. A test clicks an offer, finishes the video through
 * the console and runs a frame, after which the reward is in the store and on the labels. The
 * reward event belongs to AdsManager and outlives a single menu, so subscribing and leaving are
 * tested as well. A last test covers the services' volume and screens.
 */
#include "menu/MenuFixture.h"
#include "platform/Audio.h"
#include "services/AdsManager.h"

namespace varno::test {
namespace {

class MenuRewardsTest : public MenuFixture {
protected:
    // The player watches the video on screen to the end; the reward arrives in the next frame.
    void watchVideo() {
        // Without a rewarded video on screen there is nothing to finish; the assertion leaves this
        // helper, not the calling test.
        ASSERT_EQ(get("@ads.showing"), "rewarded");
        runOk("ads finish\nstep");
    }
};

TEST_F(MenuRewardsTest, ASkippedMissionCountsAsCompletedOnTheMissionsScreen) {
    openReturningMenu();
    ASSERT_EQ(get("$MissionText.text"), "Pass 1 checkpoints");
    click("SkipButton");
    watchVideo();
    // The skip moves the mission count from 1 to 2. NewMission back at 0 means the screen has
    // already dealt with the change, without waiting for another visit.
    EXPECT_EQ(storedInt(keys::MissionCount), 2);
    EXPECT_EQ(storedInt(keys::NewMission), 0) << "the screen took the skip at once";
    EXPECT_EQ(storedInt(keys::Level), 1) << "3500 XP reach the first level";
    EXPECT_EQ(get("$MissionPanel.Animator.state"), "showmission");
    EXPECT_NE(get("$MissionText.text"), "Pass 1 checkpoints");
}

TEST_F(MenuRewardsTest, WithoutAVideoTheOffersSayNoAdsAreAvailable) {
    openReturningMenu();
    runOk("ads rewarded none");
    for (const char* offer : {"SkipButton", "videoAdForPetrol", "CoinButtonVideoAD"}) {
        // The petrol and coins offers sit on pages of their own, which have to be opened first;
        // the skip button is on the menu itself.
        if (std::string(offer) == "videoAdForPetrol") click("PetrolTankButton");
        if (std::string(offer) == "CoinButtonVideoAD") click("coinsButton");
        click(offer);
        EXPECT_EQ(message(), "No Ads are available.") << offer;
        EXPECT_EQ(get("@ads.showing"), "none") << offer;
    }
    EXPECT_EQ(storedInt(keys::MissionCount), 1);
    EXPECT_EQ(storedInt(keys::coins), 1000);
}

TEST_F(MenuRewardsTest, APetrolVideoAddsOneStepAndBringsTheRefillCloser) {
    openMenuWith([](ProfileStore& s) {
        s.setFloat(keys::petrol, 0.6f);
        // Five minutes remain until the tank is full, and status 0 keeps the timer running.
        s.setInt(keys::PetrolTime, kNow + 300);
        s.setInt(keys::Petrolstatus, 0);
    });
    ASSERT_FLOAT_EQ(storedFloat(keys::petrol), 0.6f);
    click("PetrolTankButton");
    click("videoAdForPetrol");
    watchVideo();
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f);
    // One step of 0.2 takes 180 seconds off the wait, 300 to 120. The tank is still not full at
    // 0.8, so the timer goes on.
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 120);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 0);
    EXPECT_FLOAT_EQ(std::stof(get("$PetrolSlider.value")), 0.8f);
}

TEST_F(MenuRewardsTest, APetrolVideoWatchedWithAFullTankGrantsNothing) {
    openReturningMenu();
    click("PetrolTankButton");
    click("videoAdForPetrol");
    watchVideo();
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    // The refill time keeps its stored 0; taking a step's 180 seconds off would have made it
    // negative.
    EXPECT_EQ(storedInt(keys::PetrolTime), 0);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
}

TEST_F(MenuRewardsTest, ACoinsVideoPays300) {
    openReturningMenu();
    click("coinsButton");
    click("CoinButtonVideoAD");
    watchVideo();
    EXPECT_EQ(storedInt(keys::coins), 1300);
    EXPECT_EQ(get("$CoinText.text"), "1300");
}

TEST_F(MenuRewardsTest, TheDrivesRewardsAndUnknownIndicesChangeNothing) {
    openReturningMenu();
    // The calls share one menu and are not reset in between, so even a small change by one index
    // would show in the checks that follow.
    for (int index : {0, 1, 2, 6, -3}) {
        runOk("call MenuManager.RewardFromVideo " + std::to_string(index));
        EXPECT_EQ(storedInt(keys::coins), 1000) << index;
        EXPECT_EQ(storedInt(keys::MissionCount), 1) << index;
        EXPECT_EQ(storedFloat(keys::petrol), 1.0f) << index;
    }
}

TEST_F(MenuRewardsTest, EachVisitOfTheMenuSubscribesOnceAndLeavesOnUnload) {
    openReturningMenu();
    EXPECT_EQ(AdsManager::OnRewardUserUpdate.count(), 1u);
    openMenu();
    openMenu();
    // Three menus have been opened by now. Had the earlier ones stayed subscribed, one video could
    // pay 300 three times and leave 1900 coins instead of 1300.
    EXPECT_EQ(AdsManager::OnRewardUserUpdate.count(), 1u);
    click("coinsButton");
    click("CoinButtonVideoAD");
    watchVideo();
    EXPECT_EQ(storedInt(keys::coins), 1300) << "paid once, by the menu now loaded";
}

TEST_F(MenuRewardsTest, TheMenuSetsTheServicesVolumeAndOpensTheirScreens) {
    openReturningMenu();
    EXPECT_EQ(get("$MultiplayerManager.AudioSource.volume"), "0.5");
    // The counters are read from the local implementation of the services, so the cast has to
    // succeed before they can be used.
    auto* control = dynamic_cast<LocalServiceControl*>(&engine->services());
    ASSERT_NE(control, nullptr);
    click("ShowLeadeboard");
    click("ShowAcheivement");
    step();
    EXPECT_EQ(control->leaderboardShown(), 1);
    EXPECT_EQ(control->achievementsShown(), 1);
    EXPECT_EQ(get("@services.signedIn"), "true") << "opening a screen signs the player in";
}

}  // namespace
}  // namespace varno::test
