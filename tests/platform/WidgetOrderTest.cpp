// The widgets' drawing order without a window, and the topmost control with a role in it: what
// the keys and the gamepad press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/WidgetOrder.h"
#include "platform/Widgets.h"

namespace varno::test {
namespace {

class WidgetOrderTest : public ::testing::Test {
protected:
    Button& control(const char* name, ControlRole role, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.role = role;
        return b;
    }
    std::string names() {
        widgetDrawingOrder(engine, order);
        std::string out;
        for (const DrawnObject& d : order)
            out += (out.empty() ? "" : " ") + d.object->name + (d.coversCanvas ? "*" : "");
        return out;
    }
    Button* topmost(std::initializer_list<ControlRole> roles) {
        widgetDrawingOrder(engine, order);
        return topmostControl(order, roles);
    }
    Engine engine;
    std::vector<DrawnObject> order;
};

TEST_F(WidgetOrderTest, ParentsComeBeforeTheirChildrenAndSiblingsInCreationOrder) {
    GameObject& panel = engine.createObject("Panel");
    engine.createObject("Hud");
    engine.createObject("Title", &panel);
    GameObject& hidden = engine.createObject("Hidden", &panel);
    engine.createObject("InsideHidden", &hidden);
    engine.createObject("Close", &panel);
    hidden.setActive(false);
    EXPECT_EQ(names(), "Panel Title Close Hud");
    GameObject& late = engine.createObject("Late");
    late.setParent(&panel);
    EXPECT_EQ(names(), "Panel Title Close Late Hud") << "a child follows its new parent";
}

TEST_F(WidgetOrderTest, SteeringAndConfirmAreFoundByTheirRoleOnly) {
    control("Decoy", ControlRole::None);
    Button& left = control("OnLeftClick", ControlRole::SteerLeft);
    Button& right = control("OnRightClick", ControlRole::SteerRight);
    EXPECT_EQ(topmost({ControlRole::SteerLeft}), &left);
    EXPECT_EQ(topmost({ControlRole::SteerRight}), &right);
    EXPECT_EQ(topmost({ControlRole::Confirm}), nullptr);
    left.interactable = false;
    EXPECT_EQ(topmost({ControlRole::SteerLeft}), nullptr) << "a control that cannot be pressed";
    Button& start = control("TaptoStart", ControlRole::Confirm);
    EXPECT_EQ(topmost({ControlRole::Confirm}), &start);
    start.gameObject().setActive(false);
    EXPECT_EQ(topmost({ControlRole::Confirm}), nullptr) << "switched off: not on screen";
}

TEST_F(WidgetOrderTest, BackIsTheTopmostControlThatPausesOrCloses) {
    Button& pause = control("Pause", ControlRole::Back);
    control("Buy", ControlRole::None);
    EXPECT_EQ(topmost({ControlRole::Back, ControlRole::Close}), &pause);
    // A panel opened later is drawn over the pause control: its close control wins.
    GameObject& panel = engine.createObject("Panel");
    Button& close = control("BackButton2", ControlRole::Close, &panel);
    EXPECT_EQ(topmost({ControlRole::Back, ControlRole::Close}), &close);
    close.interactable = false;
    EXPECT_EQ(topmost({ControlRole::Back, ControlRole::Close}), &pause);
    // A child of an earlier root is drawn before a later root, however late it was made.
    close.interactable = true;
    Button& onPause = control("OnPause", ControlRole::Close, &pause.gameObject());
    EXPECT_EQ(topmost({ControlRole::Back, ControlRole::Close}), &close);
    panel.setActive(false);
    EXPECT_EQ(topmost({ControlRole::Back, ControlRole::Close}), &onPause);
}

// Like the pointer, keys reach nothing under a picture over the whole canvas: a panel's cover or
// a loading screen. What the cover holds is drawn after it and stays reachable.
TEST_F(WidgetOrderTest, APictureOverTheWholeCanvasHidesTheControlsBeforeIt) {
    Button& pause = control("Pause", ControlRole::Back);
    GameObject& cover = engine.createObject("Cover");
    cover.addComponent<Image>().rect.size = Vec2(1280.0f, 720.0f);
    Button& resume = control("Resume", ControlRole::Back, &cover);
    Image& small = engine.createObject("Badge").addComponent<Image>();
    small.rect.size = Vec2(1200.0f, 700.0f);
    EXPECT_EQ(names(), "Pause Cover* Resume Badge");
    EXPECT_EQ(topmost({ControlRole::Back}), &resume) << "a smaller picture hides nothing";
    resume.interactable = false;
    EXPECT_EQ(topmost({ControlRole::Back}), nullptr) << "the pause control is under the cover";
    cover.setActive(false);
    EXPECT_EQ(topmost({ControlRole::Back}), &pause);
    // A backdrop stretches with a wider canvas and still covers it; a picture of the canvas's
    // height but the reference width does not.
    cover.setActive(true);
    Image& wide = engine.createObject("Wide").addComponent<Image>();
    wide.rect.size = Vec2(1280.0f, 720.0f);
    Image& narrow = engine.createObject("Narrow").addComponent<Image>();
    narrow.rect.size = Vec2(1280.0f, 719.0f);
    engine.screen() = Screen{1920, 720};
    EXPECT_EQ(names(), "Pause Cover* Resume Badge Wide* Narrow");
    // A picture inside a control belongs to it and hides nothing of its own.
    Button& big = control("Big", ControlRole::None);
    big.gameObject().getComponent<Image>()->rect.size = Vec2(1280.0f, 720.0f);
    EXPECT_EQ(names(), "Pause Cover* Resume Badge Wide* Narrow Big");
}

TEST_F(WidgetOrderTest, AControlIsStillThereOnlyInTheSceneLoadItWasFoundIn) {
    engine.registerScene(0, [](Engine& e) { e.createObject("Fresh"); });
    Button& b = control("Play", ControlRole::Confirm);
    const int loads = engine.sceneLoads();
    EXPECT_TRUE(controlStillThere(engine, &b, loads));
    EXPECT_FALSE(controlStillThere(engine, &b, loads + 1));
    EXPECT_FALSE(controlStillThere(engine, nullptr, loads));
    engine.loadScene(0);
    EXPECT_FALSE(controlStillThere(engine, &b, loads));
}

TEST_F(WidgetOrderTest, RecomputingTheOrderAllocatesNothingOnceItHasRoom) {
    for (int i = 0; i < 40; ++i)
        control("Row", ControlRole::None);
    widgetDrawingOrder(engine, order);
    const auto* storage = order.data();
    widgetDrawingOrder(engine, order);
    EXPECT_EQ(order.data(), storage);
    EXPECT_EQ(order.size(), 40u);
}

}  // namespace
}  // namespace varno::test
