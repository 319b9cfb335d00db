#pragma once
// Small builders for widgets on the 1280 x 720 canvas, shared by both scenes' content.
#include <string>

#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace varno::ui {

// A widget's place: anchor and pivot as fractions (0,0 bottom left), position and size in
// canvas units.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

inline constexpr Place kTopLeft{.anchor = {0, 1}, .pivot = {0, 1}};
inline constexpr Place kTopCentre{.anchor = {0.5f, 1}, .pivot = {0.5f, 1}};
inline constexpr Place kTopRight{.anchor = {1, 1}, .pivot = {1, 1}};
inline constexpr Place kCentre{};
inline constexpr Place kBottomCentre{.anchor = {0.5f, 0}, .pivot = {0.5f, 0}};

Place at(Place corner, Vec2 position, Vec2 size);
RectLayout layout(const Place& p);

// A full-canvas panel object that groups widgets (no picture of its own).
GameObject& panel(Engine& e, const char* name, GameObject* parent = nullptr);
Image& image(Engine& e, const char* name, GameObject& parent, const Place& p,
             const std::string& sprite, float cornerRadius = 0.0f);
Label& label(Engine& e, const char* name, GameObject& parent, const Place& p, float fontSize,
             const std::string& text, TextAlign align = TextAlign::Center);
Slider& slider(Engine& e, const char* name, GameObject& parent, const Place& p, float max);
// A control with its image, named after the operation its click calls; the click is bound to
// `operation` of `target` when one is given.
Button& button(Engine& e, const char* name, GameObject& parent, const Place& p,
               const std::string& sprite, Component* target = nullptr,
               const char* operation = nullptr);

}  // namespace varno::ui
