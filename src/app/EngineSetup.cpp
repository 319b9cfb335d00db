/*
 * Builds an engine from the services it is handed and makes the settings available to the game in
 * two ways: as a process-wide copy and as string settings on the engine. makeEngine keeps the copy
 * first, then creates the engine, publishes the identifiers and registers the scenes.
 */
#include "app/EngineSetup.h"

#include "scenes/Scenes.h"

namespace varno {
namespace {
// One copy for the whole process: each makeEngine call overwrites it, and references already
// handed out by gameSettings() then see the new values.
Settings g_settings;
}  // namespace

const Settings& gameSettings() {
    return g_settings;
}

// Headless wins over the settings: with headless set the answer is true even when
// windowedInterstitials is off.
bool interstitialsFilled(const CommandLine& cli, const Settings& settings) {
    return cli.headless || settings.ads.windowedInterstitials;
}

void publishSettings(Engine& engine, const Settings& s) {
    engine.setSetting("ads.interstitial", s.ads.interstitialUnit);
    engine.setSetting("ads.rewarded", s.ads.rewardedUnit);
    engine.setSetting("ads.videoInterstitial", s.ads.videoInterstitialUnit);
    engine.setSetting("ads.banner", s.ads.bannerUnit);
    engine.setSetting("services.leaderboard", s.services.leaderboardId);
    const AchievementSettings& a = s.services.achievements;
    engine.setSetting("services.achievement.distance", a.distance);
    engine.setSetting("services.achievement.destroyer", a.destroyer);
    engine.setSetting("services.achievement.coins", a.coins);
    engine.setSetting("services.achievement.allCars", a.allCars);
    engine.setSetting("services.achievement.level", a.level);
    engine.setSetting("analytics.storeName", s.analytics.storeName);
    engine.setSetting("analytics.pluginClass", s.analytics.pluginClass);
    engine.setSetting("analytics.applicationId", s.analytics.applicationId);
    engine.setSetting("share.storeLink", s.share.storeLink);
}

// Takes over the services by move, so the caller's object must not be used for them afterwards.
// The settings are in place before registerScenes runs, and scene code can therefore rely on them
// from the start.
std::unique_ptr<Engine> makeEngine(EngineServices services, const Settings& settings) {
    g_settings = settings;
    auto engine = std::make_unique<Engine>(std::move(services));
    publishSettings(*engine, settings);
    registerScenes(*engine);
    return engine;
}

}  // namespace varno
