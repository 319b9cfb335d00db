#pragma once
// The game's icon for a phone's home screen: the red car on the highway at dusk with a coin,
// drawn with the game's own shapes. It fills the whole square (maskable: a launcher may cut it to
// any shape), and what matters stays inside the middle circle of 80 % of the side.
#include "platform/ui/UiBatch.h"

namespace varno::ui::shapes {

void appIcon(UiBatch& b, const Rect& square);

}  // namespace varno::ui::shapes
