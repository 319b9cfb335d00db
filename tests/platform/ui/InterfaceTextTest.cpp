// The interface's text: set in its box, wrapped at spaces, shrunk to fit, aligned.
#include <gtest/gtest.h>

#include "support/BatchFixture.h"

namespace varno::ui {
namespace {

using InterfaceDrawing = BatchFixture;

TEST_F(InterfaceDrawing, TextWrapsAtSpacesInsideItsBox) {
    const Rect box{Vec2(100.0f, 100.0f), Vec2(300.0f, 300.0f)};
    batch.text("Pass 3 checkpoints without stopping", box, 32.0f, TextAlign::Left, Vec4(1.0f),
               0.0f);
    // The letters count 4 + 1 + 11 + 7 + 8 = 31, and the four spaces add no quads.
    EXPECT_EQ(quads(), 31u) << "one glyph per letter, none for the spaces";
    const Rect drawn = extent();
    // Quads may overhang the box by 4 units, so anything from x = 96 to x = 304 passes.
    EXPECT_GE(drawn.min.x, box.min.x - 4.0f);
    EXPECT_LE(drawn.max.x, box.max.x + 4.0f);
    EXPECT_GT(drawn.size().y, 32.0f * 2.0f) << "on several lines";
}

TEST_F(InterfaceDrawing, TextTooBigForItsBoxShrinksToFit) {
    const Rect box{Vec2(0.0f, 0.0f), Vec2(120.0f, 40.0f)};
    // Seven digits share 120 units, about 17 each, so the size of 40 is an upper limit that has to
    // give way to the width.
    batch.text("1000000", box, 40.0f, TextAlign::Center, Vec4(1.0f), 0.0f);
    const Rect drawn = extent();
    EXPECT_LE(drawn.size().x, box.size().x + 8.0f);
    EXPECT_NEAR(drawn.centre().x, box.centre().x, 4.0f);
}

TEST_F(InterfaceDrawing, TextAlignsLeftOrRight) {
    const Rect box{Vec2(0.0f, 0.0f), Vec2(600.0f, 60.0f)};
    batch.text("250", box, 30.0f, TextAlign::Right, Vec4(1.0f), 0.0f);
    EXPECT_NEAR(extent().max.x, 600.0f, 8.0f);
    // Emptying the batch leaves the left-aligned copy alone in it, so the extent measured next
    // owes nothing to the right-aligned one.
    batch.clear();
    batch.text("250", box, 30.0f, TextAlign::Left, Vec4(1.0f), 0.0f);
    EXPECT_NEAR(extent().min.x, 0.0f, 8.0f);
}

}  // namespace
}  // namespace varno::ui
