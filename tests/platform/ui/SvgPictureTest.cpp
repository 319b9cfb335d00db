// The interface's shapes written as SVG: each kind of quad becomes the element that draws the
// same shape, placed where the quad is, and what SVG cannot draw is counted, not guessed.
#include "platform/ui/SvgPicture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenes/art/AppIcon.h"

namespace varno::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SvgPicture, EachShapeBecomesItsElement) {
    // Each string in `present` has to occur somewhere in the SVG text and each one in `absent`
    // must not; their order is not checked.
    struct Case {
        const char* name;
        std::function<void(UiBatch&)> draw;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // This box is 40 x 20 with its centre at (30, 30). Elements are written around their own
    // origin and moved by the matrix, hence x = -20 and y = -10 in the first case.
    const Rect r{Vec2(10.0f, 20.0f), Vec2(50.0f, 40.0f)};
    // Some expected numbers are derived. An alpha of 0.5 is held in 8 bits as 128, and 128 / 255
    // prints as 0.502. SVG centres a stroke on its path, so a ring of radius 10 and width 2 is
    // drawn at radius 9, which makes the rectangle 18 wide. A turn of 90 degrees has cosine 0 and
    // sine 1, giving matrix(0 1 -1 0 ...).
    const std::vector<Case> cases = {
        {"plain box, placed at its centre",
         [&](UiBatch& b) { b.box(r, Vec4(1.0f, 0.0f, 0.0f, 1.0f)); },
         {"matrix(1 0 0 1 30 30)", "<rect x=\"-20\" y=\"-10\" width=\"40\" height=\"20\"",
          "fill=\"#ff0000\""},
         {"rx=", "opacity", "clip-path", "Gradient"}},
        {"rounded, half transparent",
         [&](UiBatch& b) { b.box(r, Vec4(0.0f, 0.0f, 1.0f, 0.5f), {.radius = 4.0f}); },
         {"rx=\"4\"", "fill=\"#0000ff\"", "fill-opacity=\"0.502\""},
         {}},
        {"ring stroked inside the edge",
         [&](UiBatch& b) { b.circle(Vec2(0.0f), 10.0f, Vec4(1.0f), 2.0f); },
         {"fill=\"none\"", "stroke=\"#ffffff\"", "stroke-width=\"2\"", "width=\"18\"", "rx=\"9\""},
         {}},
        {"vertical gradient, bottom to top",
         [&](UiBatch& b) { b.gradientBox(r, Vec4(1.0f), Vec4(0.0f, 0.0f, 0.0f, 1.0f), {}); },
         {"<linearGradient id=\"g0\"", "stop-color=\"#000000\"", "stop-color=\"#ffffff\"",
          "fill=\"url(#g0)\""},
         {}},
        {"upper half kept by a clip",
         [&](UiBatch& b) {
             // The clip is a fraction of the box: 0.5 in y starts at the local centre, y = 0. The
             // other sides reach 1.5 past the edge, so the width is 40 + 3 and the height 10 +
             // 1.5.
             b.gradientBox(r, Vec4(1.0f), Vec4(1.0f), {.clipMin = Vec2(0.0f, 0.5f)});
         },
         {"<clipPath id=\"c0\"><rect x=\"-21.5\" y=\"0\" width=\"43\" height=\"11.5\"",
          "clip-path=\"url(#c0)\""},
         {}},
        {"turned box",
         [&](UiBatch& b) { b.turnedBox(Vec2(5.0f), Vec2(2.0f, 1.0f), 90.0f, Vec4(1.0f)); },
         {"matrix(0 1 -1 0 5 5)"},
         {}},
        {"triangle and star as polygons",
         [&](UiBatch& b) {
             // The 3 is half a side: the corners lie 6 apart, and their heights sum to zero, which
             // puts the centroid on the given centre.
             b.triangle(Vec2(0.0f), 3.0f, 0.0f, Vec4(1.0f));
             b.star(Vec2(0.0f), 10.0f, Vec4(1.0f));
         },
         {"<polygon points=\"-3,-1.732 3,-1.732 0,3.464\"", "<polygon points=\"0,10 "},
         {"<rect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new batch for every case keeps shapes of earlier cases out of the `absent` checks.
        UiBatch batch;
        c.draw(batch);
        const SvgPicture svg = svgOf(batch, Vec2(64.0f, 48.0f));
        EXPECT_EQ(svg.skipped, 0);
        for (const std::string& text : c.present)
            EXPECT_THAT(svg.text, HasSubstr(text));
        for (const std::string& text : c.absent)
            EXPECT_THAT(svg.text, Not(HasSubstr(text)));
    }
}

// SVG's y runs down: the whole drawing is flipped once, over the canvas's height.
TEST(SvgPicture, DocumentHasTheCanvasSizeAndFlipsItsHeight) {
    // An empty batch is enough, as the size and the flip belong to the document. The matrix maps y
    // to 48 - y, so the canvas's bottom edge lands at 48.
    const SvgPicture svg = svgOf(UiBatch{}, Vec2(64.0f, 48.0f));
    EXPECT_THAT(svg.text, HasSubstr("width=\"64\" height=\"48\" viewBox=\"0 0 64 48\""));
    EXPECT_THAT(svg.text, HasSubstr("<g transform=\"matrix(1 0 0 -1 0 48)\">"));
    EXPECT_EQ(svg.skipped, 0);
}

TEST(SvgPicture, WhatNeedsTheRendererIsCountedAndLeftOut) {
    UiBatch batch;
    batch.box(Rect{Vec2(0.0f), Vec2(10.0f)}, Vec4(1.0f), {.fill = 0.5f});
    batch.box(Rect{Vec2(0.0f), Vec2(10.0f)}, Vec4(1.0f), {.softness = 3.0f});
    // A plain box after the two skipped ones shows that skipping does not end the drawing. It is
    // green so that any white in the text would betray a skipped box.
    batch.box(Rect{Vec2(0.0f), Vec2(10.0f)}, Vec4(0.0f, 1.0f, 0.0f, 1.0f));
    const SvgPicture svg = svgOf(batch, Vec2(10.0f));
    EXPECT_EQ(svg.skipped, 2);
    EXPECT_THAT(svg.text, HasSubstr("fill=\"#00ff00\""));
    EXPECT_THAT(svg.text, Not(HasSubstr("#ffffff")));
}

// The installed scalable icon is this drawing: every shape of it must be writable.
TEST(SvgPicture, TheGameIconIsWholeInSvg) {
    UiBatch batch;
    desktopIcon(batch, Rect{Vec2(0.0f), Vec2(256.0f)});
    const SvgPicture svg = svgOf(batch, Vec2(256.0f));
    EXPECT_EQ(svg.skipped, 0);
    // An empty drawing would also skip nothing; at six vertices a quad, this asks for more than
    // ten quads.
    EXPECT_GT(batch.vertices().size(), 60u);
}

}  // namespace
}  // namespace varno::ui
