/*
 * Turns the page's callbacks into a queue of pointer, key and visibility events, which pumpEvents
 * hands on in order of arrival. open makes the WebGL context first, then the window, and registers
 * the callbacks with the window's raw address, so the object has to stay alive until its
 * destructor removes them. Pointer positions are scaled to canvas pixels as they are queued, with
 * the ratio resize last worked out. Tilt enters the same queue as key presses and releases.
 */
#include "backend/web/BrowserWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backend/web/BrowserKeys.h"
#include "backend/web/Page.h"

namespace varno::web {
namespace {

constexpr int kMousePointer = 0;

BrowserWindow& self(void* user) {
    return *static_cast<BrowserWindow*>(user);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    BrowserWindow& w = self(user);
    w.firstGesture();
    using Kind = PointerEvent::Kind;
    // Touchend and touchcancel both come out as Up, so a finger the browser takes away frees its
    // pointer too.
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::Down
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::Move
                                                           : Kind::Up;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list can also hold fingers this event is not about; without the test they would
        // repeat a Down or Move for another finger's sake.
        if (!t.isChanged) continue;
        // Looked up before the release below, since the Up event still has to carry the finger's
        // number.
        const int pointer = w.fingers().pointerOf(t.identifier, kind != Kind::Up);
        if (kind == Kind::Up) w.fingers().release(t.identifier);
        if (pointer < 0) continue;
        BrowserWindow::Queued q;
        q.pointer = {
            kind, pointer,
            Vec2(static_cast<float>(t.targetX), static_cast<float>(t.targetY)) * w.pixelRatio()};
        w.queue(q);
    }
    return EM_TRUE;  // no scrolling, zooming, long-press menu or mouse events made up from it
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    BrowserWindow& w = self(user);
    using Kind = PointerEvent::Kind;
    // Only button 0 presses and releases; a move passes whatever its button field holds.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) w.firstGesture();
    const Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::Down
                      : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::Up
                                                         : Kind::Move;
    BrowserWindow::Queued q;
    q.pointer = {
        kind, kMousePointer,
        Vec2(static_cast<float>(e->targetX), static_cast<float>(e->targetY)) * w.pixelRatio()};
    w.queue(q);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    const std::string_view name = keyName(e->key);
    // A key without a name, such as F5, is left to the browser with its usual action.
    if (name.empty()) return EM_FALSE;
    BrowserWindow& w = self(user);
    w.firstGesture();
    // Repeats of a held key queue nothing, but are still claimed so that the browser does not
    // scroll on them.
    if (e->repeat) return EM_TRUE;
    BrowserWindow::Queued q;
    q.kind = BrowserWindow::Queued::Kind::Key;
    q.key = {name, type == EMSCRIPTEN_EVENT_KEYDOWN};
    w.queue(q);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent*, void* user) {
    self(user).orientationMaybeChanged();
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* user) {
    self(user).orientationMaybeChanged();
    return EM_FALSE;
}

EM_BOOL onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void* user) {
    self(user).tilted(page::landscapeTilt(e->beta, e->gamma));
    return EM_FALSE;
}

}  // namespace

BrowserWindow::BrowserWindow(const BrowserOptions& options) : options_(options) {
    queue_.reserve(64);
}

