/*
 * Ends drives with chosen coins, kills and distance, declines the continue, and checks what
 * follows: the sums written to the Profile, the texts and image of the results, the leaderboard
 * report and the interstitial behind its cover. Each test opens the scene, adjusts the store or
 * the ads, then calls finish, which leads into the results. The order matters where a stored value
 * is changed between opening and finishing, because the test then looks only at what the end of
 * the drive does with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"

namespace varno {
namespace {

class ResultsTest : public test::DriveEndFixture {
protected:
    // The drive stops with these coins and kills at this distance, and the player declines.
    void finish(int coins, float meters, int kills = 0) {
        CarMovement& c = car();
        // A drive already under way is left alone; after a restart this tap begins the next one.
        if (!c.startRun) runOk("click $TaptoStart");
        // Assigned rather than added, so whatever the drive had counted before is replaced and the
        // results rest on the case's numbers alone.
        c.coinCount = coins;
        c.missionkill = kills;
        stopAt(meters);
        runOk("click $no_continue");
    }
    // Signed in at the drive's set-up with nothing on the leaderboard yet.
    void openSignedIn(int storedBest) {
        engine->store().setInt(keys::Login, 1);
        // The best is 0 while the scene opens and gets its real value only after the leaderboard
        // has been read as 0. A number found there later can then come only from the end of the
        // drive.
        engine->store().setInt(keys::Best, 0);
        openWith({});
        ASSERT_EQ(get("@services.signedIn"), "true");
        ASSERT_EQ(get("@services.leaderboard"), "0");
        engine->store().setInt(keys::Best, storedBest);
    }
};

struct BankCase {
    int coins;
    float meters;
    bool doubled;
    const char* label;
    int banked;
};

// The bonus counts full thousands only: 999 m gives 0, 1000 m gives 100 and 15999 m gives 1500.
// Doubling applies to the coins and not to the bonus, so 37 coins over 2500 m bank 74 + 200 = 274,
// not 474.
const BankCase kBanking[] = {
    {37, 2500, false, "37 + 200", 237}, {37, 2500, true, "37 x 2=74 + 200", 274},
    {5, 999, false, "5 + 0", 5},        {5, 1000, false, "5 + 100", 105},
    {0, 0, false, "0 + 0", 0},          {0, 15999, true, "0 x 2=0 + 1500", 1500},
};

TEST_F(ResultsTest, TheResultsBankTheCoinsAndOneHundredForEachFullThousandMeters) {
    for (const BankCase& c : kBanking) {
        SCOPED_TRACE(c.label);
        // Every case starts again from 1000 coins, so the balance afterwards is 1000 plus this
        // case's bank. The single diamond is there to show that it is not spent.
        openWith({.coins = 1000, .diamond = 1});
        if (c.doubled) runOk("click $BuyDouble");
        finish(c.coins, c.meters);
        EXPECT_TRUE(shown("ResultsPanel"));
        EXPECT_EQ(get("$ResultCoins.text"), c.label);
        EXPECT_EQ(get("$ResultDistance.text"), std::to_string(static_cast<int>(c.meters)));
        EXPECT_EQ(profileInt(keys::coins), 1000 + c.banked);
        EXPECT_EQ(get("$CoinText.text"), std::to_string(1000 + c.banked)) << "the new balance";
        EXPECT_EQ(profileInt(keys::diamond), 1) << "double coins costs no diamond";
    }
}

TEST_F(ResultsTest, DistanceAndKillsAddUpOverDrivesAndTheBestKeepsTheLongest) {
    openWith({});
    // The totals are read first and compared as differences, so the test does not depend on what
    // the opened Profile already holds.
    const int distance = profileInt(keys::Distance);
    const int destroyer = profileInt(keys::Destroyer);
    finish(0, 1200, 3);
    EXPECT_EQ(get("$ResultBest.text"), "1200");
    runOk("click $RestartGame\nstep");
    finish(0, 800, 2);
    // 1200 + 800 meters and 3 + 2 kills. The shorter second drive adds to the totals but leaves
    // the best at 1200.
    EXPECT_EQ(profileInt(keys::Distance), distance + 2000);
    EXPECT_EQ(profileInt(keys::Destroyer), destroyer + 5);
    EXPECT_EQ(profileInt(keys::Best), 1200);
    EXPECT_EQ(get("$ResultBest.text"), "1200");
    EXPECT_EQ(get("$ResultDistance.text"), "800");
}

TEST_F(ResultsTest, ANewBestIsStoredAndReportedAnEqualOneNeither) {
    openSignedIn(2500);
    finish(0, 2500);
    EXPECT_EQ(profileInt(keys::Best), 2500);
    EXPECT_EQ(get("@services.leaderboard"), "0") << "an equal distance is no new best";

    // Opening again puts the best back to 2500, so one meter more is enough for both the store and
    // the leaderboard to change.
    openSignedIn(2500);
    finish(0, 2501);
    EXPECT_EQ(profileInt(keys::Best), 2501);
    EXPECT_EQ(get("$ResultBest.text"), "2501");
    EXPECT_EQ(get("@services.leaderboard"), "2501");
}

TEST_F(ResultsTest, ANewBestWhileSignedOutIsStoredButNotReported) {
    engine->store().setInt(keys::Login, 0);
    openWith({});
    // 3000 beats 100 clearly, which leaves being signed out as the only reason for the leaderboard
    // to stay at 0.
    engine->store().setInt(keys::Best, 100);
    finish(0, 3000);
    EXPECT_EQ(profileInt(keys::Best), 3000);
    EXPECT_EQ(get("@services.signedIn"), "false");
    EXPECT_EQ(get("@services.leaderboard"), "0");
}

TEST_F(ResultsTest, TheResultImageTellsWhetherAMissionIsWaiting) {
    // Only the value 1 picks the mission image; 2 falls back to the game-over one just as 0 does.
    for (const auto& [newMission, sprite] :
         {std::pair{1, "result.mission"}, {0, "result.gameover"}, {2, "result.gameover"}}) {
        SCOPED_TRACE(newMission);
        openWith({});
        engine->store().setInt(keys::NewMission, newMission);
        finish(0, 100);
        EXPECT_EQ(get("$ResultImage.sprite"), sprite);
    }
}

TEST_F(ResultsTest, ALoadedInterstitialShowsASecondAfterTheResultsBehindTheCover) {
    openWith({});
    finish(0, 100);
    EXPECT_TRUE(shown("ADsPanel"));
    EXPECT_EQ(get("@ads.showing"), "none");
    // 0.9 s and then 1.1 s in all lie on either side of the one second the cover lasts.
    stepSeconds(0.9f);
    EXPECT_TRUE(shown("ADsPanel"));
    stepSeconds(0.2f);
    EXPECT_FALSE(shown("ADsPanel"));
    EXPECT_EQ(get("@ads.showing"), "interstitial");
}

// The cover counts on the real clock, whatever the time scale the drive ended with.
TEST_F(ResultsTest, TheCoverLastsASecondOfRealTimeEvenWhenTheDriveEndedPaused) {
    for (const char* scale : {"1", "0", "0.25"}) {
        SCOPED_TRACE(scale);
        openWith({});
        runOk("ads interstitial ready");
        finish(0, 100);
        // 54 frames are 0.9 s and 12 more make 1.1 s. A timer on scaled time would never finish at
        // scale 0 and would need four seconds at 0.25. Closing the ad at the end clears the screen
        // for the next scale.
        runOk(std::string("set @time.scale ") + scale +
              "\nexpect $ADsPanel.active true\nstep 54\nexpect $ADsPanel.active true\n"
              "expect @ads.showing none\nstep 12\nexpect $ADsPanel.active false\n"
              "expect @ads.showing interstitial\nads close");
    }
    // Paused during the continue offer, which runs out on the real clock into the results.
    openWith({});
    runOk("ads interstitial ready");
    stopAt(100);
    // 370 frames are about 6.2 s, enough for the offer to run out but less than a second beyond
    // it, as the cover is still up. The 61 frames after that carry it past its full second.
    runOk(
        "click $Pause\nexpect @time.scale 0\nstep 370\nexpect $ResultsPanel.active true\n"
        "expect $ADsPanel.active true\nstep 61\nexpect $ADsPanel.active false\n"
        "expect @ads.showing interstitial");
}

TEST_F(ResultsTest, WithoutAnInterstitialThereIsNoCoverAndNoAd) {
    for (const char* off : {"ads interstitial none", "set AdsManager.AdsOff true"}) {
        SCOPED_TRACE(off);
        openWith({});
        runOk(off);
        finish(0, 100);
        EXPECT_FALSE(shown("ADsPanel"));
        // No call is pending either, so the ad is not merely late; the two seconds that follow are
        // twice the length of a cover.
        EXPECT_FALSE(car().isInvoking("ShowAD"));
        stepSeconds(2.0f);
        EXPECT_EQ(get("@ads.showing"), "none");
        // Both switches are put back, so each case has just one reason for showing no ad.
        runOk("ads interstitial ready\nset AdsManager.AdsOff false");
    }
}

TEST_F(ResultsTest, AnInterstitialGoneDuringTheCoverIsNotShown) {
    openWith({});
    finish(0, 100);
    // The ad was there when the cover went up and is gone before it comes down. Availability is
    // therefore checked again at the end of the cover, which still has to disappear.
    runOk("ads interstitial none");
    stepSeconds(1.1f);
    EXPECT_FALSE(shown("ADsPanel"));
    EXPECT_EQ(get("@ads.showing"), "none");
}

TEST_F(ResultsTest, ADamagedBalanceStopsAtTheLargestInt) {
    // 2147483600 + 37 + 200 is 190 more than an int can hold. A plain int addition would overflow,
    // so the sum has to be capped at the limit.
    openWith({.coins = 2147483600});
    finish(37, 2500);
    EXPECT_EQ(profileInt(keys::coins), 2147483647);
}

}  // namespace
}  // namespace varno
