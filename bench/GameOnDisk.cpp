/*
 * Builds a headless engine and steps it at a fixed rate.
 */
#include "GameOnDisk.h"

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/Settings.h"
#include "platform/Log.h"

namespace varno::bench {

GameOnDisk::GameOnDisk() {
    log::setQuiet(true);
    CommandLine cli;
    cli.headless = true;
    // The directory is declared before the engine, so it outlives it.
    cli.profile = dir.file("profile.db").string();
    engine = makeGameEngine(cli, Settings{});
}

void GameOnDisk::step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine->frame(1.0f / 60.0f);
}

}  // namespace varno::bench
