#pragma once
// The SDL window with its OpenGL context: 3.3 core where the driver has it, else GLES 3.0.
#include <memory>
#include <string>

struct SDL_Window;

namespace varno {

struct WindowOptions {
    int width = 1280;  // window size in screen points
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Null with the reason when no window or context can be had (no display, no GL).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void swap();
    void toggleFullscreen();
    // Pixels of the drawable (larger than the window's points on high-DPI screens).
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per window point, for mouse coordinates.
    float pixelsPerPoint() const;
    bool gles() const { return gles_; }
    SDL_Window* handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
};

}  // namespace varno
