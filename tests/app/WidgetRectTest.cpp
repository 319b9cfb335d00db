// `.rect`: where a widget is drawn now, in pixels of the drawing surface from its top left, so a
// test can press exactly where a player would; it agrees with what the painter draws and aims at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/PointerRouter.h"
#include "app/WidgetRect.h"
#include "platform/Animator.h"
#include "platform/ui/WidgetPainter.h"
#include "scenes/art/GameLook.h"
#include "support/GameFixture.h"

namespace varno::test {
namespace {

// Compares the text of `.rect` with boxes worked out by hand, and then with the targets the
// painter leaves for the pointer. The text is x, y, width and height with y counted down from the
// top, while layouts count y up from the bottom. The tests resize the surface by assigning
// engine->screen(), and the rect, centreOf and painted helpers all go by that size. Reading a box
// needs no frame or paint first, but finding a button does need painted, which fills the target
// list.
class WidgetRectTest : public GameFixture {
protected:
    Image& widget(const char* name, RectLayout place, GameObject* parent = nullptr) {
        Image& image = engine->createObject(name, parent).addComponent<Image>();
        image.rect = place;
        return image;
    }
    std::string rect(const std::string& name) { return get("$" + name + ".rect"); }
    // The canvas point under the centre of a widget's `.rect` on a surface of the screen's size.
    Vec2 centreOf(const std::string& name) {
        float x = 0, y = 0, w = 0, h = 0;
        EXPECT_EQ(std::sscanf(rect(name).c_str(), "%f,%f,%f,%f", &x, &y, &w, &h), 4) << name;
        const Screen& s = engine->screen();
        // buttonAt is given canvas units, so the pixel goes back through the canvas. It must be
        // fitted to the same screen size as in painted, or the point and the targets would not
        // match.
        return ui::Canvas::fit(s.width, s.height).fromPixels(Vec2(x + w / 2, y + h / 2));
    }
    // Paints at the current screen size and hands out the painter's own list, so the targets
    // belong to the scene as it stands at the call.
    const std::vector<ui::HitTarget>& painted() {
        batch.clear();
        const Screen& s = engine->screen();
        painter.paint(*engine, ui::Canvas::fit(s.width, s.height), batch);
        return painter.targets();
    }
    // Must stay above painter, which is built from it: members are initialised in the order they
    // are declared.
    ui::GameLook look;
    ui::WidgetPainter painter{look};
    ui::UiBatch batch;
};

TEST_F(WidgetRectTest, PlacesFollowAnchorsPivotsParentsAndTheSurface) {
    // At 1280x720 the panel's right edge is at 1280 - 20 = 1260, so its left is 860, and its top
    // is 10 down. Its bottom is then at 210. The corner widget sits 10 above that, at 200, and is
    // 40 high, which puts its top at 160.
    GameObject& panel =
        widget("Panel",
               {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-20, -10}, .size = {400, 200}})
            .gameObject();
    widget("Corner", {.anchor = {0, 0}, .pivot = {0, 0}, .position = {10, 10}, .size = {50, 40}},
           &panel);
    struct Case {
        int width, height;
        const char* panel;
        const char* corner;
    };
    const Case cases[] = {
        {1280, 720, "860,10,400,200", "870,160,50,40"},
        {2560, 1440, "1720,20,800,400", "1740,320,100,80"},  // the same canvas, twice the pixels
        {1920, 720, "1500,10,400,200", "1510,160,50,40"},    // a wider canvas reaches the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine->screen() = Screen{c.width, c.height};
        EXPECT_EQ(rect("Panel"), c.panel);
        EXPECT_EQ(rect("Corner"), c.corner);
    }
}

TEST_F(WidgetRectTest, TurnsScalesGridsAndAnimationsMoveTheBox) {
    Image& turned = widget("Turned", {.size = {200, 100}});
    turned.gameObject().setLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    // The 200x100 box is centred on (640, 360). Turned, it is 100 wide and 200 high about the same
    // point, so it starts at 640 - 50 and 360 - 100.
    EXPECT_EQ(rect("Turned"), "590,260,100,200") << "a quarter turn about its centre";
    Image& grown = widget("Grown", {.anchor = {0, 0}, .pivot = {0, 0}, .size = {100, 50}});
    grown.gameObject().setLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    // 100x50 doubled is 200x100, growing up and to the right from the corner: the top is at 720 -
    // 100 = 620.
    EXPECT_EQ(rect("Grown"), "0,620,200,100") << "scaled about its pivot, the bottom left";

    // The grid covers x from 340 to 940 and y from 160 down to 560. Its two columns take 400 of
    // the 600, centred, so the first starts at 440 and the second at 640. The cells have empty
    // layouts and take their size from the grid.
    Grid& grid = engine->createObject("List").addComponent<Grid>();
    grid.rect = {.size = {600, 400}};
    grid.cellSize = {200, 100};
    grid.columns = 2;
    for (const char* name : {"Cell1", "Cell2", "Cell3"})
        widget(name, {}, &grid.gameObject());
    EXPECT_EQ(rect("Cell3"), "440,260,200,100") << "second row, first column";
    // An inactive cell gives up its place, so Cell3 moves from the third place to the second, at
    // the end of the first row.
    engine->find("Cell1")->setActive(false);
    EXPECT_EQ(rect("Cell3"), "640,160,200,100") << "the cells close up";

    Image& hint = widget("Hint", {.size = {300, 60}});
    Animator& anim = hint.gameObject().addComponent<Animator>();
    EXPECT_EQ(rect("Hint"), "0,0,0,0") << "an animation never played hides its widget";
    anim.play("checkpointanim");
    run("step 60");
    EXPECT_EQ(rect("Hint"), "490,330,300,60") << "a banner holding still";
    hint.gameObject().setActive(false);
    EXPECT_EQ(rect("Hint"), "0,0,0,0");
    EXPECT_EQ(rect("Hint.Image"), "0,0,0,0") << "the widget's own path answers too";
}

TEST_F(WidgetRectTest, OnlyWidgetsHaveARect) {
    engine->createObject("Empty");
    run("get $Empty.rect");
    EXPECT_EQ(lastResult, 2);
    EXPECT_NE(err.str().find("'Empty' has no member 'rect'"), std::string::npos) << err.str();
}

// Pressing the centre of a control's `.rect` presses that control, on both scenes and on a
// window of another shape.
TEST_F(WidgetRectTest, TheCentreOfAControlsRectIsWhereThePointerFindsIt) {
    struct Case {
        int scene;
        const char* setUp;
        const char* control;
    };
    const Case cases[] = {
        {1, "", "TaptoStart"},
        {1, "click $TaptoStart", "OnLeftClick"},
        {1, "click $TaptoStart", "OnRightClick"},
        {1, "click $TaptoStart\nclick $Pause", "Resume"},
        {1, "click $TaptoStart\nclick $Pause", "RestartGame2"},
        {0, "", "PlayButton"},
        {0, "", "coinsButton"},
        {0, "click $coinsButton", "BackButton"},
        {0, "click $PlayerLevel", "BackButton2"},
    };
    for (const Screen screen : {Screen{1280, 720}, Screen{1600, 1200}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(screen.width));
            // The profile is cleared and the scene loaded again for each case, so what an earlier
            // case clicked does not carry over. The set-up clicks open the panel that holds the
            // control.
            run("profile clear\nscene " + std::to_string(c.scene) + "\nstep 240\n" + c.setUp);
            ASSERT_EQ(lastResult, 0) << err.str();
            // Set after the script has run and before anything is painted, so both the box and the
            // targets are worked out for this shape.
            engine->screen() = screen;
            const Button* found = input::PointerRouter::buttonAt(painted(), centreOf(c.control));
            // Stops here when nothing is found, since the next line reads through the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->gameObject().name, c.control);
        }
    }
}

}  // namespace
}  // namespace varno::test
