#pragma once
// The controls that keys and the gamepad work, found by what their bindings call:
//   steering   the button whose pointer down calls LeftPress (left) or RightPress (right)
//   confirm    the first button whose click calls TaptoStart or PlayButton
//   back       the topmost button on screen whose click calls an operation named for pausing,
//              resuming, going back or closing (Esc pauses a drive, closes a menu page)
// Only objects active in the hierarchy count, and only buttons that can be pressed.
#include <vector>

#include "platform/ui/WidgetPainter.h"

namespace varno {
class Button;
class Engine;
}  // namespace varno

namespace varno::input {

enum class Steer { Left, Right };

Button* steeringControl(Engine& engine, Steer side);
Button* confirmControl(Engine& engine);
Button* backControl(const std::vector<ui::HitTarget>& drawn);

}  // namespace varno::input
