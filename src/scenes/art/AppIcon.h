#pragma once
// The game's icons, drawn with the game's own shapes: the red car on the highway with a coin.
#include "platform/ui/UiBatch.h"

namespace varno::ui::shapes {

// For a phone's home screen: the car at dusk. It fills the whole square (maskable: a launcher
// may cut it to any shape), and what matters stays inside the middle circle of 80 % of the side.
void appIcon(UiBatch& b, const Rect& square);

}  // namespace varno::ui::shapes

namespace varno::ui {

// For the desktop (the window, the installed hicolor and scalable icons): the car under a blue
// sky on a rounded tile with clear corners, as desktop icon themes draw their icons. Fitted to
// the square of side min(w, h) centred in `area`. Only plain shapes (boxes, circles, stars), so
// it can be written as SVG too.
void desktopIcon(UiBatch& batch, const Rect& area);

}  // namespace varno::ui
