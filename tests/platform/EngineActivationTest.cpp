// Activation in the hierarchy: own flags, parents' flags, what activation and deactivation call,
// and what deactivation stops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Switches objects and behaviours on and off, directly and through their parents, and checks which
// calls the probes receive and in what order. A test builds a small hierarchy, runs frames with
// step(), then compares the probe log with the expected calls. Switching logs enable and disable
// at once, without a frame, so the point at which the log is cleared decides what an expectation
// covers. The later tests give a probe a hook, which makes the switch from inside a running walk
// and so shows what the rest of that walk still does.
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
    // A whole frame passes and the log stays empty: a probe added under an inactive parent is not
    // even woken, so its awake waits for the first activation.
    step();
    EXPECT_THAT(probeLog(), IsEmpty());

    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("child"), &child);
    EXPECT_EQ(engine.findWithTag("kid"), &child);
    // Activating the parent wakes and enables the child within the call. No start is logged,
    // because that comes with the next frame.
    EXPECT_THAT(probeLog(), ElementsAre("child.awake", "child.enable"));
}

TEST_F(EngineActivation, AChildKeepsItsOwnFlagWhenItsParentComesBack) {
    GameObject& top = object("top");
    GameObject& middle = object("middle", &top);
    GameObject& leaf = object("leaf", &middle);
    withProbe(leaf, "leaf");
    middle.setActive(false);
    top.setActive(false);
    // Leaf is already inactive through middle, so switching top off and on changes nothing for it
    // and must log nothing.
    top.setActive(true);
    EXPECT_TRUE(top.activeInHierarchy());
    EXPECT_FALSE(middle.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    middle.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    // The first disable comes from middle going off and the last enable from middle coming back. A
    // call logged for top's switches would add a further pair.
    EXPECT_THAT(probeLog(),
                ElementsAre("leaf.awake", "leaf.enable", "leaf.disable", "leaf.enable"));
}

TEST_F(EngineActivation, ReactivationEnablesAgainButAwakesOnce) {
    GameObject& parent = object("parent");
    withProbe(parent, "parent");
    withProbe(object("child", &parent), "child");
    // A frame runs first so that awake, enable and start are all behind the probes, leaving only
    // the calls of the switches in the log.
    step();
    clearLog();
    for (int i = 0; i < 2; ++i) {
        parent.setActive(false);
        parent.setActive(true);
    }
    // The parent comes before its child in both directions; deactivation does not run in reverse.
    EXPECT_THAT(probeLog(),
                ElementsAre("parent.disable", "child.disable", "parent.enable", "child.enable",
                            "parent.disable", "child.disable", "parent.enable", "child.enable"));
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("parent.update", "child.update"))
        << "no second set-up";
}

// No frame runs here: setParent itself compares the old and new standing in the hierarchy, so
// moving under hidden disables and moving back to the root enables, while o's own flag is never
// touched.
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
    // The delay is 0.05 s and a frame is 1/60 s, so the call is still pending after the first
    // frame and falls due within the five frames run after the deactivation (about 0.083 s).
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
    // Cleared after the reactivation, so that the next frame's steps alone are counted.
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
    // Every start comes before the first update, so second has started by the time first's update
    // switches it off. Its disable is logged where its own update would have been.
    EXPECT_THAT(logWithout("fixed"),
                ElementsAre("first.awake", "first.enable", "second.awake", "second.enable",
                            "first.start", "second.start", "first.update", "second.disable"));
}

