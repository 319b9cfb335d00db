#include "app/GameSetup.h"

#include "platform/SqliteGameServices.h"
#include "platform/SqliteStore.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {
Settings g_settings;
// In the window the local ad network takes as long as a real one; headless it fills at once.
constexpr float kWindowedAdLoadSeconds = 1.5f;
constexpr int kExitInUse = 3;
constexpr int kExitBadProfilePath = 2;

std::unique_ptr<ProfileStore> openGameProfile(const CommandLine& cli) {
    const std::string profile = cli.profile.empty() ? defaultProfilePath() : cli.profile;
    if (profile.empty())
        throw ProfileRefused(
            "no home folder to keep the profile in (HOME is not set and the user "
            "has none); give one with --profile PATH",
            kExitBadProfilePath);
    ProfileOpening opened = openProfile(profile);
    if (opened.store) return std::move(opened.store);
    throw ProfileRefused(opened.refusal, opened.inUse ? kExitInUse : kExitBadProfilePath);
}
}  // namespace

const Settings& gameSettings() {
    return g_settings;
}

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

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings) {
    g_settings = settings;
    EngineServices services;
    services.store = openGameProfile(cli);
    const std::string profile = cli.profile.empty() ? defaultProfilePath() : cli.profile;
    // Opened after the profile, which sets a damaged file aside first: its tables share the file.
    services.services = std::make_unique<SqliteGameServices>(profile);
    auto ads = std::make_unique<LocalAds>();
    ads->loadDelay = cli.headless ? 0.0f : kWindowedAdLoadSeconds;
    if (!interstitialsFilled(cli, settings)) ads->setFill(AdKind::Interstitial, false);
    services.ads = std::move(ads);
    services.seed = cli.seed;
    auto engine = std::make_unique<Engine>(std::move(services));
    publishSettings(*engine, settings);
    registerScenes(*engine);
    return engine;
}

int finishProfile(Engine& engine, int exitCode) {
    const bool saved = engine.store().commitAtExit();
    return saved || exitCode != 0 ? exitCode : kExitProgressLost;
}

}  // namespace varno
