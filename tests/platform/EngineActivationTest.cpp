// Activation in the hierarchy: own flags, parents' flags, what activation and deactivation call,
// and what deactivation stops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EngineActivation : public EngineTest {};

TEST_F(EngineActivation, ChildOfAnInactiveParentIsInactiveInTheHierarchy) {
    GameObject& parent = object("parent");
    parent.setActive(false);
    GameObject& child = object("child", &parent);
    child.tag = "kid";
    withProbe(child, "child");

    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("child"), nullptr) << "find sees active objects only";
    EXPECT_EQ(engine.findWithTag("kid"), nullptr);
    EXPECT_EQ(parent.getComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(parent.getComponentInChildren<Probe>(true), nullptr);
    step();
    EXPECT_THAT(probeLog(), IsEmpty());

    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("child"), &child);
    EXPECT_EQ(engine.findWithTag("kid"), &child);
    EXPECT_THAT(probeLog(), ElementsAre("child.awake", "child.enable"));
}

TEST_F(EngineActivation, AChildKeepsItsOwnFlagWhenItsParentComesBack) {
    GameObject& top = object("top");
    GameObject& middle = object("middle", &top);
    GameObject& leaf = object("leaf", &middle);
    withProbe(leaf, "leaf");
    middle.setActive(false);
    top.setActive(false);
    top.setActive(true);
    EXPECT_TRUE(top.activeInHierarchy());
    EXPECT_FALSE(middle.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    middle.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_THAT(probeLog(),
                ElementsAre("leaf.awake", "leaf.enable", "leaf.disable", "leaf.enable"));
}

TEST_F(EngineActivation, ReactivationEnablesAgainButAwakesOnce) {
    GameObject& parent = object("parent");
    withProbe(parent, "parent");
    withProbe(object("child", &parent), "child");
    step();
    clearLog();
    for (int i = 0; i < 2; ++i) {
        parent.setActive(false);
        parent.setActive(true);
    }
    EXPECT_THAT(probeLog(),
                ElementsAre("parent.disable", "child.disable", "parent.enable", "child.enable",
                            "parent.disable", "child.disable", "parent.enable", "child.enable"));
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("parent.update", "child.update"))
        << "no second set-up";
}

TEST_F(EngineActivation, MovingUnderAnInactiveParentDisables) {
    GameObject& hidden = object("hidden");
    hidden.setActive(false);
    GameObject& o = object("o");
    withProbe(o, "o");
    o.setParent(&hidden);
    EXPECT_FALSE(o.activeInHierarchy());
    o.setParent(nullptr);
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_THAT(probeLog(), ElementsAre("o.awake", "o.enable", "o.disable", "o.enable"));
}

TEST_F(EngineActivation, DeactivationStopsSequencesOfTheObjectAndItsChildrenNotDelayedCalls) {
    GameObject& parent = object("parent");
    Probe& p = withProbe(parent, "parent");
    Probe& c = withProbe(object("child", &parent), "child");
    Probe& other = probed("other");
    p.startSequence("frames", p.everyFrame());
    c.startSequence("frames", c.everyFrame());
    other.startSequence("frames", other.everyFrame());
    p.invoke("Ping", 0.05f);
    step();
    EXPECT_EQ(engine.runningSequences(), 3);

    parent.setActive(false);
    EXPECT_EQ(engine.runningSequences(), 1) << "only the other object's sequence runs on";
    clearLog();
    step(5);
    EXPECT_THAT(probeLabels("frameStep"), ElementsAre("other", "other", "other", "other", "other"));
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("parent"))
        << "a delayed call fires on an inactive object";

    parent.setActive(true);
    clearLog();
    step();
    EXPECT_THAT(probeLabels("frameStep"), ElementsAre("other"))
        << "reactivation does not bring stopped sequences back";
}

TEST_F(EngineActivation, AnInactiveObjectStartsNoSequence) {
    GameObject& o = object("o");
    Probe& p = withProbe(o, "o");
    o.setActive(false);
    clearLog();
    p.startSequence("wait", p.gameWait(0.0f));
    step(3);
    EXPECT_THAT(probeLog(), IsEmpty()) << "not even the part before the first wait runs";
    EXPECT_EQ(engine.runningSequences(), 0);
}

TEST_F(EngineActivation, DeactivatingFromInsideAStepStopsTheRestOfItsFrame) {
    GameObject& first = object("first");
    Probe& p = withProbe(first, "first");
    GameObject& second = object("second");
    withProbe(second, "second");
    p.hook = [&second](Probe&, std::string_view event) {
        if (event == "update") second.setActive(false);
    };
    step();
    EXPECT_THAT(logWithout("fixed"),
                ElementsAre("first.awake", "first.enable", "second.awake", "second.enable",
                            "first.start", "second.start", "first.update", "second.disable"));
}

}  // namespace
}  // namespace varno::test
