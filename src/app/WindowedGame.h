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
#include "app/KeyRouting.h"
#include "app/Overlays.h"
#include "app/PointerRouter.h"
#include "app/Settings.h"
#include "app/TouchTracker.h"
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
    KeyRouting& keys() override { return keys_; }

private:
    void pointer(const PointerEvent& event) override;
    void key(const KeyEvent& event) override;
    void pad(const PadEvent& event) override;
    void stick(const StickEvent& event) override;
    void visible(bool shown) override;
    void clipboardChanged() override;
    void closed() override { closed_ = true; }

    // The targets of the frame last drawn; none when the scene changed since.
    const std::vector<ui::HitTarget>& drawnTargets() const;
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
    int paintedSceneLoads_ = -1;
    KeyRouting keys_;
    input::PointerRouter pointers_;
    input::TouchTracker touch_;
    bool focusPauses_;  // not in scripted runs, where the console's `pause` does
    bool focused_ = true;
    ui::Overlays overlays_;
    ui::FrameStats stats_;
    double lastFrameAt_ = 0.0;
    std::vector<float> frameTimes_;  // wall milliseconds per frame, kept for the closing report
    std::optional<Autopilot> autopilot_;
    audio::AudioMixer audio_;
    std::string clipboard_;  // the text last exchanged with the system clipboard
};

}  // namespace varno
