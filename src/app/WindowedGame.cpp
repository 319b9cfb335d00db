/*
 * Joins window, engine, renderer, input and sound into single frames that a loop, a browser
 * callback or a script can step. A step takes in events, advances the engine, carries changed
 * options and clipboard text outwards, then draws and presents. Drawing also tells the input where
 * the controls landed, for the pointer events that follow. Desktop options live in the engine
 * beside a copy of what was last applied, and comparing the two finds a change. Setup can stop
 * half way, so ready() must be checked before the first frame.
 */
#include "app/WindowedGame.h"

#include "app/FocusRing.h"
#include "platform/Widgets.h"

#include <algorithm>
#include <cstdio>

#include "backend/gl/Frame.h"
#include "backend/gl/Screenshot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/art/AppIcon.h"

namespace varno {
namespace {

// A longer stall counts as this much game time: after a 2 s pause the game moves on by 0.1 s.
constexpr float kMaxFrameSeconds = 0.1f;
// Frame times kept for the report at exit: the first frames (shaders, first uploads) are left
// out, and the store never grows in the loop.
constexpr std::size_t kWarmUpFrames = 30;
// 65536 frames, about 18 minutes at 60 frames a second; later ones are not kept.
constexpr std::size_t kKeptFrameTimes = 1 << 16;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

WindowedGame::WindowedGame(Engine& engine, PlatformWindow& window, const art::ArtSet& art,
                           const CommandLine& cli, const Settings& settings)
    : engine_(engine),
      window_(window),
      frameLimit_(cli.frames),
      renderer_(art),
      // Scripted runs keep every frame full size: the same script draws the same pictures.
      renderScale_(cli.script.empty() && gl::softwareRenderer()),
      painter_(*art.widgets),
      overlays_(!cli.script.empty()),
      input_(engine, overlays_, settings.keys, cli.script.empty()),
      audio_(settings.volume, *art.clips) {
    if (!font_.load(kFontPath, setupError_)) return;
    if (!renderer_.init(font_, window.gles(), setupError_)) return;
    batch_.setFont(&font_);
    showIcon();
    settingsPath_ = cli.settings.empty() ? defaultSettingsPath() : cli.settings;
    // Taken from the engine first, so that applyOptions() compares with its present choices and
    // not with the defaults.
    options_ = desktopOptionsOf(engine_, DesktopOptions{});
    applyOptions();
    frameTimes_.reserve(kKeptFrameTimes);
    if (cli.autopilot && cli.script.empty()) autopilot_.emplace(engine_, cli.seed);
    clipboardChanged();
}

// The window's icon is the installed one, drawn here by the same renderer from the same shapes.
void WindowedGame::showIcon() {
    constexpr int kIconSize = 64;
    const Vec2 extent(static_cast<float>(kIconSize));
    ui::UiBatch icon;
    ui::desktopIcon(icon, ui::Rect{Vec2(0.0f), extent});
    ui::Pixels pixels;
    std::string error;
    if (renderer_.drawToPixels(icon, ui::Canvas{extent, 1.0f}, kIconSize, kIconSize, pixels, error))
        window_.setIcon(pixels.width, pixels.height, pixels.rgba);
    else
        log::warn("the window gets no icon: " + error);
}

void WindowedGame::flipOption(bool DesktopOptions::*option) {
    DesktopOptions o = desktopOptionsOf(engine_, options_);
    // The window may have gone full screen by the desktop's own means: F11 flips what is seen.
    o.fullscreen = window_.placement().fullscreen;
    o.*option = !(o.*option);
    publishDesktopOptions(engine_, o);
    applyOptions();
}

// Runs every frame as well as after a flip, so the file is written only when something differs
// from options_.
void WindowedGame::applyOptions() {
    const DesktopOptions wanted = desktopOptionsOf(engine_, options_);
    // The window can only be toggled, not set: if it is already in the wanted state, a toggle
    // would take it out again.
    if (wanted.fullscreen != options_.fullscreen &&
        wanted.fullscreen != window_.placement().fullscreen)
        window_.toggleFullscreen();
    overlays_.showStats(wanted.frameTime);
    audio_.setVolumes(wanted.engine, wanted.effects);
    if (wanted == options_) return;
    // Stored before saving, so that a failed save is not tried again on every frame.
    options_ = wanted;
    std::string error;
    if (!settingsPath_.empty() && !saveDesktopOptions(settingsPath_, wanted, error))
        log::warn(error + "; the settings are kept for this run only");
}

WindowedGame::~WindowedGame() {
    // The report reads the window's pixel size, so the window must outlive the game.
    reportFrameTimes();
}

void WindowedGame::reportFrameTimes() const {
    // With the warm-up frames skipped and 30 kept times needed, a run shorter than about 60 frames
    // reports nothing.
    if (frameTimes_.size() < kWarmUpFrames) return;
    std::vector<float> sorted = frameTimes_;
    std::sort(sorted.begin(), sorted.end());
    // Picks by rank: of 200 times, 0.5 gives index 100 and 0.99 gives index 198. The min keeps a
    // share of 1 inside the vector.
    const auto at = [&](double share) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(
                                                      share * static_cast<double>(sorted.size())))];
    };
    char line[160];
    std::snprintf(line, sizeof line,
                  "frame time over %zu frames at %dx%d: median %.2f ms, p99 %.2f ms", sorted.size(),
                  window_.pixelWidth(), window_.pixelHeight(), at(0.5), at(0.99));
    log::write(line);
}

