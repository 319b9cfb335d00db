#pragma once
// A window size made to fit what memory allows: a drawing surface larger than an 8K screen
// (7680 x 4320 pixels, some 130 MB a buffer) is scaled down keeping its shape. The display's
// own limit is the window layer's (it knows the screen).
namespace varno {

inline constexpr long kMaxWindowPixels = 7680L * 4320L;

struct WindowSize {
    int width = 0, height = 0;

    bool operator==(const WindowSize&) const = default;
};

// Sizes are at least 1 x 1 on the way in and on the way out.
WindowSize withinMemory(WindowSize size);

}  // namespace varno
