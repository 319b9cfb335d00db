/*
 * Builds the whole game inside a browser page and lets the page drive it one frame or one console
 * line at a time. Setup goes from stored settings to window, engine, art, game and console, each
 * built on the ones before it, and a failure returns null with the reason. Frames and console
 * lines then act on the same engine and game, so a line sees the state the last frame left.
 */
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <ctime>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/TextProfileStore.h"
#include "scenes/Scenes.h"
#include "scenes/art/GameArt.h"

namespace varno {
namespace {

constexpr const char* kProfileKey = "varno.profile";
constexpr const char* kSettingsKey = "varno.settings";
constexpr float kMaxFrameSeconds = 0.1f;
// The local ad network takes as long as a real one, as in the desktop's window.
constexpr float kAdLoadSeconds = 1.5f;
constexpr std::size_t kFrameTimesKept = 1 << 16;

// Nothing stored gives the default settings. A complaint from the parser is only logged, and
// whatever settings it returned are used.
Settings storedSettings(const TextStorage& storage) {
    const std::optional<std::string> text = storage.read(kSettingsKey);
    if (!text) return {};
    const SettingsLoad load = parseSettings(*text, std::string("browser storage ") + kSettingsKey);
    if (!load.message.empty()) log::warn(load.message);
    return load.settings;
}

// The Profile in the page's storage; the local game service and ads, as in the desktop's window.
std::unique_ptr<Engine> browserEngine(TextStorage& storage, const CommandLine& cli,
                                      const Settings& settings) {
    EngineServices services;
    services.store =
        openTextProfileStore(storage, kProfileKey, static_cast<long long>(std::time(nullptr)));
    services.services = std::make_unique<LocalGameServices>();
    auto ads = std::make_unique<LocalAds>();
    ads->loadDelay = kAdLoadSeconds;
    // Set before the ads are moved into the services, as the local pointer is empty afterwards.
    if (!interstitialsFilled(cli, settings)) ads->setFill(AdKind::Interstitial, false);
    services.ads = std::move(ads);
    return makeEngine(std::move(services), settings);
}

// clang-format off
EM_JS(void, web_first_menu_frame, (), {
    if (Module.onFirstMenuFrame) Module.onFirstMenuFrame();
});

// "?autopilot" in the page's address: the autopilot plays, as `varno --autopilot` does.
EM_JS(int, web_autopilot_asked, (), {
    return new URLSearchParams(location.search).has("autopilot") ? 1 : 0;
});
// clang-format on

}  // namespace

std::unique_ptr<WebGame> WebGame::start(std::string& error) {
    std::unique_ptr<WebGame> g(new WebGame());
    const Settings settings = storedSettings(g->storage_);
    web::BrowserOptions options;
    options.tiltSteering = settings.tiltSteering;
    g->window_ = web::BrowserWindow::open(options, error);
    if (!g->window_) return nullptr;

    CommandLine cli;
    // The page has no command line: this is the one field set, and the others keep their defaults.
    cli.autopilot = web_autopilot_asked() != 0;
    g->engine_ = browserEngine(g->storage_, cli, settings);
    // Held here because the game needs the art for as long as it lives; game_ is declared after it
    // and so is destroyed first.
    g->art_.emplace(art::gameArt());
    g->game_ = std::make_unique<WindowedGame>(*g->engine_, *g->window_, *g->art_, cli, settings);
    if (!g->game_->ready(error)) return nullptr;
    // browserFrame() stops recording at this capacity, so the vector never reallocates during
    // play.
    g->frameMs_.reserve(kFrameTimesKept);
    g->console_ = std::make_unique<Console>(*g->engine_, *g->game_, g->out_, g->err_);
    g->engine_->loadScene(kMenuScene);
    // Read last, so that the time spent loading does not count towards the first frame.
    g->last_ = g->window_->seconds();
    return g;
}

void WebGame::browserFrame() {
    const double now = window_->seconds();
    const auto dt = static_cast<float>(now - last_);
    last_ = now;
    // Read every frame, since the ratio can change while the page is open, and set before the step
    // so that the engine's frame uses it.
    engine_->screen().pixelsPerPoint = window_->pixelRatio();
    game_->stepFrame(std::clamp(dt, 0.0f, kMaxFrameSeconds));
    if (frameMs_.size() < frameMs_.capacity())
        frameMs_.push_back(static_cast<float>((window_->seconds() - now) * 1000.0));
    if (!announced_) {
        // Set before the call, so the page is told once, after the first step has returned.
        announced_ = true;
        web_first_menu_frame();
    }
}

Console::Result WebGame::consoleLine(const std::string& line, std::string& printed,
                                     std::string& failure) {
    // The console writes to these same streams on every call; without emptying them, an answer
    // would repeat the earlier ones.
    out_.str({});
    err_.str({});
    // Each call is a script of its own, so its line number is 1.
    const Console::Result result = console_->run(line, 1);
    printed = out_.str();
    failure = err_.str();
    // The console ends each line it prints; the page's answer joins lines with no last newline.
    for (std::string* text : {&printed, &failure})
        while (!text->empty() && text->back() == '\n')
            text->pop_back();
    return result;
}

}  // namespace varno
