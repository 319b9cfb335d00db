/*
 * Follows the offer to continue that opens when a drive stops, through its price, its six-second
 * countdown and each way out of it. Tests start a drive with openWith, end it with stopAt, then
 * click the panel's buttons by script command and step frames to see what follows. Paying or
 * finishing a video sets the same drive running again, while declining or letting the count reach
 * 0 shows the results. The number of stops is kept on the car, which is why a later offer in the
 * same drive costs more.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"

namespace varno {
namespace {

class ContinueTest : public test::DriveEndFixture {
protected:
    // Results still hidden and a halted run are part of an open offer: nothing has been decided
    // yet.
    void expectOfferOpen() {
        EXPECT_TRUE(shown("ContinuePanel"));
        EXPECT_FALSE(shown("ResultsPanel"));
        EXPECT_FALSE(car().startRun);
    }
    // The drive goes on with 8 s and a speed of -5, as of the frame that continued it.
    void expectContinuedThisFrame() {
        EXPECT_TRUE(car().startRun);
        EXPECT_FALSE(shown("ContinuePanel"));
        // Holds only if exactly one frame has run since the drive was continued: the time has lost
        // that frame, and the speed has taken one step of acceleration from -5 toward -17.
        EXPECT_NEAR(car().timeGO, 8.0f - test::kFrame, 1e-4f);
        EXPECT_NEAR(car().currentSpeed, -5.0f - test::kFrame * car().finalAcc, 1e-4f);
        EXPECT_FLOAT_EQ(car().finalSpeed, -17.0f) << "the stat speed again";
    }
};

struct PriceCase {
    float meters;
    int stop;  // the number of this stop in the drive
    int price;
};

// Each price band is tried at its first and last meter, and the lower end belongs to the band:
// 2999 costs 300, 3000 costs 400. The last two rows multiply the base by the stop: 400 * 2 = 800
// and 2000 * 3 = 6000.
const PriceCase kPrices[] = {
    {0, 1, 300},      {2999, 1, 300},   {3000, 1, 400},   {4999, 1, 400}, {5000, 1, 500},
    {6999, 1, 500},   {7000, 1, 600},   {8999, 1, 600},   {9000, 1, 800}, {10999, 1, 800},
    {11000, 1, 1000}, {14999, 1, 1000}, {15000, 1, 2000}, {3000, 2, 800}, {15500, 3, 6000},
};

TEST_F(ContinueTest, ThePriceIsTheDistancesBaseTimesTheNumberOfTheStop) {
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.meters)) + " m, stop " +
                     std::to_string(c.stop));
        openWith({});
        // The stop itself raises the count, so it is set to one less.
        car().cont_count = c.stop - 1;
        stopAt(c.meters);
        EXPECT_EQ(car().cont_count, c.stop);
        EXPECT_EQ(car().pricetocontinue, c.price);
        EXPECT_EQ(get("$ContinuePrice.text"), std::to_string(c.price));
        expectOfferOpen();
    }
}

TEST_F(ContinueTest, TheOfferCountsSixSecondsOfRealTimeAlsoWhileTheGameIsPaused) {
    for (const char* scale : {"1", "0"}) {
        SCOPED_TRACE(std::string("time scale ") + scale);
        openWith({.coins = 777});
        car().coinCount = 5;
        stopAt(100);
        runOk(std::string("set @time.scale ") + scale);
        // Read before any step, so the label must be filled in when the offer opens and not at the
        // first tick.
        EXPECT_EQ(get("$ContinueCount.text"), "6") << "at once";
        EXPECT_EQ(get("$CoinText.text"), "777") << "the balance during the offer";
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE("second " + std::to_string(k));
            // The label is read two frames before each full second and again at its end. In the
            // first second it still shows 6 after 58 frames and shows 5 after 60.
            step(58, test::kFrame);
            EXPECT_EQ(get("$ContinueCount.text"), std::to_string(7 - k));
            EXPECT_FALSE(shown("ResultsPanel"));
            step(2, test::kFrame);
            EXPECT_EQ(get("$ContinueCount.text"), std::to_string(6 - k));
        }
        EXPECT_FALSE(shown("ContinuePanel"));
        EXPECT_TRUE(shown("ResultsPanel")) << "the results follow the 0";
        runOk("set @time.scale 1");
    }
}

TEST_F(ContinueTest, DecliningShowsTheResultsAtOnceAndStopsTheCount) {
    openWith({});
    stopAt(100);
    runOk("click $no_continue");
    EXPECT_FALSE(shown("ContinuePanel"));
    EXPECT_TRUE(shown("ResultsPanel"));
    const int coins = profileInt(keys::coins);
    // Seven seconds outlast the count of six, so a countdown still running would have changed the
    // label or banked the coins a second time.
    stepSeconds(7.0f);
    EXPECT_EQ(get("$ContinueCount.text"), "6") << "the countdown is over";
    EXPECT_EQ(profileInt(keys::coins), coins) << "banked once";
}

TEST_F(ContinueTest, PayingWithTooFewCoinsOnlyPlaysTheHint) {
    // One coin short of the 300 that a stop at 100 m costs.
    openWith({.coins = 299});
    stopAt(100);
    runOk("click $buy_continue");
    EXPECT_EQ(get("$LowBalanceHint.Animator.state"), "checkpointanim");
    EXPECT_EQ(get("$LowBalanceHint.Animator.plays"), "1");
    EXPECT_EQ(profileInt(keys::coins), 299);
    expectOfferOpen();
    stepSeconds(6.1f);
    EXPECT_TRUE(shown("ResultsPanel")) << "the countdown went on";
}

TEST_F(ContinueTest, PayingGoesOnWithEightSecondsAndTheDrivesCoinsOnTheLabel) {
    openWith({.coins = 350});
    car().coinCount = 12;
    stopAt(100);
    EXPECT_EQ(get("$CoinText.text"), "350");
    runOk("click $buy_continue");
    // 350 less the price of 300. The 12 coins of the drive are not banked yet, because the drive
    // goes on.
    EXPECT_EQ(profileInt(keys::coins), 50);
    EXPECT_EQ(get("$CoinText.text"), "12");
    // The click sets time and speed at once, before any frame runs.
    EXPECT_FLOAT_EQ(car().timeGO, 8.0f);
    EXPECT_FLOAT_EQ(car().currentSpeed, -5.0f);
    step(1, test::kFrame);
    expectContinuedThisFrame();
    // Long enough for the offer's six seconds to run out, yet within the eight seconds granted, so
    // the drive itself has not expired.
    stepSeconds(7.0f);
    EXPECT_FALSE(shown("ResultsPanel")) << "the countdown of the offer was stopped";
    EXPECT_EQ(profileInt(keys::coins), 50);

    stopAt(200);
    EXPECT_EQ(car().pricetocontinue, 600) << "the second stop costs twice the base";
}

TEST_F(ContinueTest, AWatchedVideoContinuesThroughTheRewardEvent) {
    openWith({.coins = 0});
    stopAt(100);
    runOk("click $video_continue");
    EXPECT_EQ(get("@ads.showing"), "rewarded");
    // The same number that makes the car continue when it is passed to RewardFromVideo.
    EXPECT_EQ(get("AdsManager.ADIndex"), "2");
    // Longer than the countdown, which would have opened the results behind the video had it kept
    // running.
    stepSeconds(7.0f);
    expectOfferOpen();
    EXPECT_EQ(get("$ContinueCount.text"), "6") << "the countdown stops before the video";
    runOk("ads finish");
    step(1, test::kFrame);
    expectContinuedThisFrame();
    EXPECT_EQ(profileInt(keys::coins), 0);
}

TEST_F(ContinueTest, AVideoClosedEarlyLeavesTheOfferOpenWithoutACountdown) {
    openWith({});
    stopAt(100);
    runOk("click $video_continue\nads close");
    stepSeconds(10.0f);
    expectOfferOpen();
    // With the countdown stopped for good, the results no longer come by themselves, but the
    // button still leads to them.
    runOk("click $no_continue");
    EXPECT_TRUE(shown("ResultsPanel"));
}

TEST_F(ContinueTest, WithoutAVideoTheNoticeShowsAndTheCountdownGoesOn) {
    // Two separate reasons for having no video: none is ready, or ads are switched off.
    for (const char* off : {"ads rewarded none", "set AdsManager.AdsOff true"}) {
        SCOPED_TRACE(off);
        openWith({});
        runOk(off);
        stopAt(100);
        runOk("click $video_continue");
        EXPECT_EQ(get("@ads.showing"), "none");
        EXPECT_TRUE(shown("NoVideoNotice"));
        // The steps add up from the click: 1.1 s for the first tick, 2.1 s for the notice to go,
        // 6.1 s for the results.
        stepSeconds(1.1f);
        EXPECT_EQ(get("$ContinueCount.text"), "5");
        stepSeconds(1.0f);
        EXPECT_FALSE(shown("NoVideoNotice")) << "the notice hides itself after 2 s";
        stepSeconds(4.0f);
        EXPECT_TRUE(shown("ResultsPanel"));
        // Both settings are put back so that the next case has only its own reason.
        runOk("ads rewarded ready\nset AdsManager.AdsOff false");
    }
}

TEST_F(ContinueTest, TheCarActsOnRewardsOneAndTwoOnly) {
    openWith({});
    stopAt(100);
    for (const char* other : {"0", "3", "4", "5", "-1"}) {
        runOk(std::string("call CarMovement.RewardFromVideo ") + other);
        EXPECT_FALSE(car().boost);
        expectOfferOpen();
    }
    // Reward 1 gives the boost and leaves the offer alone, so it is tried before reward 2, which
    // ends the offer.
    runOk("call CarMovement.RewardFromVideo 1");
    EXPECT_TRUE(car().boost);
    expectOfferOpen();
    runOk("call CarMovement.RewardFromVideo 2");
    EXPECT_TRUE(car().startRun);
}

TEST_F(ContinueTest, TheCarListensToTheRewardEventOnlyWhileItsSceneIsLoaded) {
    openWith({});
    EXPECT_EQ(get("AdsManager.OnRewardUserUpdate"), "1");
    load(kGameplayScene);
    step(1, test::kFrame);
    // A car that stayed subscribed after its scene was replaced would make this 2, and one reward
    // would then reach two handlers.
    EXPECT_EQ(get("AdsManager.OnRewardUserUpdate"), "1") << "the old car's handler is gone";
}

}  // namespace
}  // namespace varno
