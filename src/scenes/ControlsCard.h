#pragma once
// A card that shows the controls as a player meets them: a row of caps for each (the keyboard's
// keys, the pointer and touch, the gamepad's) beside what they do.
#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace varno::ui {

// Builds the card as a child of `parent`, placed by `place` (about 440 x 400 canvas units).
GameObject& addControlsCard(Engine& e, const std::string& name, GameObject* parent,
                            const RectLayout& place);

}  // namespace varno::ui