std::unique_ptr<BrowserWindow> BrowserWindow::open(const BrowserOptions& options,
                                                   std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the alpha a frame leaves behind cannot let the page show through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const int context = emscripten_webgl_create_context(options.canvas, &attributes);
    // A valid handle is above 0; errors come back as 0 or less.
    if (context <= 0) {
        error = "this browser offers no WebGL 2";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<BrowserWindow> w(new BrowserWindow(options));
    w->context_ = context;
    void* user = w.get();
    const char* c = options.canvas;
    emscripten_set_touchstart_callback(c, user, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(c, user, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(c, user, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(c, user, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(c, user, EM_TRUE, onMouse);
    // Releases are heard on the whole document, so a drag that ends outside the canvas still gets
    // its Up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, user, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(c, user, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(user, EM_FALSE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, onResize);
    if (options.tiltSteering)
        emscripten_set_deviceorientation_callback(user, EM_FALSE, onOrientation);
    // Both run before the caller has the window. The members start out as shown, so a page opened
    // hidden or in portrait queues a Visible event with shown false for the first pump, and one
    // opened in landscape view queues none.
    w->resize();
    w->orientationMaybeChanged();
    return w;
}

BrowserWindow::~BrowserWindow() {
    // Drops all html5.h listeners of the program, not just this window's, before the object they
    // point to is gone.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

void BrowserWindow::pumpEvents(PlatformEvents& events) {
    // Measured on each pump, as onResize only looks at the orientation; this catches a new CSS box
    // or device ratio whatever caused it.
    resize();
    for (const Queued& q : queue_) {
        switch (q.kind) {
            case Queued::Kind::Pointer:
                events.pointer(q.pointer);
                break;
            case Queued::Kind::Key:
                events.key(q.key);
                break;
            case Queued::Kind::Visible:
                events.visible(q.shown);
                break;
        }
    }
    queue_.clear();
}

// The canvas's CSS box at the device's ratio, within the caps.
void BrowserWindow::resize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(options_.canvas, &cssWidth, &cssHeight);
    if (cssWidth < 1.0 || cssHeight < 1.0) return;  // hidden (portrait): keep the last size
    double ratio = std::min(emscripten_get_device_pixel_ratio(), options_.maxPixelRatio);
    const double pixels = cssWidth * cssHeight * ratio * ratio;
    // The square root spreads the cut over both sides and keeps the shape. With the default caps,
    // a 1280 x 720 box on a ratio 3 screen is first held to 2, which makes 3686400 pixels; the
    // factor sqrt(2073600 / 3686400) = 0.75 brings the ratio to 1.5 and the canvas to 1920 x 1080.
    if (pixels > options_.maxPixels) ratio *= std::sqrt(options_.maxPixels / pixels);
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Taken back from the rounded width, so pointers match the real canvas. It is set ahead of the
    // early return because the box can change while the capped pixel size stays the same.
    ratio_ = static_cast<float>(w / cssWidth);
    // Setting a canvas's size clears it even when the values are the same, so only a real change
    // goes through.
    if (w == pixelWidth_ && h == pixelHeight_) return;
    pixelWidth_ = w;
    pixelHeight_ = h;
    emscripten_set_canvas_element_size(options_.canvas, w, h);
}

void BrowserWindow::firstGesture() {
    // A gesture while the page is hidden is not counted, so the sound stays off and the next
    // gesture tries again.
    if (gestured_ || hidden_) return;
    gestured_ = true;
    page::setSoundRunning(true);
}

void BrowserWindow::tilted(double degrees) {
    const TiltSteering::Change change = tilt_.tilt(degrees);
    Queued q;
    q.kind = Queued::Kind::Key;
    // The release is queued before the press, so a lean straight across does not hold Left and
    // Right together.
    if (!change.released.empty()) {
        q.key = {change.released, false};
        queue(q);
    }
    if (!change.pressed.empty()) {
        q.key = {change.pressed, true};
        queue(q);
    }
}

void BrowserWindow::orientationMaybeChanged() {
    EmscriptenVisibilityChangeEvent visibility;
    const bool hidden =
        emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        visibility.hidden;
    const bool portrait = page::portrait();
    const bool wasShown = !hidden_ && !portrait_;
    // Compared before hidden_ is overwritten. Sound follows the hidden flag alone, once a gesture
    // has started it; turning to portrait does not stop it.
    if (hidden != hidden_ && gestured_) page::setSoundRunning(!hidden);
    hidden_ = hidden;
    portrait_ = portrait;
    const bool shown = !hidden_ && !portrait_;
    // Only the combined state counts: a page already in portrait that becomes hidden was not shown
    // before either, and queues nothing.
    if (shown == wasShown) return;
    Queued q;
    q.kind = Queued::Kind::Visible;
    q.shown = shown;
    queue(q);
}

void BrowserWindow::toggleFullscreen() {
    page::toggleFullscreen();
}

WindowPlacement BrowserWindow::placement() const {
    EmscriptenFullscreenChangeEvent status{};
    const bool full = emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
                      status.isFullscreen;
    return {0, 0, pixelWidth_, pixelHeight_, full};
}

void BrowserWindow::setClipboard(const std::string& text) {
    // clipboard() answers from this copy, since the browser's own clipboard can only be read
    // asynchronously.
    clipboard_ = text;
    page::share(text);
}

double BrowserWindow::seconds() const {
    return emscripten_get_now() / 1000.0;
}

}  // namespace varno::web
