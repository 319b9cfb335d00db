#pragma once
// The browser's platform layer: a WebGL 2 context on the page's canvas (OpenGL ES 3.0), sized to
// the canvas's CSS box at the device pixel ratio (capped, so that a phone keeps 60 frames a
// second), with the page's touches (several fingers at once), mouse and keys, and the page being
// shown or not. A page in portrait counts as not shown: the game is drawn landscape only, and
// the page shows its own "turn your phone" screen. Events arrive between frames and are queued
// until pumpEvents. Sound starts at the first touch, click or key, as browsers allow; a hidden
// page is silent.
#include <memory>
#include <string>
#include <vector>

#include "backend/web/FingerSlots.h"
#include "backend/web/TiltSteering.h"
#include "platform/PlatformLayer.h"

namespace varno::web {

struct BrowserOptions {
    const char* canvas = "#game";  // CSS selector of the page's canvas
    double maxPixelRatio = 2.0;    // device pixels per CSS pixel at most
    double maxPixels = 1920.0 * 1080.0;
    bool tiltSteering = false;  // the device's tilt presses the Left and Right keys
};

class BrowserWindow final : public PlatformWindow {
public:
    // Null with the reason when the page offers no WebGL 2.
    static std::unique_ptr<BrowserWindow> open(const BrowserOptions& options, std::string& error);
    ~BrowserWindow() override;
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    void pumpEvents(PlatformEvents& events) override;
    void present() override {}  // the browser shows the frame when the frame's callback returns
    void toggleFullscreen() override;
    // The page places and sizes the canvas; only whether it is full screen is the game's.
    WindowPlacement placement() const override;
    // The page's manifest names the game's icons.
    void setIcon(int, int, const std::vector<std::uint8_t>&) override {}
    int pixelWidth() const override { return pixelWidth_; }
    int pixelHeight() const override { return pixelHeight_; }
    std::string clipboard() const override { return clipboard_; }
    // A share text: the Web Share sheet where the browser has one, else the clipboard.
    void setClipboard(const std::string& text) override;
    double seconds() const override;
    bool gles() const override { return true; }

    // Device pixels per CSS pixel of the canvas as drawn now.
    float pixelRatio() const { return ratio_; }

    // What the page's event handlers queue; public for them only.
    struct Queued {
        enum class Kind { Pointer, Key, Visible } kind = Kind::Pointer;
        PointerEvent pointer;
        KeyEvent key;
        bool shown = true;
    };
    void queue(const Queued& event) { queue_.push_back(event); }
    void firstGesture();
    FingerSlots& fingers() { return fingers_; }
    void tilted(double degrees);
    void orientationMaybeChanged();

private:
    explicit BrowserWindow(const BrowserOptions& options);
    void resize();

    BrowserOptions options_;
    int context_ = 0;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    float ratio_ = 1.0f;
    std::vector<Queued> queue_;
    FingerSlots fingers_;
    bool gestured_ = false;
    bool hidden_ = false, portrait_ = false;
    TiltSteering tilt_;
    std::string clipboard_;
};

}  // namespace varno::web
