#pragma once
// Widget definitions for the menu's panels: a place on the 1280 x 720 canvas (relative to the
// parent's rectangle; a root object stands for the whole canvas) and small builders
// for images, labels, sliders and controls. A control is named after the operation its click
// calls, and may call more than one.
#include <initializer_list>
#include <string>

#include "platform/Engine.h"

namespace varno::menuscene {

struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

RectLayout layout(const Place& p);

Image& addImage(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                const std::string& sprite, Vec4 color = Vec4(1.0f));

Label& addLabel(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                float fontSize, std::string text = {}, TextAlign align = TextAlign::Center);

Slider& addSlider(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                  Vec4 fillColor);

// A button with an image and an optional caption; its click runs `calls` in order.
Button& addButton(Engine& e, const std::string& name, GameObject* parent, const Place& p,
                  const std::string& sprite, std::initializer_list<Binding> calls,
                  const std::string& caption = {}, float fontSize = 26.0f);

}  // namespace varno::menuscene
