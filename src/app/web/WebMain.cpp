// varno in a browser page: starts the game on the page's canvas and runs it one browser frame at
// a time. The page reaches the console through varno_console (see web/index.html).
#include <emscripten/emscripten.h>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <string>

#include "app/web/WebGame.h"
#include "platform/Log.h"

namespace {

varno::WebGame* g_game = nullptr;
std::string g_printed, g_failure;

// clang-format off
EM_JS(void, web_start_failed, (const char* why), {
    if (Module.onStartFailed) Module.onStartFailed(UTF8ToString(why));
});
// clang-format on

void frame() {
    g_game->browserFrame();
}

}  // namespace

// The page's console: runs one line; 0 ok, 1 a failed expect or until, 2 a line that cannot be
// run. varno_console_printed() and varno_console_failure() then hold what it printed.
extern "C" EMSCRIPTEN_KEEPALIVE int varno_console(const char* line) {
    if (!g_game) {
        g_printed.clear();
        g_failure = "line 1: the game has not started";
        return 2;
    }
    return g_game->consoleLine(line, g_printed, g_failure);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* varno_console_printed() {
    return g_printed.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* varno_console_failure() {
    return g_failure.c_str();
}

// The page's frame times so far, for the benchmarks: how many, and each in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE int varno_frame_count() {
    return g_game ? static_cast<int>(g_game->frameTimes().size()) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE float varno_frame_ms(int i) {
    return g_game->frameTimes().at(static_cast<std::size_t>(i));
}

int main() {
    // The page shows standard error as errors: the debug log is not one.
    auto logger = spdlog::stdout_logger_mt("varno");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);

    std::string error;
    static std::unique_ptr<varno::WebGame> game = varno::WebGame::start(error);
    if (!game) {
        varno::log::warn("varno cannot start here: " + error);
        web_start_failed(error.c_str());
        return 1;
    }
    g_game = game.get();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
