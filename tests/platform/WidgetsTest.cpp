// The widget model: slider clamping and the pointer events of buttons.
#include "platform/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "platform/EngineFixture.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to EngineTest but a name for the group. Bindings are pairs of a target and an
// operation name, and the probes from the fixture show which of them ran: Ping leaves a line in
// probeLog(), Tick raises ticks.
class WidgetsTest : public EngineTest {};

TEST_F(WidgetsTest, SliderValueStaysBetweenMinAndMax) {
    Slider& s = object("bar").addComponent<Slider>();
    s.setMaxValue(60.0f);
    s.setValue(75.0f);
    EXPECT_FLOAT_EQ(s.value(), 60.0f);
    s.setValue(-3.0f);
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
    // 30 is valid under the maximum of 60. Lowering the maximum to 20 must clamp the stored value
    // at once, without another setValue().
    s.setValue(30.0f);
    s.setMaxValue(20.0f);
    EXPECT_FLOAT_EQ(s.value(), 20.0f) << "a lower maximum pulls the value down";
    s.setMinValue(5.0f);
    s.setValue(1.0f);
    EXPECT_FLOAT_EQ(s.value(), 5.0f);
    // A NaN compares false with both limits, so a clamp built from comparisons alone would let it
    // through.
    s.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.value(), 5.0f) << "a value that is not a number changes nothing";
}

TEST_F(WidgetsTest, ButtonRunsItsBindingsPerPointerEventUnlessNotInteractable) {
    Probe& target = probed("target");
    Button& b = object("button").addComponent<Button>();
    b.onDown.push_back({&target, "Ping"});
    b.onUp.push_back({&target, "Tick"});
    b.onClick.push_back({&target, "Ping"});
    // An operation the target does not have and a binding without a target are both passed over:
    // they add nothing to the log and do not stop the click.
    b.onClick.push_back({&target, "NoSuchOperation"});
    b.onClick.push_back({nullptr, "Ping"});
    clearLog();
    b.pointerDown();
    EXPECT_TRUE(b.pressed());
    b.pointerUp();
    EXPECT_FALSE(b.pressed());
    b.click();
    // One Ping comes from the press and one from the click. The release ran Tick, which shows in
    // the counter only.
    EXPECT_THAT(probeLog(), ElementsAre("target.Ping", "target.Ping"));
    EXPECT_EQ(target.ticks, 1);

    b.interactable = false;
    clearLog();
    b.pointerDown();
    b.pointerUp();
    b.click();
    EXPECT_THAT(probeLog(), IsEmpty());
    EXPECT_EQ(target.ticks, 1);
}

TEST_F(WidgetsTest, BindingThatChangesItsOwnListIsSafe) {
    Probe& target = probed("target");
    Button& b = object("button").addComponent<Button>();
    b.onClick.push_back({&target, "Ping"});
    b.onClick.push_back({&target, "Tick"});
    // Runs in the middle of click()'s pass over onClick and empties that list. The pass must not
    // hold on to iterators or references into it, and Tick, now removed, must not get its turn.
    target.hook = [&b](Probe&, std::string_view event) {
        if (event == "Ping") b.onClick.clear();  // a control that rebinds itself when used
    };
    b.click();
    EXPECT_EQ(target.ticks, 0) << "the bindings as they are now";
}

}  // namespace
}  // namespace varno::test
