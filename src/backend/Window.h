#pragma once
// The SDL window with its OpenGL context (3.3 core where the driver has it, else GLES 3.0), its
// input, clipboard and focus: the desktop's platform layer.
#include <memory>
#include <string>

#include "platform/PlatformLayer.h"

struct SDL_Window;

namespace varno {

namespace input {
class SdlInput;
}

struct WindowOptions {
    int width = 1280;  // window size in screen points; no larger than the display shows
    int height = 720;
    bool placed = false;  // false: centred on the display
    int x = 0, y = 0;
    bool fullscreen = false;
    bool vsync = true;
    std::string title;
    std::string appClass;  // the desktop's name for the program (X11 class, Wayland app id)
};

class Window : public PlatformWindow {
public:
    // Null with the reason when no window or context can be had (no display, no GL).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    // A message box for a fault the player must read before the game can start; it needs no
    // window of the game's own.
    static void showError(const std::string& title, const std::string& text);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void pumpEvents(PlatformEvents& events) override;
    void present() override;
    void toggleFullscreen() override;
    WindowPlacement placement() const override;
    void setIcon(int width, int height, const std::vector<std::uint8_t>& rgba) override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    double seconds() const override;
    bool gles() const override { return gles_; }

private:
    Window();
    // Pixels per window point, for mouse coordinates.
    float pixelsPerPoint() const;

    struct Placement {
        int x = 0, y = 0, w = 0, h = 0;
    };
    SDL_Window* window_ = nullptr;
    Placement windowed_;  // where the window was before it went full screen
    void* context_ = nullptr;
    bool gles_ = false;
    std::unique_ptr<input::SdlInput> input_;
};

}  // namespace varno
