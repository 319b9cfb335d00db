#pragma once
// Small builders for the drive's panels. A place is relative to the parent's rectangle (a parent
// without a widget stands for the whole 1280 x 720 canvas). A control is named after the
// operation its click calls, and may call more than one.
#include <initializer_list>
#include <string>

#include "platform/Engine.h"

namespace varno::panels {

Image& addImage(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                const std::string& sprite, Vec4 color = Vec4(1.0f));

// A dimmed layer over the whole canvas that holds a panel; it starts hidden.
GameObject& addCover(Engine& e, const std::string& name, float dim);

Label& addLabel(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                float fontSize, std::string text = {}, TextAlign align = TextAlign::Center);

// A button with an image and an optional caption; its click runs `calls` in order.
Button& addButton(Engine& e, const std::string& name, GameObject* parent, const RectLayout& place,
                  const std::string& sprite, std::initializer_list<Binding> calls,
                  const std::string& caption = {}, float fontSize = 28.0f);

}  // namespace varno::panels
