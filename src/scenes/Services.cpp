/*
 * Creates the service components and fills in their identifiers straight away, so a scene builder
 * needs one call before adding its own objects.
 */
#include "scenes/Services.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "services/AdsManager.h"
#include "services/MultiplayerManager.h"

namespace varno {

GameObject& buildServices(Engine& engine) {
    AdsManager& ads = engine.createObject("AdsManager").addComponent<AdsManager>();
    ads.bannerID = engine.setting("ads.banner");
    ads.fullscreenID = engine.setting("ads.interstitial");
    ads.videoadID = engine.setting("ads.videoInterstitial");
    ads.rewardedID = engine.setting("ads.rewarded");

    GameObject& services = engine.createObject("MultiplayerManager");
    // The audio source shares the manager's object, so the returned reference reaches both.
    services.addComponent<AudioSource>();
    MultiplayerManager& manager = services.addComponent<MultiplayerManager>();
    manager.storename = engine.setting("analytics.storeName");
    manager.leaderboardID = engine.setting("services.leaderboard");
    return services;
}

}  // namespace varno