bool WindowedGame::ready(std::string& error) const {
    error = setupError_;
    return setupError_.empty();
}

void WindowedGame::run() {
    double last = window_.seconds();
    while (!finished()) {
        // The game's quit button asks the player before the window closes.
        if (engine_.quitRequested && !overlays_.quitConfirmed()) {
            // Cleared while the question is open, so that frames go on behind it; a request that
            // stands once the player has confirmed ends the loop.
            engine_.quitRequested = false;
            overlays_.askQuit();
        }
        if (engine_.quitRequested) break;
        const double now = window_.seconds();
        const auto dt = static_cast<float>(now - last);
        last = now;
        stepFrame(std::clamp(dt, 0.0f, kMaxFrameSeconds));
    }
}

void WindowedGame::key(const KeyEvent& e) {
    keyAction(input_.key(e));
}

void WindowedGame::keyAction(KeyRouting::Action action) {
    switch (action) {
        case KeyRouting::Action::Fullscreen:
            return flipOption(&DesktopOptions::fullscreen);
        case KeyRouting::Action::Stats:
            return flipOption(&DesktopOptions::frameTime);
        default:
            return;
    }
}

// Both copies get the same text, so mirrorClipboard() does not send the system's own text back to
// it.
void WindowedGame::clipboardChanged() {
    clipboard_ = window_.clipboard();
    engine_.clipboard = clipboard_;
}

// The game wrote the clipboard (a share text): hand it to the system.
void WindowedGame::mirrorClipboard() {
    if (engine_.clipboard == clipboard_) return;
    clipboard_ = engine_.clipboard;
    window_.setClipboard(clipboard_);
}

void WindowedGame::draw() {
    const int w = window_.pixelWidth(), h = window_.pixelHeight();
    // Set after the engine's frame, so game code sees a new window size one frame later.
    engine_.screen().width = w;
    engine_.screen().height = h;
    // The interface is laid out first: when it covers everything the scene is not drawn.
    canvas_ = ui::Canvas::fit(w, h);
    batch_.clear();
    painter_.paint(engine_, canvas_, batch_);
    const Button* focus = input_.keys().focused(engine_);
    ui::paintFocusRing(batch_, painter_.targets(), focus ? &focus->gameObject() : nullptr);
    // Needs the targets of the paint() above; called earlier, it would pass on the last frame's
    // layout.
    input_.drawn(painter_.targets(), engine_.sceneLoads(), canvas_, h);
    // The figures shown are the previous frame's, as stats_ is filled in further down.
    overlays_.paint(engine_, canvas_, batch_, stats_);
    if (painter_.covered() || overlays_.covers(engine_)) {
        gl::clearFrame(w, h);
    } else {
        renderer_.drawScene(engine_, w, h, renderScale_.scale());
    }
    const render::SceneStats& scene = renderer_.sceneStats();
    stats_.drawCalls = scene.drawCalls + static_cast<int>(batch_.runs().size());
    stats_.instances = scene.instances;
    stats_.triangles = scene.triangles;
    renderer_.drawInterface(batch_, canvas_, w, h);
}

void WindowedGame::stepFrame(float dt) {
    // A script may go on stepping after the window closed or the frame limit was reached; those
    // steps do nothing.
    if (finished()) return;
    window_.pumpEvents(*this);
    input_.beginFrame();
    overlays_.update(engine_, dt);
    if (autopilot_) autopilot_->beforeFrame();
    engine_.frame(dt);
    // After the engine's frame, so that a choice made in it takes effect before this frame is
    // heard and drawn.
    applyOptions();
    mirrorClipboard();
    audio_.update(engine_);
    draw();
    window_.present();
    measure();
    ++frames_;
}

// Wall time per frame, smoothed, for the F3 panel.
void WindowedGame::measure() {
    const double now = window_.seconds();
    // Zero marks the first call, which has no earlier frame to measure from.
    if (lastFrameAt_ != 0.0) {
        const auto ms = static_cast<float>((now - lastFrameAt_) * 1000.0);
        // Each new time weighs 5%: at a steady 16 ms, one frame of 36 ms moves the average to 17
        // ms.
        stats_.frameMs = stats_.frameMs > 0.0f ? stats_.frameMs * 0.95f + ms * 0.05f : ms;
        stats_.fps = stats_.frameMs > 0.0f ? 1000.0f / stats_.frameMs : 0.0f;
        if (frames_ >= static_cast<long>(kWarmUpFrames) &&
            frameTimes_.size() < frameTimes_.capacity())
            frameTimes_.push_back(ms);
        renderScale_.record(ms);
    }
    lastFrameAt_ = now;
}

bool WindowedGame::screenshot(const std::string& path, std::string& error) {
    // Drawn again because a buffer's contents are not kept after present(); the game does not
    // advance and no frame is counted.
    draw();
    return gl::writeScreenshot(path, window_.pixelWidth(), window_.pixelHeight(), error);
}

bool WindowedGame::finished() const {
    // A negative limit means none; a limit of 0 is finished before the first frame.
    return closed_ || (frameLimit_ >= 0 && frames_ >= frameLimit_);
}

}  // namespace varno
