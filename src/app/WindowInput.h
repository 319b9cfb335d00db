#pragma once
// A window's input as the game takes it, with no window needed: while an overlay covers the game
// it takes presses, releases and back (fingers still move the touch); otherwise the pointer
// presses the controls under it (the targets of the frame last drawn) and feeds the game's touch,
// and keys and gamepad buttons go through the key routing. Losing the window lets every pointer
// go without a click and, unless the console decides, sends the pause notification.
#include <vector>

#include "app/KeyRouting.h"
#include "app/Overlays.h"
#include "app/PointerRouter.h"
#include "app/TouchTracker.h"
#include "platform/InputEvents.h"
#include "platform/ui/WidgetPainter.h"

namespace varno {

class Engine;

class WindowInput {
public:
    // The engine and the overlays must outlive the input.
    WindowInput(Engine& engine, ui::Overlays& overlays, const KeyBindings& keys, bool focusPauses);

    // What the frame last drawn showed: the targets in drawing order (valid until the next
    // call), the canvas and the surface's height in pixels. Targets of a scene since unloaded
    // are not aimed at.
    void drawn(const std::vector<ui::HitTarget>& targets, int sceneLoads, const ui::Canvas& canvas,
               int pixelHeight);

    void pointer(const PointerEvent& event);
    // Fullscreen and Stats are returned for the host to do; they work under overlays too.
    KeyRouting::Action key(const KeyEvent& event);
    void pad(const PadEvent& event);
    void stick(const StickEvent& event);
    void visible(bool shown);
    // Before the engine's frame: the touch for the game to read.
    void beginFrame();

    KeyRouting& keys() { return keys_; }

private:
    const std::vector<ui::HitTarget>& targets() const;

    Engine& engine_;
    ui::Overlays& overlays_;
    KeyRouting keys_;
    input::PointerRouter pointers_;
    input::TouchTracker touch_;
    const std::vector<ui::HitTarget>* targets_ = nullptr;
    int targetsLoad_ = -1;
    ui::Canvas canvas_;
    int pixelHeight_ = 720;
    bool focusPauses_;
    bool focused_ = true;
};

}  // namespace varno