// What an earlier behaviour does to a later one in the same walk: the later one is stepped as its
// flags then stand. Each case is tried in the per-frame walk and in the physics walk.
TEST_F(EngineActivation, AStepSeesWhatAnEarlierStepInTheSameWalkDid) {
    struct Scene {
        GameObject& top;
        GameObject& holder;
        GameObject& target;
        GameObject& spare;  // inactive
        // The probe on target, whose step each case expects or not.
        Probe& probe;
        Engine& engine;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> before;  // between frames
        std::function<void(Scene&)> act;     // from the earlier behaviour's step
        // Whether target is still stepped in the walk where act runs: exactly once if true, not at
        // all if false.
        bool stepped;
    };
    const auto nothing = [](Scene&) {};
    const std::vector<Case> cases = {
        {"its behaviour disabled", nothing, [](Scene& s) { s.probe.setEnabled(false); }, false},
        {"its parent deactivated", nothing, [](Scene& s) { s.holder.setActive(false); }, false},
        {"its grandparent deactivated", nothing, [](Scene& s) { s.top.setActive(false); }, false},
        {"moved under an inactive object", nothing, [](Scene& s) { s.target.setParent(&s.spare); },
         false},
        {"destroyed (removed at the end of the frame)", nothing,
         [](Scene& s) { s.engine.destroy(s.target); }, true},
        {"its behaviour enabled again", [](Scene& s) { s.probe.setEnabled(false); },
         [](Scene& s) { s.probe.setEnabled(true); }, true},
        {"its parent activated again", [](Scene& s) { s.holder.setActive(false); },
         [](Scene& s) { s.holder.setActive(true); }, true},
        {"moved out from under an inactive object", [](Scene& s) { s.target.setParent(&s.spare); },
         [](Scene& s) { s.target.setParent(&s.holder); }, true},
        {"its object switched off and on again", nothing,
         [](Scene& s) {
             s.target.setActive(false);
             s.target.setActive(true);
         },
         true},
    };
    // A frame of this length holds one physics step, so a count of 0 or 1 is right for both walks.
    constexpr float kOnePhysicsStep = 0.02f;
    for (const char* walk : {"update", "fixed"})
        for (const Case& c : cases) {
            Engine fresh;
            // Its probe is made before target's, so both walks reach it first and its hook acts
            // while target is still ahead.
            Probe& earlier = withProbe(fresh.createObject("earlier"), "earlier");
            GameObject& top = fresh.createObject("top");
            GameObject& holder = fresh.createObject("holder", &top);
            GameObject& target = fresh.createObject("target", &holder);
            GameObject& spare = fresh.createObject("spare");
            spare.setActive(false);
            Scene scene{top, holder, target, spare, withProbe(target, "target"), fresh};
            // Gets awake, enable and start over with, so that before changes a behaviour that is
            // already running.
            fresh.frame(kOnePhysicsStep);
            c.before(scene);
            earlier.hook = [&](Probe&, std::string_view event) {
                if (event == walk) c.act(scene);
            };
            clearLog();
            fresh.frame(kOnePhysicsStep);
            const std::vector<std::string> stepped = probeLabels(walk);
            EXPECT_EQ(std::count(stepped.begin(), stepped.end(), "target"), c.stepped ? 1 : 0)
                << "in the " << walk << " walk, the later behaviour: " << c.what;
            // The hook refers to scene, which is destroyed before fresh, so it is dropped while
            // both still exist.
            earlier.hook = nullptr;
        }
}

// The walk reads its marks a word of 64 behaviours at a time: switches made at the words' edges,
// behind and ahead of the behaviour making them, by the last of a word and by the first.
TEST_F(EngineActivation, TheWalkSeesSwitchesAcrossTheWordsOfItsMarks) {
    // Two full words and two behaviours in a third: 0 to 63, 64 to 127, then 128 and 129.
    constexpr int kProbes = 130;
    std::vector<Probe*> probes;
    for (int i = 0; i < kProbes; ++i)
        probes.push_back(&probed(std::to_string(i)));
    const auto at = [&probes](int i) -> Probe& { return *probes[static_cast<std::size_t>(i)]; };
    step();
    at(3).setEnabled(false);
    at(100).setEnabled(false);
    // The last behaviour of the first word switches one in the second word, before the walk gets
    // there.
    at(63).hook = [&at](Probe&, std::string_view event) {
        if (event == "update") at(66).setEnabled(false);
    };
    at(64).hook = [&at](Probe&, std::string_view event) {
        if (event != "update") return;
        // 0 and 63 have already been stepped and stay in this frame's log; 65 and 127 lie ahead in
        // the same word and 129 in the next, so these three are missed.
        for (int slot : {0, 63, 65, 127, 129})
            at(slot).setEnabled(false);
        // Off since before the frame but still ahead in the word being walked, so it is stepped in
        // this frame.
        at(100).setEnabled(true);
        at(3).setEnabled(true);  // already passed: steps from the next frame
    };
    clearLog();
    step();
    std::vector<std::string> expected;
    for (int i = 0; i < kProbes; ++i)
        if (i != 3 && i != 65 && i != 66 && i != 127 && i != 129)
            expected.push_back(std::to_string(i));
    EXPECT_EQ(probeLabels("update"), expected);
}

// A step that switches behaviours near it: itself, its neighbours and behaviours removed and
// made again earlier. The walk goes on from the behaviour after it as the switches leave them.
TEST_F(EngineActivation, AStepThatSwitchesItsNeighboursAndItselfLeavesTheRestInOrder) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 8; ++i)
        probes.push_back(&probed(std::to_string(i)));
    engine.destroy(probes[1]->gameObject());
    probes[1] = &probed("8");  // made after the others, stepped last
    // The destroyed probe is removed at the end of this frame, so the walk under test starts with
    // 1 gone and 8 at the end.
    step();
    probes[5]->setEnabled(false);
    probes[4]->hook = [&probes](Probe& self, std::string_view event) {
        if (event != "update") return;
        self.setEnabled(false);
        probes[3]->setEnabled(false);  // already passed: nothing more this frame
        probes[5]->setEnabled(true);   // right after: stepped now
        probes[6]->setEnabled(false);
        probes[1]->setEnabled(false);  // the last
    };
    clearLog();
    step();
    // 3 and 4 were stepped before being switched off, and 5 came on in time; 6 and 8 went off
    // before their turn.
    EXPECT_EQ(probeLabels("update"), (std::vector<std::string>{"0", "2", "3", "4", "5", "7"}));
    clearLog();
    step();
    // With 4 disabled its hook no longer runs, so the switches simply stand: 3, 4, 6 and 8 are
    // off.
    EXPECT_EQ(probeLabels("update"), (std::vector<std::string>{"0", "2", "5", "7"}));
}

}  // namespace
}  // namespace varno::test
