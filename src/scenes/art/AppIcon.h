#pragma once
// The game's own icon, drawn from the interface's shapes: the red coupe on a highway under a
// blue sky with a coin overhead, on a rounded tile. Used for the window and the installed icons.
#include "platform/ui/UiBatch.h"

namespace varno::ui {

// Draws the icon fitted to the square of side min(w, h) centred in `area` (canvas units, y up).
// Only plain shapes are used (boxes, circles, stars), so any painter of those can draw it.
void appIcon(UiBatch& batch, const Rect& area);

}  // namespace varno::ui
