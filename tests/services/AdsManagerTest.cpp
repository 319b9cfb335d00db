/*
 * Drives the ads manager against the local ad network, from set-up through shows, rewards and
 * scene loads to the return from the background. Tests act on the manager, then steer the network
 * as a player would, by finishing or closing an ad, and count the requests that result. The
 * network's events reach the manager only in a frame, so a step comes between an ad's end and the
 * checks on its reward. Log lines are drained first wherever a test compares them, since they pile
 * up from set-up onwards.
 */
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include "services/MultiplayerManager.h"
#include "services/ServicesTestSupport.h"

namespace varno {
namespace {

using test::RewardProbe;

class AdsManagerTest : public test::GameFixture {
protected:
    // The scene has to be registered before a test can load it.
    AdsManagerTest() {
        test::registerServicesScene(*engine);
        log::takeRecent();
    }

    // The cast to a reference throws if the engine runs on another ad network, so a wrong set-up
    // fails at once instead of on a null pointer.
    LocalAds& network() { return dynamic_cast<LocalAds&>(engine->ads()); }
    // Only valid once a scene with the manager has been loaded, as the instance is dereferenced
    // unchecked.
    AdsManager& manager() { return *AdsManager::Instance(); }

    // Awake and set-up of the service objects.
    void start() {
        // Loading alone makes the instance available; the first requests go out in the step that
        // follows. AdsOffRequestsShowsAndReportsNothing relies on the gap between the two.
        load(test::kServicesScene);
        step();
    }

    // The player watches a rewarded video to the end; its events arrive in the next frame.
    void watch(int index) {
        // The fill comes first because a video that was already shown is used up, and without a
        // loaded one ShowRewardedAd does nothing. This lets a test call watch several times in a
        // row.
        network().setFill(AdKind::Rewarded, true);
        manager().ShowRewardedAd(index);
        network().finish();
        step();
    }

    template <class T>
    int objectsWith() {
        // Destroyed objects can still be in the engine's list, so they are skipped; otherwise a
        // copy that has just been removed would be counted.
        int n = 0;
        for (GameObject* o : engine->objects())
            if (!o->destroyed() && o->getComponent<T>()) ++n;
        return n;
    }
};

TEST_F(AdsManagerTest, SetUpRequestsTheInterstitialAndTheVideoForChildren) {
    start();
    // One request for the interstitial and one for the rewarded video, both tagged for children.
    // The separate video ad stays null until RequestVideoAD is called.
    EXPECT_EQ(network().requests(), 2);
    EXPECT_EQ(network().childDirectedRequests(), 2);
    EXPECT_TRUE(manager().IsFullScreenAdLoaded());
    EXPECT_TRUE(manager().IsRewardedAdLoaded());
    EXPECT_EQ(manager().rewardedad, &network().rewardedVideo());
    EXPECT_EQ(get("AdsManager.fullscreenad"), "loaded");
    EXPECT_EQ(get("AdsManager.videoad"), "null");
}

TEST_F(AdsManagerTest, TheFirstInstanceSurvivesSceneLoadsWithItsAdsAndSubscribers) {
    load(kMenuScene);
    step();
    AdsManager* first = AdsManager::Instance();
    MultiplayerManager* firstServices = MultiplayerManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstServices, nullptr);
    // Kept to compare identity: the survivor must hold the very same ad object after each load,
    // not an equal new one.
    const InterstitialAd* interstitial = first->fullscreenad.get();
    RewardProbe probe;
    probe.subscribe();

    for (int scene : {kGameplayScene, kMenuScene, kGameplayScene}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        load(scene);
        step();
        EXPECT_EQ(objectsWith<AdsManager>(), 1);
        EXPECT_EQ(objectsWith<MultiplayerManager>(), 1);
        EXPECT_EQ(AdsManager::Instance(), first);
        EXPECT_EQ(MultiplayerManager::Instance(), firstServices);
        EXPECT_TRUE(first->gameObject().activeInHierarchy());
        EXPECT_EQ(first->fullscreenad.get(), interstitial);
    }
    // Still the two requests from the first set-up, after three more loads.
    EXPECT_EQ(network().requests(), 2) << "a copy made requests of its own";

