#pragma once
// What a platform layer (the desktop's SDL2 window, later the browser's canvas) offers the
// program: a window to draw into with its input, its clipboard and whether it is in front. The
// program pumps the layer's events once a frame and hears them through PlatformEvents.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/InputEvents.h"

namespace varno {

class PlatformEvents {
public:
    virtual ~PlatformEvents() = default;
    virtual void pointer(const PointerEvent& event) = 0;
    virtual void key(const KeyEvent& event) = 0;
    virtual void pad(const PadEvent& event) = 0;
    virtual void stick(const StickEvent& event) = 0;
    // The window came to the front or went behind (focus, a hidden browser tab).
    virtual void visible(bool shown) = 0;
    // The system clipboard changed outside the game.
    virtual void clipboardChanged() = 0;
    // The player closed the window.
    virtual void closed() = 0;
};

// Where a window sits and how large it is when not full screen, in screen points, and whether
// it is full screen now.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;
    // Hands every event waiting since the last call to `events`.
    virtual void pumpEvents(PlatformEvents& events) = 0;
    // Shows the frame just drawn.
    virtual void present() = 0;
    virtual void toggleFullscreen() = 0;
    virtual WindowPlacement placement() const = 0;
    // The picture the desktop shows for the window: straight RGBA, rows top first.
    virtual void setIcon(int width, int height, const std::vector<std::uint8_t>& rgba) = 0;
    // Pixels of the drawing surface (larger than the window's points on high-DPI screens).
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    // A steady clock in seconds, for frame times.
    virtual double seconds() const = 0;
    // Whether the drawing context is OpenGL ES (else desktop OpenGL core).
    virtual bool gles() const = 0;
};

}  // namespace varno
