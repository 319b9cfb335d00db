#pragma once
// The game in a browser page: the desktop's windowed frame (same engine, scenes, renderer and
// input routing) on the browser's platform layer, one frame per browser frame, never blocking;
// the Profile and settings in the page's storage; and the console for the page's own scripts.
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/WindowedGame.h"
#include "backend/web/BrowserWindow.h"
#include "backend/web/LocalStorage.h"
#include "platform/Engine.h"
#include "platform/art/ArtSet.h"

namespace varno {

class WebGame {
public:
    // Null with the reason when the page cannot run the game (no WebGL 2, no font).
    static std::unique_ptr<WebGame> start(std::string& error);

    // One browser frame: the real time since the last one, capped as on the desktop.
    void browserFrame();
    // One console line, as the headless console runs it; the text it printed, and on failure
    // what the headless console would print on standard error.
    Console::Result consoleLine(const std::string& line, std::string& printed,
                                std::string& failure);

    // Milliseconds of the page's main thread spent in each browser frame so far (the first 65536),
    // for measuring; the drawing itself may finish later on the GPU's side.
    const std::vector<float>& frameTimes() const { return frameMs_; }

private:
    WebGame() = default;

    web::LocalStorage storage_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<web::BrowserWindow> window_;
    std::optional<art::ArtSet> art_;
    std::unique_ptr<WindowedGame> game_;
    std::ostringstream out_, err_;
    std::unique_ptr<Console> console_;
    std::vector<float> frameMs_;
    double last_ = 0.0;
    bool announced_ = false;
};

}  // namespace varno
