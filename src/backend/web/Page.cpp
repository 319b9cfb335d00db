/*
 * Runs small pieces of JavaScript in the page behind plain C++ functions, which turn bools and
 * strings into the ints and C pointers the scripts take. Sharing and full screen are requests
 * only: a refused promise is swallowed and the caller gets no result.
 */
#include "backend/web/Page.h"

#include <emscripten/emscripten.h>

namespace varno::web::page {
namespace {

// clang-format off
EM_JS(int, web_portrait, (), { return window.innerHeight > window.innerWidth ? 1 : 0; });

// With the phone on its side, beta measures the sideways lean, with opposite signs for the two
// ways round: a beta of 20 gives 20 at angle 90 and -20 at 270, which window.orientation reports
// as -90.
EM_JS(double, web_landscape_tilt, (double beta, double gamma), {
    var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    if (angle == 90) return beta;
    if (angle == 270 || angle == -90) return -beta;
    return gamma;
});

// The audio contexts of the browser's OpenAL.
EM_JS(void, web_sound_running, (int running), {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
        var c = AL.contexts[id];
        if (!c || !c.audioCtx) continue;
        if (running) c.audioCtx.resume(); else c.audioCtx.suspend();
    }
});

EM_JS(void, web_share, (const char* text), {
    var t = UTF8ToString(text);
    if (navigator.share) {
        // Closing the share sheet rejects the promise; the empty handler keeps that from surfacing
        // as an unhandled rejection.
        navigator.share({text: t}).catch(function() {});
    } else if (navigator.clipboard) {
        navigator.clipboard.writeText(t).catch(function() {});
    }
});

EM_JS(void, web_toggle_fullscreen, (), {
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
    } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function() {});
    }
});
// clang-format on

}  // namespace

bool portrait() {
    return web_portrait() != 0;
}

double landscapeTilt(double beta, double gamma) {
    return web_landscape_tilt(beta, gamma);
}

void setSoundRunning(bool running) {
    web_sound_running(running ? 1 : 0);
}

void share(const std::string& text) {
    web_share(text.c_str());
}

void toggleFullscreen() {
    web_toggle_fullscreen();
}

}  // namespace varno::web::page
