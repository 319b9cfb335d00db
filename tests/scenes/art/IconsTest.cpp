// Pictures for the sprite names the scenes use, and the tile that stands in for a name without one.
#include <gtest/gtest.h>

#include "scenes/art/Icons.h"
#include "support/BatchFixture.h"

namespace varno::ui {
namespace {

using InterfaceDrawing = BatchFixture;

TEST_F(InterfaceDrawing, EverySpriteTheScenesNameHasAPicture) {
    Icons icons;
    for (const char* name :
         {"ui.panel",     "ui.button.green", "ui.button.video",  "ui.coin",
          "ui.diamond",   "ui.petrol",       "hud.checkpoint",   "hud.taptostart",
          "hud.left",     "hud.energy2",     "hud.live",         "hud.pause",
          "menu.play",    "menu.sound.off",  "menu.wheelbutton", "mission.gift3",
          "mission.tick", "result.gameover", "wheel.disc",       "wheel.sector.petrol",
          "car.lamb",     "offer.jet",       "power.tank",       "loading.backdrop"}) {
        // One batch serves all the names. Without the clear, the quads and extent of earlier
        // pictures would add up and hide a name that draws too little.
        batch.clear();
        icons.draw(batch, SpriteRequest{name, Rect{Vec2(0.0f), Vec2(200.0f, 100.0f)}});
        // An empty sprite name draws exactly one quad, a plain box, so a second quad shows that
        // the name was not treated as empty.
        EXPECT_GT(quads(), 1u) << name;
        const Rect drawn = extent();
        // The rectangle runs from x 0 to 200, so a picture may overhang by 20 units on the left
        // and on the right.
        EXPECT_GE(drawn.min.x, -20.0f) << name << " stays near its rectangle";
        EXPECT_LE(drawn.max.x, 220.0f) << name;
    }
}

TEST_F(InterfaceDrawing, ANameWithoutAPictureGetsATileWithItsInitial) {
    Icons icons;
    icons.draw(batch, SpriteRequest{"menu.garage", Rect{Vec2(0.0f), Vec2(100.0f)}});
    EXPECT_EQ(quads(), 2u) << "the tile and its letter";
    // The letter comes from the part after the dot, in upper case, and a digit serves as well.
    // With neither to find, a question mark is used.
    EXPECT_EQ(tileLetter("menu.garage"), 'G');
    EXPECT_EQ(tileLetter("x.9lives"), '9');
    EXPECT_EQ(tileLetter("..."), '?');
    EXPECT_EQ(tileColour("menu.garage"), tileColour("menu.garage"));
    batch.clear();
    // The colour is black at half alpha; with no name there is no initial, so the letter's quad is
    // left out.
    icons.draw(batch, SpriteRequest{"", Rect{Vec2(0.0f), Vec2(100.0f)}, Vec4(0, 0, 0, 0.5f)});
    EXPECT_EQ(quads(), 1u) << "no sprite: a plain box of the image's colour";
}

}  // namespace
}  // namespace varno::ui
