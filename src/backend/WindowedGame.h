#pragma once
// One windowed frame: window events and input -> the engine's frame -> the scene, the interface
// and the overlays drawn -> sound updated -> swap. It is also the console's host in scripted runs.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Settings.h"
#include "backend/Window.h"
#include "backend/audio/AudioMixer.h"
#include "backend/gl/GlRenderer.h"
#include "backend/input/InputRouter.h"
#include "backend/ui/Overlays.h"
#include "platform/art/ArtSet.h"
#include "platform/render/RenderScale.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"
#include "platform/ui/WidgetPainter.h"

namespace varno {

class Engine;

class WindowedGame : public ConsoleHost {
public:
    // The art must outlive the game.
    WindowedGame(Engine& engine, Window& window, const art::ArtSet& art, const CommandLine& cli,
                 const Settings& settings);
    ~WindowedGame() override;

    // False with the reason when the renderer could not be set up.
    bool ready(std::string& error) const;
    // Frames at the real clock until the game quits, the window closes or --frames is reached.
    void run();

    void stepFrame(float dt) override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool finished() const override;

private:
    void pumpEvents();
    // While an overlay covers the game it takes the pointer and Esc; true when it took this.
    bool toOverlay(const SDL_Event& e);
    void mirrorClipboard();
    void measure();
    void reportFrameTimes() const;
    void draw();

    Engine& engine_;
    Window& window_;
    long frameLimit_;
    long frames_ = 0;
    bool closed_ = false;
    std::string setupError_;
    gl::GlRenderer renderer_;
    render::RenderScale renderScale_;
    ui::Font font_;
    ui::UiBatch batch_;
    ui::WidgetPainter painter_;
    ui::Canvas canvas_;
    int paintedSceneLoads_ = -1;
    input::InputRouter input_;
    ui::Overlays overlays_;
    ui::FrameStats stats_;
    std::uint64_t lastFrameAt_ = 0;
    std::vector<float> frameTimes_;  // wall milliseconds per frame, kept for the closing report
    std::optional<Autopilot> autopilot_;
    audio::AudioMixer audio_;
    std::string clipboard_;  // the text last exchanged with the system clipboard
};

}  // namespace varno