    watch(2);
    EXPECT_EQ(probe.got, std::vector<int>{2});
    probe.unsubscribe();
}

TEST_F(AdsManagerTest, ALaterCopyIsGoneWhenItsSceneHasLoaded) {
    start();
    AdsManager* first = AdsManager::Instance();
    MultiplayerManager* firstServices = MultiplayerManager::Instance();
    // No step follows on purpose of the checks below: the copy must be gone when the load returns,
    // not a frame later. The step further down then gives a leftover copy the chance to run its
    // set-up, which would push the requests past 2.
    load(test::kServicesScene);

    EXPECT_EQ(objectsWith<AdsManager>(), 1);
    EXPECT_EQ(objectsWith<MultiplayerManager>(), 1);
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(MultiplayerManager::Instance(), firstServices);
    EXPECT_EQ(get("AdsManager.isCreated"), "true");
    step();
    EXPECT_EQ(network().requests(), 2) << "the copy was set up";
}

TEST_F(AdsManagerTest, TheRewardCarriesTheIndexOfTheVideoShown) {
    start();
    RewardProbe probe;
    probe.subscribe();

    manager().ShowRewardedAd(1);
    // Closing ends the ad without a reward, while finish in the second half counts as watched to
    // the end.
    network().close();  // closed early: no reward
    step();
    EXPECT_TRUE(probe.got.empty());

    network().setFill(AdKind::Rewarded, true);
    manager().ShowRewardedAd(3);
    EXPECT_STREQ(network().showing(), "rewarded");
    // This only queues the reward. Handlers run inside the next frame, where it is safe for them
    // to change the game, so nothing has arrived until the step.
    network().finish();
    EXPECT_TRUE(probe.got.empty()) << "the reward arrived outside a frame";
    step();
    EXPECT_EQ(probe.got, std::vector<int>{3});
    EXPECT_EQ(manager().ADIndex, 3);
    probe.unsubscribe();
}

TEST_F(AdsManagerTest, EverySubscriberGetsEveryRewardUntilItUnsubscribes) {
    start();
    RewardProbe a, b;
    a.subscribe();
    b.subscribe();
    EXPECT_EQ(get("AdsManager.OnRewardUserUpdate"), "2");

    watch(5);
    // Leaves between the two rewards, so b has only the 5 while a goes on to receive the 4 as
    // well.
    b.unsubscribe();
    watch(4);

    EXPECT_EQ(a.got, (std::vector<int>{5, 4}));
    EXPECT_EQ(b.got, std::vector<int>{5});
    a.unsubscribe();
}

TEST_F(AdsManagerTest, SubscribersChangedFromInsideAHandlerTakeEffectAtOnce) {
    start();
    RewardProbe a, b, c;
    // Runs while the manager is going through its subscribers, so the raise has to cope with its
    // list changing under it. With reward 2, a is called, b is dropped before its turn and c has
    // to wait; with reward 1, only c is left to be called.
    a.then = [&] {
        b.unsubscribe();  // later in this raise: not called any more
        a.unsubscribe();
        c.subscribe();  // added during the raise: called from the next one
    };
    a.subscribe();
    b.subscribe();

    watch(2);
    EXPECT_EQ(a.got, std::vector<int>{2});
    EXPECT_TRUE(b.got.empty());
    EXPECT_TRUE(c.got.empty());

    watch(1);
    EXPECT_EQ(a.got, std::vector<int>{2});
    EXPECT_EQ(c.got, std::vector<int>{1});
    c.unsubscribe();
}

TEST_F(AdsManagerTest, ARewardWithNoSubscriberIsLoggedAndLost) {
    start();
    log::takeRecent();
    watch(2);
    // The reward is not kept for a later subscriber; the single log line is all that remains of
    // it.
    EXPECT_EQ(log::takeRecent(), std::vector<std::string>{"Error in rewarded video"});
}

TEST_F(AdsManagerTest, WithoutARewardedVideoNothingIsShownAndNothingSaid) {
    start();
    run("ads rewarded none");
    log::takeRecent();

    EXPECT_FALSE(manager().IsRewardedAdLoaded());
    manager().ShowRewardedAd(5);
    EXPECT_STREQ(network().showing(), "none");
    // The index is recorded only when a video is really shown, so the refused 5 leaves it at 0.
    EXPECT_EQ(manager().ADIndex, 0);
    EXPECT_TRUE(log::takeRecent().empty());
}

TEST_F(AdsManagerTest, InterstitialsShowOnceLoadedAndSayWhenTheyAreNot) {
    start();
    manager().ShowFullScreenAd();
    EXPECT_STREQ(network().showing(), "interstitial");
    network().close();
    step();
    EXPECT_FALSE(manager().IsFullScreenAdLoaded()) << "a shown interstitial stays loaded";
    log::takeRecent();

    manager().ShowFullScreenAd();
    manager().ShowVideoAD();  // never requested
    EXPECT_STREQ(network().showing(), "none");
    // Both refusals use the same words, so the two equal lines stand for one from each call.
    EXPECT_EQ(log::takeRecent(),
              (std::vector<std::string>{"Full Screen ad not loaded", "Full Screen ad not loaded"}));

    manager().RequestVideoAD();
    manager().ShowVideoAD();
    EXPECT_STREQ(network().showing(), "interstitial");
    network().finish();
    const InterstitialAd* shown = manager().videoad.get();
    // Called directly here instead of through the network's event. It puts a new ad object in
    // place of the shown one, and that one is loaded already.
    manager().OnVideoAdClose();
    EXPECT_NE(manager().videoad.get(), shown);
    EXPECT_TRUE(manager().videoad->isLoaded());
}

TEST_F(AdsManagerTest, AdsOffRequestsShowsAndReportsNothing) {
    load(test::kServicesScene);
    // Set after the load, when the instance exists, and before the step that runs set-up. Any
    // later and the first two requests would already have been made.
    manager().AdsOff = true;
    step();
    // The network has ads ready, so the refusals below come from AdsOff and not from a lack of
    // ads.
    run("ads rewarded ready\nads interstitial ready");
    log::takeRecent();

    EXPECT_FALSE(manager().IsRewardedAdLoaded());
    EXPECT_FALSE(manager().IsFullScreenAdLoaded());
    manager().RequetFullScreenAD();
    manager().RequestRewardedAd();
    manager().RequestVideoAD();
    manager().Requestbanner();
    manager().ShowFullScreenAd();
    manager().ShowVideoAD();
    manager().ShowRewardedAd(4);
    manager().ShowBanner();
    engine->setApplicationPaused(true);
    engine->setApplicationPaused(false);
    // Long enough for a request delayed by the return to the foreground to come due;
    // TheResumeRequestWaitsForGameTime sees one within 61 frames.
    step(120);

    EXPECT_EQ(network().requests(), 0);
    EXPECT_STREQ(network().showing(), "none");
    EXPECT_FALSE(network().bannerVisible());
    EXPECT_TRUE(log::takeRecent().empty());
}

struct ResumeCase {
    const char* name;
    bool showInterstitial, showVideo;
    // Requests made again after the return, counted at these moments of game time.
    int at0_95, at1_05, at1_25, at1_35;
};

class AdsManagerResumeTest : public AdsManagerTest,
                             public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AdsManagerResumeTest, TheReturnToTheForegroundRequestsWhatIsNoLongerLoaded) {
    const ResumeCase& c = GetParam();
    start();
    if (c.showInterstitial) manager().ShowFullScreenAd();
    if (c.showVideo) {
        // Ends the interstitial, if one is up, before the video is shown, so that the case named
        // both uses up the two of them.
        network().close();
        manager().ShowRewardedAd(1);
    }
    network().close();
    step();
    // Set-up has made requests already, so the counts below are taken relative to this.
    const int before = network().requests();

    engine->setApplicationPaused(true);
    step(10, 0.05f);
    EXPECT_EQ(network().requests(), before) << "going to the background requests nothing";
    engine->setApplicationPaused(false);

    const float dt = 0.05f;
    // 19 steps of 0.05 make 0.95 seconds, and the next ones reach 1.05, 1.25 and 1.35. The
    // interstitial comes due between the first two moments and the video between the last two;
    // checking on either side of each keeps rounding in the summed time from mattering.
    step(19, dt);
    EXPECT_EQ(network().requests() - before, c.at0_95);
    step(2, dt);
    EXPECT_EQ(network().requests() - before, c.at1_05);
    step(4, dt);
    EXPECT_EQ(network().requests() - before, c.at1_25);
    step(2, dt);
    EXPECT_EQ(network().requests() - before, c.at1_35);
    EXPECT_TRUE(manager().IsFullScreenAdLoaded());
    EXPECT_TRUE(manager().IsRewardedAdLoaded());
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Returns, AdsManagerResumeTest,
                         ::testing::Values(ResumeCase{"interstitial", true, false, 0, 1, 1, 1},
                                           ResumeCase{"video", false, true, 0, 0, 0, 1},
                                           ResumeCase{"both", true, true, 0, 1, 1, 2},
                                           ResumeCase{"neither", false, false, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, TheResumeRequestWaitsForGameTime) {
    start();
    manager().ShowFullScreenAd();
    network().close();
    // With the time scale at zero, frames go by but game time stands still, so 300 of them bring
    // no request. Once the scale is back, 61 frames carry the wait past its end and the third
    // request follows.
    engine->time().timeScale = 0.0f;
    engine->setApplicationPaused(false);
    step(300);
    EXPECT_EQ(network().requests(), 2);
    engine->time().timeScale = 1.0f;
    step(61);
    EXPECT_EQ(network().requests(), 3);
}

TEST_F(AdsManagerTest, TheDisableStepDisconnectsTheVideo) {
    start();
    RewardProbe probe;
    probe.subscribe();
    // Runs the disable step. The probe stays subscribed to the manager, so its empty list shows
    // that the link from the video to the manager is cut, not the one from the manager to the
    // probe.
    manager().gameObject().setActive(false);
    log::takeRecent();

    watch(3);
    EXPECT_TRUE(probe.got.empty());
    EXPECT_TRUE(log::takeRecent().empty()) << "the reward still reached the manager";
    probe.unsubscribe();
}

TEST_F(AdsManagerTest, TheBannerIsRequestedUntaggedAndShownOnlyOnceRequested) {
    start();
    manager().ShowBanner();
    EXPECT_FALSE(network().bannerVisible());

    manager().Requestbanner();
    // The third request raises the total but not the child-directed count, which is how the
    // missing tag shows.
    EXPECT_EQ(network().requests(), 3);
    EXPECT_EQ(network().childDirectedRequests(), 2);
    EXPECT_FALSE(network().childDirected());
    manager().ShowBanner();
    EXPECT_TRUE(network().bannerVisible());
    manager().HideBanner();
    EXPECT_FALSE(network().bannerVisible());
}

}  // namespace
}  // namespace varno
