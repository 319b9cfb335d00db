#include "backend/WindowedGame.h"

#include <SDL.h>

#include <algorithm>

#include "backend/gl/Screenshot.h"
#include "platform/Engine.h"

namespace varno {
namespace {

constexpr float kMaxFrameSeconds = 0.1f;

}  // namespace

WindowedGame::WindowedGame(Engine& engine, Window& window, const CommandLine& cli,
                           const Settings&)
    : engine_(engine), window_(window), frameLimit_(cli.frames), scene_(library_) {
    scene_.init(window.gles(), setupError_);
}

WindowedGame::~WindowedGame() = default;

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
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            window_.toggleFullscreen();
    }
}

void WindowedGame::draw() {
    engine_.screen().width = window_.pixelWidth();
    engine_.screen().height = window_.pixelHeight();
    scene_.render(engine_, window_.pixelWidth(), window_.pixelHeight());
}

void WindowedGame::stepFrame(float dt) {
    if (finished()) return;
    pumpEvents();
    engine_.frame(dt);
    draw();
    window_.swap();
    ++frames_;
}

bool WindowedGame::screenshot(const std::string& path, std::string& error) {
    draw();
    return gl::writeScreenshot(path, window_.pixelWidth(), window_.pixelHeight(), error);
}

bool WindowedGame::finished() const {
    return closed_ || (frameLimit_ >= 0 && frames_ >= frameLimit_);
}

}  // namespace varno
