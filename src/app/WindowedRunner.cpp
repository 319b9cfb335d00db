#include "app/WindowedRunner.h"

#include <algorithm>
#include <iostream>

#include "app/Console.h"
#include "app/GameSetup.h"
#include "app/ProgramCommand.h"
#include "app/SettingsWriter.h"
#include "app/WindowSize.h"
#include "app/WindowedGame.h"
#include "backend/Window.h"
#include "platform/Log.h"
#include "scenes/Scenes.h"
#include "scenes/art/GameArt.h"

namespace varno {
namespace {

WindowOptions windowOptions(const CommandLine& cli, const Settings& settings) {
    WindowOptions o;
    const bool sized = cli.width > 0;
    const WindowSize size =
        withinMemory(sized ? WindowSize{cli.width, cli.height}
                           : WindowSize{settings.window.width, settings.window.height});
    o.width = size.width;
    o.height = size.height;
    // A size asked for on the command line opens centred, not where the remembered one was.
    o.placed = settings.window.placed && !sized;
    o.x = settings.window.x;
    o.y = settings.window.y;
    o.fullscreen = cli.fullscreen || settings.window.fullscreen;
    o.vsync = settings.window.vsync;
    o.title = "Varno";
    o.appClass = "varno";
    return o;
}

// What the player did to the window in this run (moved, resized, full screen and back) is
// remembered; a run that changed nothing writes nothing.
void rememberPlacement(const CommandLine& cli, const Settings& settings,
                       const WindowPlacement& opened, const WindowPlacement& closed) {
    const std::string path = cli.settings.empty() ? defaultSettingsPath() : cli.settings;
    if (closed == opened || path.empty() || closed.width <= 0 || closed.height <= 0) return;
    WindowSettings window = settings.window;
    window.width = std::min(closed.width, kMaxWindowSize);
    window.height = std::min(closed.height, kMaxWindowSize);
    window.placed = true;
    window.x = std::clamp(closed.x, -kMaxWindowPosition, kMaxWindowPosition);
    window.y = std::clamp(closed.y, -kMaxWindowPosition, kMaxWindowPosition);
    window.fullscreen = closed.fullscreen;
    std::string error;
    if (!saveWindowSettings(path, window, error))
        log::warn(error + "; the window's place is not remembered");
}

// A profile the game cannot start on is said on screen too when a player started it; a run under
// a script or a frame limit only prints it, as nobody would close the message.
std::unique_ptr<Engine> makeEngineOnScreen(const CommandLine& cli, const Settings& settings) {
    try {
        return makeGameEngine(cli, settings);
    } catch (const ProfileRefused& refused) {
        if (cli.script.empty() && cli.frames < 0) Window::showError("varno", refused.what());
        throw;
    }
}

}  // namespace

int runWindowed(const CommandLine& cli, const Settings& settings) {
    std::string error;
    auto window = Window::open(windowOptions(cli, settings), error);
    if (!window) {
        const std::string command = programCommand();
        std::cerr << "varno: " << error
                  << ": start it on a desktop, under `xvfb-run -s \"-screen 0 1280x720x24\" "
                  << command << "`, or with no window at all as `" << command
                  << " --headless --autopilot --frames 3600`\n";
        return 1;
    }
    const WindowPlacement opened = window->placement();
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
    rememberPlacement(cli, settings, opened, window->placement());
    return finishProfile(*engine, code);
}

}  // namespace varno
