#include "app/WindowedRunner.h"

#include <iostream>

#include "app/Console.h"
#include "app/GameSetup.h"
#include "app/WindowedGame.h"
#include "backend/Window.h"
#include "scenes/Scenes.h"
#include "scenes/art/GameArt.h"

namespace varno {
namespace {

WindowOptions windowOptions(const CommandLine& cli, const Settings& settings) {
    WindowOptions o;
    o.width = cli.width > 0 ? cli.width : settings.window.width;
    o.height = cli.height > 0 ? cli.height : settings.window.height;
    o.fullscreen = cli.fullscreen || settings.window.fullscreen;
    o.vsync = settings.window.vsync;
    return o;
}

// A profile the game cannot start on is said on screen too when a player started it; a run under
// a script or a frame limit only prints it, as nobody would close the message.
std::unique_ptr<Engine> makeEngineOnScreen(const CommandLine& cli, const Settings& settings) {
    try {
        return makeGameEngine(cli, settings);
    } catch (const ProfileRefused& refused) {
        if (cli.script.empty() && cli.frames < 0)
            Window::showError("varno", refused.what());
        throw;
    }
}

}  // namespace

int runWindowed(const CommandLine& cli, const Settings& settings) {
    std::string error;
    auto window = Window::open(windowOptions(cli, settings), error);
    if (!window) {
        std::cerr << "varno: " << error
                  << ": start it on a desktop, under `xvfb-run -s \"-screen 0 1280x720x24\" "
                     "varno`, or with no window at all as `varno --headless`\n";
        return 1;
    }
    auto engine = makeEngineOnScreen(cli, settings);
    const art::ArtSet art = art::gameArt();
    WindowedGame game(*engine, *window, art, cli, settings);
    if (!game.ready(error)) {
        std::cerr << "varno: " << error << "\n";
        return 1;
    }
    int code = 0;
    if (!cli.script.empty()) {
        Console console(*engine, game, std::cout, std::cerr);
        code = console.runScriptFile(cli.script);
    } else {
        engine->loadScene(kMenuScene);
        game.run();
    }
    if (!cli.screenshot.empty() && !game.screenshot(cli.screenshot, error)) {
        std::cerr << "varno: " << error << "\n";
        if (code == 0) code = 1;
    }
    return finishProfile(*engine, code);
}

}  // namespace varno
