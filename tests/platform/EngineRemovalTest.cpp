// Removing objects: now between frames, at the end of the frame inside one; children first;
// removals asked for by destroy steps join the same pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EngineRemoval : public EngineTest {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (GameObject* o : engine.objects())
            n.push_back(o->name);
        return n;
    }
    // Removal's calls only (the physics steps and frame steps left out).
    static std::vector<std::string> endings() {
        std::vector<std::string> kept;
        for (const std::string& e : probeLog())
            if (e.ends_with(".disable") || e.ends_with(".destroy")) kept.push_back(e);
        return kept;
    }
};

TEST_F(EngineRemoval, BetweenFramesItIsImmediateChildrenFirst) {
    GameObject& root = object("root");
    probed("parent", &root);
    GameObject& parent = *root.child(0);
    probed("child", &parent);
    probed("after");
    step();
    clearLog();
    engine.destroy(parent);
    EXPECT_THAT(probeLog(),
                ElementsAre("child.disable", "child.destroy", "parent.disable", "parent.destroy"));
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(engine.find("child"), nullptr);
    EXPECT_THAT(names(), ElementsAre("root", "after"));
}

TEST_F(EngineRemoval, InsideAFrameItWaitsForTheEndOfThatFrame) {
    Probe& a = probed("a");
    probed("b");
    step();
    a.hook = [](Probe& self, std::string_view event) {
        if (event == "update" && self.frames == 2) self.engine().destroy(*self.engine().find("b"));
    };
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("a.update", "b.update", "b.disable", "b.destroy"))
        << "b still gets the rest of its frame";
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("a.update"));
}

TEST_F(EngineRemoval, ItTakesTheObjectsDelayedCallsAndSequencesAlong) {
    Probe& keep = probed("keep");
    Probe& b = probed("b");
    b.invoke("Ping", 0.1f);
    b.startSequence("frames", b.everyFrame());
    keep.invoke("Ping", 0.1f);
    engine.destroy(b.gameObject());
    EXPECT_EQ(engine.runningSequences(), 0);
    clearLog();
    step(5, 0.1f);
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("keep"));
    EXPECT_THAT(probeLabels("frameStep"), IsEmpty());
}

TEST_F(EngineRemoval, WhatNeverWokeGetsNoDestroy) {
    GameObject& sleeper = object("sleeper");
    sleeper.setActive(false);
    withProbe(sleeper, "sleeper");
    engine.destroy(sleeper);
    EXPECT_THAT(probeLog(), IsEmpty());
    EXPECT_THAT(names(), IsEmpty());
}

// What a destroy step asks to remove goes in the same pass, once, between frames and inside one.
TEST_F(EngineRemoval, DestroyStepsThatRemoveMoreJoinThePass) {
    struct Case {
        const char* what;
        bool inFrame;
        bool alsoItself;  // the destroy step removes its own object again
    };
    const Case cases[] = {
        {"between frames", false, false},
        {"between frames, and itself again", false, true},
        {"inside a frame", true, false},
        {"inside a frame, and itself again", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        Probe& x = e.createObject("x").addComponent<Probe>("x");
        e.createObject("peer").addComponent<Probe>("peer");
        Probe& asker = e.createObject("asker").addComponent<Probe>("asker");
        e.frame(0.01f);
        x.hook = [&c](Probe& self, std::string_view event) {
            if (event != "destroy") return;
            self.engine().destroy(*self.engine().find("peer"));
            if (c.alsoItself) self.engine().destroy(self.gameObject());
        };
        asker.hook = [&x, &c](Probe& self, std::string_view event) {
            if (c.inFrame && event == "update") self.engine().destroy(x.gameObject());
        };
        clearLog();
        if (c.inFrame)
            e.frame(0.01f);
        else
            e.destroy(x.gameObject());
        EXPECT_THAT(endings(),
                    ElementsAre("x.disable", "x.destroy", "peer.disable", "peer.destroy"));
        ASSERT_EQ(e.objects().size(), 1u);
        EXPECT_EQ(e.objects()[0]->name, "asker");
        asker.hook = nullptr;
    }
}

// Removals gathered while a control's bindings run: a parent, its child and, from the parent's
// destroy step, a third object; each goes once, and none is freed while the pass still holds it.
TEST_F(EngineRemoval, RemovalsGatheredInACallGoTogetherWhenItEnds) {
    GameObject& parent = probed("parent").gameObject();
    GameObject& child = probed("child", &parent).gameObject();
    probed("third");
    probed("keep");
    engine.find("parent")->getComponent<Probe>()->hook = [](Probe& self, std::string_view event) {
        if (event == "destroy") self.engine().destroy(*self.engine().find("third"));
    };
    step();
    clearLog();
    {
        Engine::CallScope scope(engine);
        engine.destroy(parent);
        engine.destroy(child);
        engine.destroy(parent);
        EXPECT_THAT(probeLog(), IsEmpty()) << "nothing while the call runs";
    }
    EXPECT_THAT(probeLog(), ElementsAre("child.disable", "child.destroy", "parent.disable",
                                        "parent.destroy", "third.disable", "third.destroy"));
    EXPECT_THAT(names(), ElementsAre("keep"));
    step();
}

}  // namespace
}  // namespace varno::test
