#pragma once
// Where a widget is drawn now, for the console's `.rect`: the box around its rectangle as the
// painter places, turns, scales and animates it (a held control's sink aside, as the pointer
// aims), in pixels of a drawing surface of the given size from its top left corner.
#include <optional>
#include <string>

namespace varno {

class Engine;
class GameObject;

namespace ui {
class WidgetLook;
}

struct PixelRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

// Nothing when the object is not drawn now (switched off, or hidden by its animation). The look
// says what animations do, as it does for the painter.
std::optional<PixelRect> drawnRect(const Engine& engine, const GameObject& object,
                                   const ui::WidgetLook& look, int pixelWidth, int pixelHeight);

// "x,y,w,h"; "0,0,0,0" for nothing drawn.
std::string formatPixelRect(const std::optional<PixelRect>& rect);

}  // namespace varno
