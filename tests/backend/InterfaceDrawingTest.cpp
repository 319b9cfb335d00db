// The interface's drawing: text set in its box, pictures for the sprite names the scenes use,
// and the tile that stands in for a name without one.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/ui/Icons.h"
#include "backend/ui/UiBatch.h"

namespace varno::ui {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class InterfaceDrawing : public ::testing::Test {
protected:
    // Runs before each test, and a font that cannot be loaded skips the test rather than failing
    // it, since the path depends on the machine.
    void SetUp() override {
        std::string error;
        if (!font().load(kFont, error)) GTEST_SKIP() << error;
        batch.setFont(&font());
    }
    // One font is shared by all the tests here. It is static because the batch is given its
    // address, so it has to outlive every fixture.
    static Font& font() {
        static Font f;
        return f;
    }
    // The extent of everything drawn, and how many quads.
    Rect extent() const {
        // Starts inside out, so the first vertex sets both corners. With nothing drawn it stays
        // that way, and its size is then negative.
        Rect r{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiVertex& v : batch.vertices()) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }
    // Each quad is stored as two separate triangles, six vertices in all, with no shared corners.
    std::size_t quads() const { return batch.vertices().size() / 6; }
    UiBatch batch;
};

TEST_F(InterfaceDrawing, TextWrapsAtSpacesInsideItsBox) {
    const Rect box{Vec2(100.0f, 100.0f), Vec2(300.0f, 300.0f)};
    batch.text("Pass 3 checkpoints without stopping", box, 32.0f, TextAlign::Left, Vec4(1.0f),
               0.0f);
    // The words have 4, 1, 11, 7 and 8 characters, which makes 31; the four spaces add no quads.
    EXPECT_EQ(quads(), 31u) << "one glyph per letter, none for the spaces";
    const Rect drawn = extent();
    EXPECT_GE(drawn.min.x, box.min.x - 4.0f);
    EXPECT_LE(drawn.max.x, box.max.x + 4.0f);
    // A single line of 32-high text could not be more than 64 tall, so this height shows that the
    // text wrapped.
    EXPECT_GT(drawn.size().y, 32.0f * 2.0f) << "on several lines";
}

TEST_F(InterfaceDrawing, TextTooBigForItsBoxShrinksToFit) {
    const Rect box{Vec2(0.0f, 0.0f), Vec2(120.0f, 40.0f)};
    batch.text("1000000", box, 40.0f, TextAlign::Center, Vec4(1.0f), 0.0f);
    const Rect drawn = extent();
    // At full size seven digits would overrun a box 120 wide. The few units of slack allow for
    // glyph edges, and the centre must hold after shrinking.
    EXPECT_LE(drawn.size().x, box.size().x + 8.0f);
    EXPECT_NEAR(drawn.centre().x, box.centre().x, 4.0f);
}

TEST_F(InterfaceDrawing, TextAlignsLeftOrRight) {
    const Rect box{Vec2(0.0f, 0.0f), Vec2(600.0f, 60.0f)};
    batch.text("250", box, 30.0f, TextAlign::Right, Vec4(1.0f), 0.0f);
    EXPECT_NEAR(extent().max.x, 600.0f, 8.0f);
    // Without this the extent would still take in the right-aligned text, and the left edge would
    // be measured over both.
    batch.clear();
    batch.text("250", box, 30.0f, TextAlign::Left, Vec4(1.0f), 0.0f);
    EXPECT_NEAR(extent().min.x, 0.0f, 8.0f);
}

TEST_F(InterfaceDrawing, EverySpriteTheScenesNameHasAPicture) {
    Icons icons;
    for (const char* name :
         {"ui.panel",     "ui.button.green", "ui.button.video",  "ui.coin",
          "ui.diamond",   "ui.petrol",       "hud.checkpoint",   "hud.taptostart",
          "hud.left",     "hud.energy2",     "hud.live",         "hud.pause",
          "menu.play",    "menu.sound.off",  "menu.wheelbutton", "mission.gift3",
          "mission.tick", "result.gameover", "wheel.disc",       "wheel.sector.petrol",
          "car.lamb",     "offer.jet",       "power.tank",       "loading.backdrop"}) {
        // Empties the batch for each name, so the count and extent below belong to one picture
        // alone.
        batch.clear();
        icons.draw(batch, SpriteRequest{name, Rect{Vec2(0.0f), Vec2(200.0f, 100.0f)}});
        EXPECT_GT(quads(), 1u) << name;
        const Rect drawn = extent();
        EXPECT_GE(drawn.min.x, -20.0f) << name << " stays near its rectangle";
        EXPECT_LE(drawn.max.x, 220.0f) << name;
    }
}

TEST_F(InterfaceDrawing, ANameWithoutAPictureGetsATileWithItsInitial) {
    Icons icons;
    icons.draw(batch, SpriteRequest{"menu.garage", Rect{Vec2(0.0f), Vec2(100.0f)}});
    EXPECT_EQ(quads(), 2u) << "the tile and its letter";
    // The letter is the first one after the dot, in upper case; a digit is kept as it is, and a
    // name with nothing but dots falls back to a question mark.
    EXPECT_EQ(tileLetter("menu.garage"), 'G');
    EXPECT_EQ(tileLetter("x.9lives"), '9');
    EXPECT_EQ(tileLetter("..."), '?');
    EXPECT_EQ(tileColour("menu.garage"), tileColour("menu.garage"));
    batch.clear();
    icons.draw(batch, SpriteRequest{"", Rect{Vec2(0.0f), Vec2(100.0f)}, Vec4(0, 0, 0, 0.5f)});
    EXPECT_EQ(quads(), 1u) << "no sprite: a plain box of the image's colour";
}

}  // namespace
}  // namespace varno::ui
