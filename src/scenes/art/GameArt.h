#pragma once
// The game's own art, as the windowed loop hands it to the renderer and the audio player.
#include "platform/art/ArtSet.h"

namespace varno::art {

ArtSet gameArt();

}  // namespace varno::art
