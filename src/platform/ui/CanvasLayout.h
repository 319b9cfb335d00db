#pragma once
// The 1280 x 720 reference canvas fitted to a window: the canvas keeps the reference size along
// the window's tighter side and grows along the other, so anchored widgets reach the window's
// edges and nothing is cut off or stretched. Units are canvas units, (0,0) bottom left.
#include "platform/Math.h"
#include "platform/Widgets.h"

namespace varno::ui {

inline constexpr Vec2 kReference{1280.0f, 720.0f};

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

struct Canvas {
    Vec2 size = kReference;  // canvas units
    float pixelsPerUnit = 1.0f;

    static Canvas fit(int pixelWidth, int pixelHeight);
    Rect rect() const { return Rect{Vec2(0.0f), size}; }
    // A window point in pixels (origin top left, y down) on the canvas.
    Vec2 fromPixels(const Vec2& pixel) const;
};

// Where a widget's layout puts it inside its parent's rectangle. A widget at least as large as
// the reference canvas is a full-screen backdrop and fills its parent instead.
Rect place(const RectLayout& layout, const Rect& parent);

// The cell of the index-th child of a grid laid out over `area`: left to right, top to bottom,
// the block of cells centred across the area. Cells never grow beyond the area.
Rect gridCell(const Grid& grid, const Rect& area, int index, int count);

}  // namespace varno::ui
