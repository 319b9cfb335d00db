// The reference canvas fitted to windows of every shape, widget rectangles from their layouts,
// and grid cells.
#include <gtest/gtest.h>

#include "platform/ui/CanvasLayout.h"

namespace varno::ui {
namespace {

TEST(CanvasLayout, TheCanvasKeepsTheReferenceAlongTheTighterSide) {
    struct Case {
        int w, h;
        Vec2 size;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {1280, 720, {1280, 720}, 1.0f},         // the reference itself
        {3840, 2160, {1280, 720}, 3.0f},        // 4K: same layout, three times the pixels
        {800, 600, {1280, 960}, 0.625f},        // 4:3 grows taller
        {2560, 1080, {1706.6667f, 720}, 1.5f},  // ultrawide grows wider
        {0, 0, {1280, 720}, 1.0f / 1280.0f},    // a window of no size is taken as 1 x 1
    };
    for (const Case& c : cases) {
        const Canvas canvas = Canvas::fit(c.w, c.h);
        if (c.w == 0) {
            EXPECT_GT(canvas.pixelsPerUnit, 0.0f);
            continue;
        }
        EXPECT_NEAR(canvas.size.x, c.size.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.size.y, c.size.y, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.pixelsPerUnit, c.pixelsPerUnit, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST(CanvasLayout, WindowPixelsMapToTheCanvasFromTheBottomLeft) {
    const Canvas canvas = Canvas::fit(2560, 1440);
    EXPECT_EQ(canvas.fromPixels(Vec2(0.0f, 0.0f)), Vec2(0.0f, 720.0f)) << "top left";
    EXPECT_EQ(canvas.fromPixels(Vec2(2560.0f, 1440.0f)), Vec2(1280.0f, 0.0f)) << "bottom right";
    EXPECT_EQ(canvas.fromPixels(Vec2(1280.0f, 720.0f)), Vec2(640.0f, 360.0f));
}

TEST(CanvasLayout, AWidgetSitsAtItsAnchorOffsetByItsPositionAroundItsPivot) {
    const Rect parent{Vec2(100.0f, 50.0f), Vec2(500.0f, 250.0f)};  // 400 x 200
    struct Case {
        const char* what;
        RectLayout layout;
        Rect expected;
    };
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}}, {{250, 130}, {350, 170}}},
        {"top right corner", {{1, 1}, {1, 1}, {-10, -20}, {50, 30}}, {{440, 200}, {490, 230}}},
        {"bottom left", {{0, 0}, {0, 0}, {5, 5}, {20, 20}}, {{105, 55}, {125, 75}}},
        {"pivot left, anchor top",
         {{0.5f, 1}, {0, 0.5f}, {0, -20}, {60, 20}},
         {{300, 220}, {360, 240}}},
        // As large as the reference: a backdrop that fills its parent whatever its anchor.
        {"backdrop", {{0, 0}, {0, 0}, {30, 30}, {1280, 720}}, parent},
    };
    for (const Case& c : cases) {
        const Rect r = place(c.layout, parent);
        EXPECT_EQ(r.min, c.expected.min) << c.what;
        EXPECT_EQ(r.max, c.expected.max) << c.what;
    }
}

TEST(CanvasLayout, GridCellsRunLeftToRightThenDownCentredAcross) {
    Grid grid;
    grid.cellSize = Vec2(100.0f, 50.0f);
    grid.spacing = Vec2(10.0f, 5.0f);
    grid.columns = 3;
    const Rect area{Vec2(0.0f, 0.0f), Vec2(400.0f, 300.0f)};
    // Three columns of 100 with 10 between: 320 wide, centred leaves 40 each side.
    EXPECT_EQ(gridCell(grid, area, 0, 5).min, Vec2(40.0f, 250.0f));
    EXPECT_EQ(gridCell(grid, area, 2, 5).min, Vec2(260.0f, 250.0f));
    EXPECT_EQ(gridCell(grid, area, 3, 5).min, Vec2(40.0f, 195.0f)) << "second row";
    // As many columns as fit when none are set; fewer children centre fewer columns.
    grid.columns = 0;
    EXPECT_EQ(gridCell(grid, area, 1, 2).min, Vec2(205.0f, 250.0f));
    // A cell wider than the grid (a size given in screen pixels) is held to the grid's width.
    grid.cellSize = Vec2(1920.0f, 90.0f);
    grid.columns = 1;
    const Rect wide = gridCell(grid, area, 1, 7);
    EXPECT_EQ(wide.min, Vec2(0.0f, 115.0f));
    EXPECT_EQ(wide.max, Vec2(400.0f, 205.0f));
}

}  // namespace
}  // namespace varno::ui
