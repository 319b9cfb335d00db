#pragma once
// Small builders for widgets, shared by both scenes' content. A place is relative to the parent's
// rectangle (a parent without a widget stands for the whole 1280 x 720 canvas). A control is
// named after the operation its click calls, and may call more than one.
#include <initializer_list>
#include <string>

#include "platform/Engine.h"

namespace varno::ui {

Image& addImage(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                const std::string& sprite, Vec4 color = Vec4(1.0f));

// A dimmed layer over the whole canvas that holds a panel; it starts hidden.
GameObject& addCover(Engine& e, const std::string& name, float dim);

Label& addLabel(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                float fontSize, std::string text = {}, TextAlign align = TextAlign::Center);

Slider& addSlider(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                  float max = 1.0f, Vec4 fillColor = Vec4(0.3f, 0.8f, 0.3f, 1.0f));

// A button with an image and an optional caption; its click runs `calls` in order.
Button& addButton(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                  const std::string& sprite, std::initializer_list<Binding> calls,
                  const std::string& caption = {}, float fontSize = 28.0f);

}  // namespace varno::ui
