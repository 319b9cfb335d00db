#pragma once
// One windowed frame: the platform layer's events and input -> the engine's frame -> the scene,
// the interface and the overlays drawn -> sound updated -> present. It is also the console's host
// in scripted runs. Keys go through the key routing, the pointer to the controls drawn last.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/DesktopOptions.h"
#include "app/Overlays.h"
#include "app/Settings.h"
#include "app/WindowInput.h"
#include "backend/audio/AudioMixer.h"
#include "backend/gl/GlRenderer.h"
#include "platform/PlatformLayer.h"
#include "platform/art/ArtSet.h"
#include "platform/render/RenderScale.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"
#include "platform/ui/WidgetPainter.h"

namespace varno {

class Engine;

class WindowedGame : public ConsoleHost, private PlatformEvents {
public:
    // The art must outlive the game.
    WindowedGame(Engine& engine, PlatformWindow& window, const art::ArtSet& art,
                 const CommandLine& cli, const Settings& settings);
    ~WindowedGame() override;

    // False with the reason when the renderer could not be set up.
    bool ready(std::string& error) const;
    // Frames at the real clock until the game quits, the window closes or --frames is reached.
    void run();

    void stepFrame(float dt) override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool finished() const override;
    KeyRouting& keys() override { return input_.keys(); }
    void keyAction(KeyRouting::Action action) override;

private:
    void pointer(const PointerEvent& event) override { input_.pointer(event); }
    void key(const KeyEvent& event) override;
    void pad(const PadEvent& event) override { input_.pad(event); }
    void stick(const StickEvent& event) override { input_.stick(event); }
    void visible(bool shown) override { input_.visible(shown); }
    void clipboardChanged() override;
    void closed() override { closed_ = true; }

    void showIcon();
    // The settings panel's choices (and F11, F3) reach the window, the sound and the file.
    void flipOption(bool DesktopOptions::*option);
    void applyOptions();
    void mirrorClipboard();
    void measure();
    void reportFrameTimes() const;
    void draw();

    Engine& engine_;
    PlatformWindow& window_;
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
    ui::Overlays overlays_;
    WindowInput input_;  // focus pauses only unscripted: scripts pause with the console
    ui::FrameStats stats_;
    double lastFrameAt_ = 0.0;
    std::vector<float> frameTimes_;  // wall milliseconds per frame, kept for the closing report
    std::optional<Autopilot> autopilot_;
    audio::AudioMixer audio_;
    std::string clipboard_;   // the text last exchanged with the system clipboard
    DesktopOptions options_;  // as last applied
    std::string settingsPath_;
};

}  // namespace varno
