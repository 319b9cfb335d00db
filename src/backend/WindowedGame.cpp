/*
 * Runs the game in a window, one stepFrame at a time: events go in, the engine advances, then
 * clipboard, sound and picture follow from its new state before the swap. run() drives stepFrame
 * from the real clock, while a console host may call it with a dt of its own. Input is matched
 * against what the player last saw, so draw leaves its canvas and widget targets for the next
 * pumpEvents. ready() has to be true before frames are run, since a failed setup leaves the
 * constructor early.
 */
#include "backend/WindowedGame.h"

#include <SDL.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "backend/gl/Screenshot.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno {
namespace {

// Longest step run() hands to the engine: after a 2 s stall the game advances by 0.1 s instead of
// jumping.
constexpr float kMaxFrameSeconds = 0.1f;
// Frame times kept for the report at exit: the first frames (shaders, first uploads) are left
// out, and the store never grows in the loop.
constexpr std::size_t kWarmUpFrames = 30;
constexpr std::size_t kKeptFrameTimes = 1 << 16;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Only a software renderer ever needs the scene drawn smaller (see RenderScale).
bool softwareRenderer() {
    // Needs a current GL context; a null answer becomes an empty name and counts as hardware.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos ||
           renderer.find("swrast") != std::string::npos;
}

}  // namespace

WindowedGame::WindowedGame(Engine& engine, Window& window, const art::ArtSet& art,
                           const CommandLine& cli, const Settings& settings)
    : engine_(engine),
      window_(window),
      frameLimit_(cli.frames),
      renderer_(art),
      // Scripted runs keep every frame full size: the same script draws the same pictures.
      renderScale_(cli.script.empty() && softwareRenderer()),
      painter_(*art.widgets),
      input_(settings.keys, cli.script.empty()),
      overlays_(!cli.script.empty()),
      audio_(settings.volume, *art.clips) {
    // Font before renderer, because init is given the loaded font. Either failure leaves its
    // reason in setupError_, which ready() reports.
    if (!font_.load(kFontPath, setupError_)) return;
    if (!renderer_.init(font_, window.gles(), setupError_)) return;
    batch_.setFont(&font_);
    // This capacity is also the limit measure() checks, so recording a frame time never
    // reallocates.
    frameTimes_.reserve(kKeptFrameTimes);
    if (cli.autopilot && cli.script.empty()) autopilot_.emplace(engine_, cli.seed);
    // SDL hands over an allocated copy that must go back through SDL_free. Both clipboard strings
    // start equal, so the first frame writes nothing back to the system.
    if (const char* text = SDL_GetClipboardText()) {
        clipboard_ = text;
        SDL_free(const_cast<char*>(text));
        engine_.clipboard = clipboard_;
    }
}

WindowedGame::~WindowedGame() {
    // Runs before the members are destroyed and asks window_ for its size, so the window must
    // outlive the game.
    reportFrameTimes();
}

void WindowedGame::reportFrameTimes() const {
    // Recording starts after the warm-up and needs 30 entries here, so a run shorter than 60
    // frames reports nothing.
    if (frameTimes_.size() < kWarmUpFrames) return;
    std::vector<float> sorted = frameTimes_;
    std::sort(sorted.begin(), sorted.end());
    // Picks by rank from the sorted times: with 200 entries, a share of 0.5 reads index 100. The
    // min keeps a share of 1 inside the vector.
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
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!finished() && !engine_.quitRequested) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        stepFrame(std::clamp(dt, 0.0f, kMaxFrameSeconds));
    }
}

void WindowedGame::pumpEvents() {
    input::PointerScene scene;
    // Targets painted before a scene load may belong to widgets that are gone, so the pointer gets
    // none until the new scene has been painted.
    scene.targets = paintedSceneLoads_ == engine_.sceneLoads() ? &painter_.targets() : nullptr;
    scene.canvas = canvas_;
    scene.pixelsPerPoint = window_.pixelsPerPoint();
    scene.pixelHeight = window_.pixelHeight();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
            window_.toggleFullscreen();
            continue;
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F3) {
            overlays_.toggleStats();
            continue;
        }
        if (e.type == SDL_CLIPBOARDUPDATE) {
            if (char* text = SDL_GetClipboardText()) {
                clipboard_ = text;
                engine_.clipboard = clipboard_;
                SDL_free(text);
            }
            continue;
        }
        if (!toOverlay(e)) input_.handle(e, engine_, scene);
    }
    // Comes after the queue is drained, so it sees all of this frame's events.
    input_.beginFrame(engine_);
}

