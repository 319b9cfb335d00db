#include "app/GameSetup.h"

#include "platform/SqliteStore.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {
Settings g_settings;
}

const Settings& gameSettings() { return g_settings; }

std::unique_ptr<Engine> makeGameEngine(const CommandLine& cli, const Settings& settings) {
    g_settings = settings;
    EngineServices services;
    services.store = openProfileStore(cli.profile.empty() ? defaultProfilePath() : cli.profile);
    services.seed = cli.seed;
    auto engine = std::make_unique<Engine>(std::move(services));
    registerScenes(*engine);
    return engine;
}

}  // namespace varno
