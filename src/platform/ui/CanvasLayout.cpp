/*
 * Fits the canvas to a window, converts window pixels to canvas units, and computes the rectangles
 * of anchored widgets and grid cells in units whose y runs up.
 */
#include "platform/ui/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace varno::ui {

Canvas Canvas::fit(int pixelWidth, int pixelHeight) {
    // At least one pixel each way keeps the scale above zero, as it is divided by below and in
    // fromPixels.
    const Vec2 pixels(static_cast<float>(std::max(1, pixelWidth)),
                      static_cast<float>(std::max(1, pixelHeight)));
    Canvas c;
    // A window of 1920 x 1440 gives min(1.5, 2) = 1.5 and a canvas of 1280 x 960.
    c.pixelsPerUnit = std::min(pixels.x / kReference.x, pixels.y / kReference.y);
    c.size = pixels / c.pixelsPerUnit;
    return c;
}

Vec2 Canvas::fromPixels(const Vec2& pixel) const {
    return Vec2(pixel.x / pixelsPerUnit, size.y - pixel.y / pixelsPerUnit);
}

Rect place(const RectLayout& layout, const Rect& parent) {
    if (layout.size.x >= kReference.x && layout.size.y >= kReference.y) return parent;
    const Vec2 anchorPoint = parent.min + parent.size() * layout.anchor;
    const Vec2 lo = anchorPoint + layout.position - layout.pivot * layout.size;
    return Rect{lo, lo + layout.size};
}

Rect gridCell(const Grid& grid, const Rect& area, int index, int count) {
    const Vec2 span = area.size();
    const Vec2 cell(std::min(grid.cellSize.x, span.x),
                    std::min(grid.cellSize.y, std::max(span.y, 1.0f)));
    int columns = grid.columns;
    if (columns <= 0) {
        // n columns need n cells and n - 1 gaps, so one gap is added to the span: 500 wide with
        // cells of 100 and gaps of 20 gives 520 / 120, so 4.
        columns =
            static_cast<int>(std::floor((span.x + grid.spacing.x) / (cell.x + grid.spacing.x)));
        columns = std::max(1, columns);
    }
    // No more columns than children, so that a single short row is still centred.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    const int column = index % columns;
    const int row = index / columns;
    const float blockWidth =
        static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * grid.spacing.x;
    const float left = area.min.x + (span.x - blockWidth) * 0.5f;
    const float x = left + static_cast<float>(column) * (cell.x + grid.spacing.x);
    const float top = area.max.y - static_cast<float>(row) * (cell.y + grid.spacing.y);
    return Rect{Vec2(x, top - cell.y), Vec2(x + cell.x, top)};
}

}  // namespace varno::ui
