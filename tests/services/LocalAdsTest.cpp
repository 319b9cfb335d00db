// The local ad network behind the ads manager, as it behaves in the windowed game: loads take
// time, a shown ad covers the game until it is finished or closed, and events arrive from
// update(), which the engine runs in its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ads.h"

namespace varno {
namespace {

// Registered listeners append a word or two to events, so one vector comparison checks both which
// events came and in what order.
class LocalAdsTest : public ::testing::Test {
protected:
    // With loadDelay at 2 seconds, a test has to pass at least that much time to update() before a
    // request counts as loaded.
    LocalAdsTest() {
        network.loadDelay = 2.0f;
        RewardedVideoAd& video = network.rewardedVideo();
        video.onAdLoaded.add(this, [this] { events.push_back("video loaded"); });
        video.onAdRewarded.add(this, [this](const AdReward&) { events.push_back("rewarded"); });
        video.onAdClosed.add(this, [this] { events.push_back("video closed"); });
    }

    // Only closing is recorded for an interstitial, so loading one leaves no entry in events,
    // unlike a video.
    std::shared_ptr<InterstitialAd> interstitial() {
        auto ad = network.createInterstitial("unit");
        ad->onAdClosed.add(this, [this] { events.push_back("interstitial closed"); });
        return ad;
    }

    LocalAds network;
    std::vector<std::string> events;
};

TEST_F(LocalAdsTest, ARequestLoadsAfterTheDelayOfRealTime) {
    RewardedVideoAd& video = network.rewardedVideo();
    video.loadAd(AdRequest{.childDirected = true}, "unit");
    EXPECT_FALSE(video.isLoaded());
    // 1.9 s is just short of the 2 s delay; the 0.2 s below brings the total to 2.1 s and
    // completes the load.
    network.update(1.9f);
    EXPECT_FALSE(video.isLoaded());
    EXPECT_TRUE(events.empty());

    network.update(0.2f);
    EXPECT_TRUE(video.isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"video loaded"});
    EXPECT_EQ(network.requests(), 1);
    EXPECT_TRUE(network.childDirected());
}

TEST_F(LocalAdsTest, WithoutADelayARequestIsLoadedBeforeItReturns) {
    network.loadDelay = 0.0f;
    RewardedVideoAd& video = network.rewardedVideo();
    video.loadAd(AdRequest{}, "unit");
    EXPECT_TRUE(video.isLoaded());
    EXPECT_TRUE(events.empty()) << "an event was raised inside the request";
    // The ad is ready at once, but its event is queued for the next update(). A step of 0 s is
    // enough to deliver it, so listeners do not run inside the caller's loadAd().
    network.update(0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"video loaded"});
}

TEST_F(LocalAdsTest, AShownAdCoversTheGameUntilItIsFinishedOrClosed) {
    auto ad = interstitial();
    ad->loadAd(AdRequest{});
    network.update(2.0f);
    ad->show();
    EXPECT_STREQ(network.showing(), "interstitial");
    EXPECT_FALSE(ad->isLoaded());
    // Time alone does not end a shown ad: a full minute later it still covers the game.
    network.update(60.0f);
    EXPECT_STREQ(network.showing(), "interstitial");

    network.rewardedVideo().loadAd(AdRequest{}, "unit");
    network.update(2.0f);
    network.rewardedVideo().show();
    EXPECT_STREQ(network.showing(), "interstitial") << "a second ad covered the first";

    // One close() leaves nothing on screen, which shows that the refused video was not queued up
    // behind the interstitial.
    network.close();
    EXPECT_STREQ(network.showing(), "none");
    network.update(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"video loaded", "interstitial closed"}));
}

TEST_F(LocalAdsTest, AWatchedVideoPaysBeforeItClosesAndAClosedOneDoesNot) {
    RewardedVideoAd& video = network.rewardedVideo();
    // The first pass finishes the video and expects the reward before the close; the second closes
    // it early and expects the close alone.
    for (bool watched : {true, false}) {
        video.loadAd(AdRequest{}, "unit");
        network.update(2.0f);
        video.show();
        if (watched)
            network.finish();
        else
            network.close();
        network.update(0.0f);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"video loaded", "rewarded", "video closed",
                                                "video loaded", "video closed"}));
    EXPECT_FALSE(video.isLoaded()) << "a shown video must be requested again";
}

TEST_F(LocalAdsTest, AnInterstitialLetGoWhileOnScreenStillCloses) {
    auto ad = interstitial();
    ad->loadAd(AdRequest{});
    network.update(2.0f);
    ad->show();
    // This gives up the test's own reference while the ad is showing. The listener must still hear
    // the close, or a caller waiting for it would wait for good.
    ad.reset();
    network.finish();
    network.update(0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
}

TEST_F(LocalAdsTest, TheFillDecidesWhatLoads) {
    RewardedVideoAd& video = network.rewardedVideo();
    auto ad = interstitial();

    network.setFill(AdKind::Rewarded, false);
    video.loadAd(AdRequest{}, "unit");
    ad->loadAd(AdRequest{});
    // 5 s is well past the 2 s delay, so the video is missing because of its fill and not because
    // of time.
    network.update(5.0f);
    EXPECT_FALSE(video.isLoaded());
    EXPECT_TRUE(ad->isLoaded()) << "the other kind keeps its fill";

    // No new request or update() follows: restoring the fill completes the request that was left
    // waiting above.
    network.setFill(AdKind::Rewarded, true);
    EXPECT_TRUE(video.isLoaded()) << "ready loads at once";
    network.setFill(AdKind::Interstitial, false);
    EXPECT_FALSE(ad->isLoaded()) << "none drops what is loaded";
    // Showing an ad that is no longer loaded does nothing, so the game stays uncovered.
    ad->show();
    EXPECT_STREQ(network.showing(), "none");
}

}  // namespace
}  // namespace varno