bool WindowedGame::toOverlay(const SDL_Event& e) {
    if (!overlays_.blocking(engine_)) return false;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        // Mouse positions arrive in window points and are scaled to pixels before the canvas
        // converts them.
        const Vec2 p = Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) *
                       window_.pixelsPerPoint();
        overlays_.pointer(engine_, canvas_.fromPixels(p), e.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) {
        // Touch positions are fractions of the window: 0.5 across 1280 pixels gives 640.
        const Vec2 p(e.tfinger.x * static_cast<float>(window_.pixelWidth()),
                     e.tfinger.y * static_cast<float>(window_.pixelHeight()));
        overlays_.pointer(engine_, canvas_.fromPixels(p), e.type == SDL_FINGERDOWN);
        return true;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
        overlays_.escape(engine_);
        return true;
    }
    // Other keys and mouse motion are swallowed without effect, so the game does not react beneath
    // the overlay.
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_MOUSEMOTION;
}

// The game wrote the clipboard (a share text): hand it to the system.
void WindowedGame::mirrorClipboard() {
    // clipboard_ holds the last text exchanged in either direction; the comparison stops text that
    // came from the system being sent back to it.
    if (engine_.clipboard == clipboard_) return;
    clipboard_ = engine_.clipboard;
    SDL_SetClipboardText(clipboard_.c_str());
}

void WindowedGame::draw() {
    const int w = window_.pixelWidth(), h = window_.pixelHeight();
    engine_.screen().width = w;
    engine_.screen().height = h;
    // The interface is laid out first: when it covers everything the scene is not drawn.
    canvas_ = ui::Canvas::fit(w, h);
    batch_.clear();
    painter_.paint(engine_, canvas_, batch_);
    paintedSceneLoads_ = engine_.sceneLoads();
    // The stats are filled in further down, so the panel shows the previous frame's counts.
    overlays_.paint(engine_, canvas_, batch_, stats_);
    if (painter_.covered() || overlays_.covers(engine_)) {
        glViewport(0, 0, w, h);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        renderer_.drawScene(engine_, w, h, renderScale_.scale());
    }
    const render::SceneStats& scene = renderer_.sceneStats();
    // Read after both paint calls, when the batch holds all of its runs; each run counts as one
    // draw call.
    stats_.drawCalls = scene.drawCalls + static_cast<int>(batch_.runs().size());
    stats_.instances = scene.instances;
    stats_.triangles = scene.triangles;
    renderer_.drawInterface(batch_, canvas_, w, h);
}

void WindowedGame::stepFrame(float dt) {
    if (finished()) return;
    pumpEvents();
    overlays_.update(engine_, dt);
    if (autopilot_) autopilot_->beforeFrame();
    // The clipboard, sound and drawing steps below read what this call changes, so they must stay
    // after it.
    engine_.frame(dt);
    mirrorClipboard();
    audio_.update(engine_);
    draw();
    window_.swap();
    // Measured after the swap, so any wait for vsync is part of the frame time.
    measure();
    ++frames_;
}

// Wall time per frame, smoothed, for the F3 panel.
void WindowedGame::measure() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastFrameAt_ != 0) {
        const float ms = static_cast<float>(static_cast<double>(now - lastFrameAt_) * 1000.0 /
                                            static_cast<double>(SDL_GetPerformanceFrequency()));
        // The first sample is taken whole; later ones count for 5%, so an average of 20 ms
        // followed by a 40 ms frame becomes 21 ms.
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
    // Draws afresh and does not swap, because the back buffer's contents are undefined after a
    // swap.
    draw();
    return gl::writeScreenshot(path, window_.pixelWidth(), window_.pixelHeight(), error);
}

bool WindowedGame::finished() const {
    // A negative limit means no limit; a limit of 0 finishes before the first frame.
    return closed_ || (frameLimit_ >= 0 && frames_ >= frameLimit_);
}

}  // namespace varno
