#include "app/GameSetup.h"

#include "platform/SqliteGameServices.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {
// In the window the local ad network takes as long as a real one; headless it fills at once.
constexpr float kWindowedAdLoadSeconds = 1.5f;
}  // namespace

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings) {
    EngineServices services;
    const std::string profile = cli.profile.empty() ? defaultProfilePath() : cli.profile;
    services.store = openProfileStore(profile);
    // Opened after the profile, which sets a damaged file aside first: its tables share the file.
    services.services = std::make_unique<SqliteGameServices>(profile);
    auto ads = std::make_unique<LocalAds>();
    ads->loadDelay = cli.headless ? 0.0f : kWindowedAdLoadSeconds;
    services.ads = std::move(ads);
    services.seed = cli.seed;
    return makeEngine(std::move(services), settings);
}

}  // namespace varno
