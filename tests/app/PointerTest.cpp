// Mouse and touch on the interface as drawn: down, up and click as the console gives them, what
// blocks the pointer and what passes it to the control it belongs to.
#include <gtest/gtest.h>

#include "app/ControlProbe.h"
#include "app/PointerRouter.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/WidgetPainter.h"
#include "scenes/art/GameLook.h"
#include "support/AllocationCounter.h"

namespace varno::test {
namespace {

// Each test gets its own engine, painter and router, so no press or count carries over from
// another test. press() and release() hand the router painter.targets(), which describe the
// interface as last painted. A test must therefore call paint() after changing controls and before
// routing the pointer, or the change goes unseen.
class Pointer : public ::testing::Test {
protected:
    Pointer() : probe(engine.createObject("Probe").addComponent<ControlProbe>()) {}

    // A control centred at `at` on the canvas, 200 x 100, calling the probe.
    Button& control(const char* name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        Image& image = o.addComponent<Image>();
        // Moves the origin from the canvas corner to its middle, half of 1280 x 720 away: (640,
        // 360) becomes (0, 0) and (200, 100) becomes (-440, -260).
        image.rect.position = at - Vec2(640.0f, 360.0f);
        image.rect.size = Vec2(200.0f, 100.0f);
        Button& b = o.addComponent<Button>();
        b.rect = image.rect;
        b.image = &image;
        // Every control reports to the one probe, so its counts are totals over all controls, and
        // a test with two of them cannot tell from a count which one called.
        b.onDown.push_back({&probe, "Down"});
        b.onUp.push_back({&probe, "Up"});
        b.onClick.push_back({&probe, "Click"});
        return b;
    }
    // The centre goes into the rect as given, without the shift control() makes, so Vec2(0.0f)
    // here is the place control() calls (640, 360).
    Image& picture(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        Image& image = engine.createObject(name, parent).addComponent<Image>();
        image.rect.position = centre;
        image.rect.size = size;
        return image;
    }
    void paint() {
        batch.clear();
        painter.paint(engine, ui::Canvas::fit(1280, 720), batch);
    }
    void press(Vec2 p, int pointer = 0) { router.press(engine, painter.targets(), pointer, p); }
    void release(Vec2 p, int pointer = 0) { router.release(engine, painter.targets(), pointer, p); }

    // The engine stands before the probe because members are built in this order and the probe is
    // a component of an object the engine creates; look likewise comes before the painter that
    // takes it.
    Engine engine;
    ControlProbe& probe;
    ui::GameLook look;
    ui::WidgetPainter painter{look};
    ui::UiBatch batch;
    input::PointerRouter router;
};

TEST_F(Pointer, AReleaseOverTheSameControlClicksIt) {
    control("Play", Vec2(640.0f, 360.0f));
    paint();
    press(Vec2(650.0f, 370.0f));
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.clicks, 0) << "nothing more until the release";
    // The control spans x 540 to 740 and y 310 to 410, so this point is still on it though 50 and
    // 30 away from the press: the click depends on the control, not on the exact point.
    release(Vec2(700.0f, 340.0f));
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(Pointer, AReleaseAwayFromTheControlOnlyLetsItGo) {
    control("Play", Vec2(640.0f, 360.0f));
    paint();
    press(Vec2(640.0f, 360.0f));
    release(Vec2(100.0f, 100.0f));
    // The pressed control hears of the release wherever it happens; only the click needs the
    // pointer to be over it.
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 0);
    // A press that started off every control clicks nothing where it ends.
    press(Vec2(100.0f, 100.0f));
    release(Vec2(640.0f, 360.0f));
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.clicks, 0);
}

TEST_F(Pointer, PicturesOnTopBlockAndPicturesInsideAControlBelongToIt) {
    Button& play = control("Play", Vec2(640.0f, 360.0f));
    picture("Icon", Vec2(0.0f), Vec2(40.0f), &play.gameObject());
    paint();
    EXPECT_EQ(input::PointerRouter::buttonAt(painter.targets(), Vec2(640.0f, 360.0f)), &play)
        << "the icon is part of the control";
    // The cover has no parent and is created after the control, so it lies on top and belongs to
    // no button. The icon, also on top, led to its parent.
    picture("Cover", Vec2(0.0f), Vec2(1280.0f, 720.0f));  // a full-screen panel over it
    paint();
    EXPECT_EQ(input::PointerRouter::buttonAt(painter.targets(), Vec2(640.0f, 360.0f)), nullptr);
}

