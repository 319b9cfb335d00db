#pragma once
// The menu's panels use the shared widget builders; a place is a RectLayout on the 1280 x 720
// canvas, relative to the parent's rectangle (a root object stands for the whole canvas).
#include <initializer_list>
#include <string>

#include "scenes/Ui.h"

namespace varno::menuscene {

using Place = RectLayout;

// The turntable stands at the canvas's centre, whatever its shape: the arrows go either side of
// it, the side panels hang from the top right, under the top bar, clear of it.
inline constexpr float kArrowSpread = 170.0f;
// The buy and power buttons, right of centre and clear of the skip button beside the missions.
inline constexpr float kBuyOffset = 150.0f;

inline RectLayout layout(const Place& p) {
    return p;
}

using ui::addImage;
using ui::addLabel;

// Stat bars and gauges run from 0 to 1.
inline Slider& addSlider(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                         Vec4 fillColor) {
    return ui::addSlider(e, name, parent, p, 1.0f, fillColor);
}

// The menu's captions are a little smaller than the drive's.
inline Button& addButton(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                         const std::string& sprite, std::initializer_list<Binding> calls,
                         const std::string& caption = {}, float fontSize = 26.0f) {
    return ui::addButton(e, name, parent, p, sprite, calls, caption, fontSize);
}

}  // namespace varno::menuscene
