#include "app/GameSetup.h"
#include "app/DesktopOptions.h"

#include "platform/SqliteGameServices.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {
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

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings) {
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
    auto engine = makeEngine(std::move(services), settings);
    publishDesktopOptions(*engine,
                          desktopOptionsOf(settings, cli.fullscreen || settings.window.fullscreen));
    return engine;
}

int finishProfile(Engine& engine, int exitCode) {
    const bool saved = engine.store().commitAtExit();
    return saved || exitCode != 0 ? exitCode : kExitProgressLost;
}

}  // namespace varno
