// Which controls the keys and the gamepad work: steering by its pointer-down binding, confirm by
// its click, back by the topmost control on screen that pauses, resumes, goes back or closes.
#include <gtest/gtest.h>

#include "backend/ControlProbe.h"
#include "backend/input/ControlFinder.h"
#include "platform/Engine.h"
#include "platform/ui/WidgetPainter.h"
#include "scenes/art/GameLook.h"

namespace varno::test {
namespace {

class KeyControls : public ::testing::Test {
protected:
    KeyControls() : probe(engine.createObject("Probe").addComponent<ControlProbe>()) {}
    Button& control(const char* name, std::vector<Binding> down, std::vector<Binding> click) {
        GameObject& o = engine.createObject(name);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onDown = std::move(down);
        b.onClick = std::move(click);
        return b;
    }
    const std::vector<ui::HitTarget>& drawn() {
        batch.clear();
        painter.paint(engine, ui::Canvas::fit(1280, 720), batch);
        return painter.targets();
    }
    Engine engine;
    ControlProbe& probe;
    ui::GameLook look;
    ui::WidgetPainter painter{look};
    ui::UiBatch batch;
};

TEST_F(KeyControls, SteeringIsTheControlWhosePressStartsTheSlide) {
    control("Decoy", {{&probe, "Down"}}, {});
    Button& left = control("OnLeftClick", {{&probe, "LeftPress"}}, {});
    Button& right = control("OnRightClick", {{&probe, "RightPress"}}, {});
    EXPECT_EQ(input::steeringControl(engine, input::Steer::Left), &left);
    EXPECT_EQ(input::steeringControl(engine, input::Steer::Right), &right);
    left.interactable = false;
    EXPECT_EQ(input::steeringControl(engine, input::Steer::Left), nullptr);
}

TEST_F(KeyControls, ConfirmIsTheFirstControlThatStartsOrPlays) {
    EXPECT_EQ(input::confirmControl(engine), nullptr);
    Button& start = control("TaptoStart", {}, {{&probe, "TaptoStart"}});
    EXPECT_EQ(input::confirmControl(engine), &start);
    start.gameObject().setActive(false);
    EXPECT_EQ(input::confirmControl(engine), nullptr) << "switched off: not on screen";
}

TEST_F(KeyControls, BackIsTheTopmostControlThatPausesOrGoesBack) {
    Button& pause = control("Pause", {}, {{&probe, "Pause"}});
    control("Buy", {}, {{&probe, "Click"}});
    EXPECT_EQ(input::backControl(drawn()), &pause);
    // A panel opened later is drawn over the pause control: its back control wins.
    Button& back = control("BackButton2", {}, {{&probe, "BackButton"}});
    EXPECT_EQ(input::backControl(drawn()), &back);
    back.interactable = false;
    EXPECT_EQ(input::backControl(drawn()), &pause);
}

}  // namespace
}  // namespace varno::test