TEST_F(Pointer, HiddenAndSwitchedOffThingsAreNotThere) {
    Button& play = control("Play", Vec2(640.0f, 360.0f));
    Image& hint = picture("Hint", Vec2(0.0f), Vec2(400.0f));
    // Without the Animator this 400 x 400 picture would lie over the control and block it as a
    // plain cover does.
    hint.gameObject().addComponent<Animator>();  // a hint that shows only while played
    paint();
    EXPECT_EQ(input::PointerRouter::buttonAt(painter.targets(), Vec2(640.0f, 360.0f)), &play);
    play.gameObject().setActive(false);
    paint();
    EXPECT_EQ(input::PointerRouter::buttonAt(painter.targets(), Vec2(640.0f, 360.0f)), nullptr);
}

TEST_F(Pointer, AControlThatCannotBePressedIgnoresThePointerButStillCoversWhatIsBelow) {
    control("Below", Vec2(640.0f, 360.0f));
    Button& above = control("Above", Vec2(640.0f, 360.0f));
    // Both controls share one place and one probe. Had the press fallen through to the lower one,
    // downs would be 1, so a sum of zero shows that neither was called.
    above.interactable = false;
    paint();
    press(Vec2(640.0f, 360.0f));
    release(Vec2(640.0f, 360.0f));
    EXPECT_EQ(probe.downs + probe.ups + probe.clicks, 0);
}

TEST_F(Pointer, FingersPressControlsOfTheirOwn) {
    control("Left", Vec2(200.0f, 100.0f));
    control("Right", Vec2(1080.0f, 100.0f));
    paint();
    press(Vec2(200.0f, 100.0f), 1);
    press(Vec2(1080.0f, 100.0f), 2);
    EXPECT_EQ(probe.downs, 2);
    release(Vec2(1080.0f, 100.0f), 2);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_TRUE(router.holding(1));
    // Finger 1 still holds Left here. Cancelling sends its Up, the second after Right's, but
    // leaves the clicks at 1.
    router.cancel(engine);
    EXPECT_EQ(probe.ups, 2);
    EXPECT_EQ(probe.clicks, 1) << "letting go on focus loss is no click";
}

TEST_F(Pointer, AControlFromASceneThatWasUnloadedIsLetGoWithoutACall) {
    engine.registerScene(0, [](Engine& e) { e.createObject("Fresh"); });
    engine.dontDestroyOnLoad(probe.gameObject());  // the probe outlives the control calling it
    control("Play", Vec2(640.0f, 360.0f));
    paint();
    press(Vec2(640.0f, 360.0f));
    ASSERT_EQ(probe.downs, 1);
    engine.loadScene(0);  // the control is gone
    // No paint comes between the load and this release, so the targets passed in are still those
    // of the unloaded scene.
    release(Vec2(640.0f, 360.0f));
    EXPECT_EQ(probe.ups, 0) << "the removed control was not let go";
    EXPECT_EQ(probe.clicks, 0) << "nor clicked";
    EXPECT_FALSE(router.holding(0)) << "the pointer holds nothing any more";
}

TEST_F(Pointer, PaintingTheSameInterfaceAgainAllocatesNothing) {
    ui::Font font;
    std::string error;
    if (font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", error))
        batch.setFont(&font);
    for (int i = 0; i < 20; ++i)
        control("Row", Vec2(640.0f, 30.0f * static_cast<float>(i)));
    Label& label = engine.createObject("Coins").addComponent<Label>();
    label.text = "1250 coins and a long caption that wraps";
    Image& bar = picture("Bar", Vec2(0.0f), Vec2(300.0f, 20.0f));
    bar.fillAmount = 0.4f;
    bar.sprite = Sprite{"ui.coin"};
    engine.createObject("Slider").addComponent<Slider>();
    // The first paint may allocate while its buffers grow; the counter starts after it, so only
    // the repeat has to be free of allocations.
    paint();
    AllocationCounter counter;
    paint();
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
}  // namespace varno::test
