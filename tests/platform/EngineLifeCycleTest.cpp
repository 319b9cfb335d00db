// The order in which the engine calls a behaviour: awake and enable at load, set-up before the
// first step, physics steps on scaled time, per-frame steps in creation order, disable and destroy
// at unload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Physics.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Behaviours with some of the steps of their own, one taking its update from its base class,
// each writing to the probes' log under its label.
class OwnUpdate : public Behaviour {
    VARNO_CLASS(OwnUpdate)
public:
    std::string label = "own";
    // The label is read when the step runs, so a test can rename the behaviour after adding it.
    void update() override { probeLog().push_back(label + ".update"); }
};
void OwnUpdate::reflect(ClassBuilder<OwnUpdate>&) {}
VARNO_REGISTER(OwnUpdate)

class InheritedUpdate : public OwnUpdate {
    // No update is declared here, so the engine has to find the one inherited from OwnUpdate;
    // looking at this class alone would leave its objects out of the per-frame steps.
    VARNO_CLASS(InheritedUpdate)
};
void InheritedUpdate::reflect(ClassBuilder<InheritedUpdate>&) {}
VARNO_REGISTER(InheritedUpdate)

class FixedStepOnly : public Behaviour {
    VARNO_CLASS(FixedStepOnly)
public:
    void fixedUpdate() override { probeLog().push_back("fixed-only.fixed"); }
};
void FixedStepOnly::reflect(ClassBuilder<FixedStepOnly>&) {}
VARNO_REGISTER(FixedStepOnly)

class SetUpOnly : public Behaviour {
    VARNO_CLASS(SetUpOnly)
public:
    void start() override { probeLog().push_back("set-up-only.start"); }
};
void SetUpOnly::reflect(ClassBuilder<SetUpOnly>&) {}
VARNO_REGISTER(SetUpOnly)

class EngineLifeCycle : public EngineTest {
protected:
    // A (root), B (child of A), C (inactive root).
    void registerAbc() {
        engine.registerScene(0, [](Engine& e) {
            GameObject& a = e.createObject("A");
            withProbe(a, "A");
            withProbe(e.createObject("B", &a), "B");
            GameObject& c = e.createObject("C");
            // Switched off before the probe is added, so the probe has no active moment in which
            // it could wake.
            c.setActive(false);
            withProbe(c, "C");
        });
        // Scene 1 builds nothing, so loading it shows just what the unloading of scene 0 does.
        engine.registerScene(1, [](Engine&) {});
    }
};

TEST_F(EngineLifeCycle, SceneLoadRunsAwakeAndEnableAndTheFirstFrameRunsSetUp) {
    registerAbc();
    engine.loadScene(0);
    EXPECT_THAT(probeLog(), ElementsAre("A.awake", "A.enable", "B.awake", "B.enable"))
        << "a scene load wakes what is active and no set-up runs yet";

    clearLog();
    // A frame of 0.02 s at time scale 1 is exactly one physics step long, which puts one fixed
    // call per probe between set-up and update.
    step(1, 0.02f);
    EXPECT_THAT(probeLog(),
                ElementsAre("A.start", "B.start", "A.fixed", "B.fixed", "A.update", "B.update"));
    clearLog();
    step(1, 0.02f);
    EXPECT_THAT(probeLog(), ElementsAre("A.fixed", "B.fixed", "A.update", "B.update"))
        << "set-up runs once";
}

TEST_F(EngineLifeCycle, PerFrameStepsFollowCreationOrderNotTheHierarchy) {
    GameObject& first = object("first");
    withProbe(first, "first");
    probed("second");
    // A walk down the hierarchy would reach this child, and the fourth probe on its parent, before
    // second; by creation order second comes ahead of both.
    probed("third", &first);
    withProbe(first, "fourth");  // a later behaviour on the first object
    step();
    EXPECT_THAT(probeLabels("update"), ElementsAre("first", "second", "third", "fourth"));
}

// The frame calls only the steps a class has of its own or from a class below Behaviour; the
// set-up runs for every behaviour.
TEST_F(EngineLifeCycle, EachBehaviourGetsTheStepsItsClassHas) {
    object("own").addComponent<OwnUpdate>();
    object("heir").addComponent<InheritedUpdate>().label = "heir";
    object("fixed").addComponent<FixedStepOnly>();
    object("set-up").addComponent<SetUpOnly>();
    probed("probe");
    step(1, 0.02f);
    // Adding the probe wakes it at once, so its awake and enable come ahead of the set-ups
    // although it was created last. Each phase then runs over all the behaviours before the next
    // begins.
    EXPECT_THAT(probeLog(), ElementsAre("probe.awake", "probe.enable", "set-up-only.start",
                                        "probe.start", "fixed-only.fixed", "probe.fixed",
                                        "own.update", "heir.update", "probe.update"));

    struct Case {
        Steps steps;
        bool update, fixedUpdate;
        const char* what;
    };
    const std::vector<Case> cases = {
        {OwnUpdate().steps(), true, false, "its own update"},
        {InheritedUpdate().steps(), true, false, "its base's update"},
        {FixedStepOnly().steps(), false, true, "a physics step only"},
        {SetUpOnly().steps(), false, false, "neither"},
        {Probe().steps(), true, true, "both"},
        {BoxCollider().steps(), false, false, "not a behaviour"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.steps.update, c.update) << c.what;
        EXPECT_EQ(c.steps.fixedUpdate, c.fixedUpdate) << c.what;
    }
}

TEST_F(EngineLifeCycle, PhysicsStepsCountFixedStepsOfScaledTime) {
    struct Case {
        float timeScale;
        float dt;
        int frames;
        int fixedSteps;
    };
    // The step count is the whole number of 0.02 s steps in frames x dt x scale, with the
    // remainder carried from frame to frame. Sixty frames of 1/60 s make 1 s and 50 steps,
    // although one such frame is shorter than a step; three of 0.01 s make one step and leave 0.01
    // s over; 0.04 s at half speed makes 0.02 s, one step.
    const std::vector<Case> cases = {
        {1.0f, 0.1f, 1, 5},           {1.0f, 1.0f / 60.0f, 60, 50}, {1.0f, 0.01f, 3, 1},
        {0.5f, 0.04f, 1, 1},          {2.0f, 0.01f, 1, 1},          {0.0f, 0.1f, 10, 0},
        {1.0f, 0.0166667f, 600, 500},
    };
    for (const Case& c : cases) {
        probeLog().clear();
        Engine e;
        Probe& p = e.createObject("P").addComponent<Probe>("P");
        float fixedDelta = -1.0f;
        p.hook = [&](Probe& self, std::string_view event) {
            // Inside a physics step deltaTime reads the fixed step length, not the frame's; the
            // last check of the loop shows that it is set back to the scaled frame time.
            if (event == "fixed") fixedDelta = self.engine().time().deltaTime;
        };
        e.time().timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i)
            e.frame(c.dt);
        EXPECT_EQ(probeLabels("fixed").size(), static_cast<std::size_t>(c.fixedSteps))
            << "time scale " << c.timeScale << ", " << c.frames << " frames of " << c.dt << " s";
        EXPECT_EQ(p.frames, c.frames) << "per-frame steps run whatever the time scale";
        if (c.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
        }
        EXPECT_FLOAT_EQ(e.time().deltaTime, c.dt * c.timeScale) << "after the frame";
    }
}

TEST_F(EngineLifeCycle, TimeScaleZeroStopsGameTimeButNotTheRealClock) {
    Probe& p = probed("P");
    engine.time().timeScale = 0.0f;
    step(4, 0.5f);
    EXPECT_FLOAT_EQ(p.lastDeltaTime, 0.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.5f);
    EXPECT_DOUBLE_EQ(engine.time().time, 0.0);
    EXPECT_DOUBLE_EQ(engine.time().realtime, 2.0);
    EXPECT_EQ(engine.time().frameCount, 4);
}

TEST_F(EngineLifeCycle, SetUpSeesTheFrameTimeOfItsOwnFrame) {
    Probe& p = probed("P");
    float startDelta = -1.0f;
    p.hook = [&](Probe& self, std::string_view event) {
        // Set-up runs ahead of the physics steps, where deltaTime becomes 0.02. It must already
        // read this frame's 0.1, not a value left from before the frame.
        if (event == "start") startDelta = self.engine().time().deltaTime;
    };
    step(1, 0.1f);
    EXPECT_FLOAT_EQ(startDelta, 0.1f);
}

TEST_F(EngineLifeCycle, UnloadDisablesThenDestroysWhatWasAwake) {
    registerAbc();
    engine.loadScene(0);
    step();
    // B is disabled while awake, so its disable call is spent here, before the log is cleared; the
    // unload then owes it just the destroy.
    engine.find("B")->getComponent<Probe>()->setEnabled(false);
    clearLog();
    engine.loadScene(1);
    // Unloading ends the parent A before its child B, unlike Engine::destroy, which takes children
    // first.
    EXPECT_THAT(probeLog(), ElementsAre("A.disable", "A.destroy", "B.destroy"))
        << "B was disabled already; C never woke, so it is not destroyed either";
    // C leaves no line in the log, so the object count is what shows that it was removed too.
    EXPECT_EQ(engine.objects().size(), 0u);
}

TEST_F(EngineLifeCycle, EngineTeardownEndsWhatWasAwakeOnly) {
    {
        Engine e;
        e.createObject("awake").addComponent<Probe>("awake");
        GameObject& asleep = e.createObject("asleep");
        asleep.setActive(false);
        asleep.addComponent<Probe>("asleep");
        // Drops the awake and enable lines, so that the log, which outlives the engine, holds just
        // what the engine's destructor adds at the closing brace.
        probeLog().clear();
    }
    EXPECT_THAT(probeLog(), ElementsAre("awake.disable", "awake.destroy"));
}

TEST_F(EngineLifeCycle, InactiveBehaviourAwakesWhenFirstActivatedAndOnlyThen) {
    GameObject& c = object("C");
    c.setActive(false);
    withProbe(c, "C");
    step();
    EXPECT_THAT(probeLog(), IsEmpty()) << "nothing runs on an inactive object";

    c.setActive(true);
    EXPECT_THAT(probeLog(), ElementsAre("C.awake", "C.enable"));
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("C.start", "C.update"));
    clearLog();
    c.setActive(false);
    c.setActive(true);
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("C.disable", "C.enable", "C.update"))
        << "awake and set-up run once";
}

TEST_F(EngineLifeCycle, DisabledBehaviourAwakesButWaitsForSetUp) {
    GameObject& o = object("D");
    // The object is off while the probe is added and disabled. On an active object adding the
    // probe would wake and enable it at once, and the log could not show an awake without an
    // enable.
    o.setActive(false);
    Probe& p = withProbe(o, "D");
    p.setEnabled(false);
    o.setActive(true);
    step();
    EXPECT_THAT(probeLog(), ElementsAre("D.awake"));
    clearLog();
    p.setEnabled(true);
    step();
    EXPECT_THAT(logWithout("fixed"), ElementsAre("D.enable", "D.start", "D.update"));
}

// Removals renumber the behaviours' slots: a set-up still runs once for each behaviour that was
// waiting for it, wherever it moved, and never again for those that ran it.
TEST_F(EngineLifeCycle, SetUpRunsOnceAsRemovalsRenumberTheBehaviours) {
    // The probes stand in the order first, waiting, middle, last. Removing first moves waiting
    // itself up a place; removing middle or last leaves it there and moves or drops those that
    // already ran. In each run late then takes the fourth place, where last stood at the
    // beginning, so a record kept by old place could start the wrong behaviour or miss one.
    for (const char* removed : {"first", "middle", "last"}) {
        Engine e;
        const auto make = [&e](const char* label) -> Probe& {
            return e.createObject(label).addComponent<Probe>(label);
        };
        make("first");
        Probe& waiting = make("waiting");
        // Disabled before the first frame, so its set-up is still owed when the removal happens;
        // the other three run theirs in that frame.
        waiting.setEnabled(false);
        make("middle");
        make("last");
        e.frame(0.02f);
        e.destroy(*e.find(removed));
        e.frame(0.02f);
        waiting.setEnabled(true);
        make("late");
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_THAT(probeLabels("start"), ElementsAre("waiting", "late")) << "removed " << removed;
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_THAT(probeLabels("start"), IsEmpty()) << "removed " << removed;
    }
}

// Removals renumber the behaviours' slots: switching the others off and on afterwards still
// takes them out of the frame's updates and puts them back in creation order.
TEST_F(EngineLifeCycle, UpdatesFollowSwitchesAsRemovalsRenumberTheBehaviours) {
    const std::vector<std::string> labels = {"first", "middle", "last"};
    for (const std::string& removed : labels) {
        Engine e;
        std::vector<Probe*> kept;
        std::vector<std::string> order;
        for (const std::string& label : labels) {
            Probe& p = e.createObject(label).addComponent<Probe>(label);
            if (label != removed) {
                kept.push_back(&p);
                order.push_back(label);
            }
        }
        e.frame(0.02f);
        e.destroy(*e.find(removed));
        e.frame(0.02f);
        for (Probe* p : kept)
            p->setEnabled(false);
        e.createObject("late").addComponent<Probe>("late");
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_THAT(probeLabels("update"), ElementsAre("late")) << "removed " << removed;
        for (Probe* p : kept)
            p->setEnabled(true);
        // late was running while the others were off, so putting them back at the end of the list
        // would give late first; creation order puts it last. With first removed, the expected
        // order is middle, last, late.
        order.push_back("late");
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_EQ(probeLabels("update"), order) << "removed " << removed;
    }
}

// A set-up that switches on a behaviour still waiting for its own: one later in creation order
// starts in the same walk, one earlier in the next frame.
TEST_F(EngineLifeCycle, ASetUpSeesWhatAnEarlierSetUpSwitchedOn) {
    struct Case {
        const char* switched;
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    const std::vector<Case> cases = {
        {"before", {"switcher"}, {"before"}},
        {"after", {"switcher", "after"}, {}},
    };
    for (const Case& c : cases) {
        Engine e;
        Probe& before = e.createObject("before").addComponent<Probe>("before");
        Probe& switcher = e.createObject("switcher").addComponent<Probe>("switcher");
        Probe& after = e.createObject("after").addComponent<Probe>("after");
        before.setEnabled(false);
        after.setEnabled(false);
        Probe& target = std::string_view(c.switched) == "before" ? before : after;
        // The switch happens in the middle of the engine's own walk over the set-ups, which
        // therefore has to cope with a change to what is waiting.
        switcher.hook = [&target](Probe&, std::string_view event) {
            if (event == "start") target.setEnabled(true);
        };
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_EQ(probeLabels("start"), c.firstFrame) << "switched on: " << c.switched;
        probeLog().clear();
        e.frame(0.02f);
        EXPECT_EQ(probeLabels("start"), c.secondFrame) << "switched on: " << c.switched;
    }
}

TEST_F(EngineLifeCycle, BehaviourMadeDuringAFrameStartsInTheNextFrame) {
    for (const char* phase : {"start", "fixed", "update"}) {
        // The last round's engine logs disable and destroy lines as it goes out of scope, after
        // the checks; they are dropped here.
        probeLog().clear();
        Engine e;
        Probe& maker = e.createObject("M").addComponent<Probe>("M");
        // made belongs to the hook and lasts from call to call, so M makes a single N; otherwise,
        // in the fixed and update cases, the second frame would make another, whose awake and
        // enable would join that frame's list.
        maker.hook = [phase, made = false](Probe& self, std::string_view event) mutable {
            if (event != phase || made) return;
            made = true;
            self.engine().createObject("N").addComponent<Probe>("N");
        };
        e.frame(0.02f);
        std::vector<std::string> firstFrame;
        for (const std::string& s : probeLog())
            if (s.starts_with("N.")) firstFrame.push_back(s);
        // A new behaviour wakes on the spot but joins none of the frame's remaining walks, even
        // when made during set-up, the first of them. An existing behaviour that is merely
        // switched on during set-up can still start in that frame.
        EXPECT_THAT(firstFrame, ElementsAre("N.awake", "N.enable")) << "made during " << phase;

        probeLog().clear();
        e.frame(0.02f);
        std::vector<std::string> secondFrame;
        for (const std::string& s : probeLog())
            if (s.starts_with("N.")) secondFrame.push_back(s);
        EXPECT_THAT(secondFrame, ElementsAre("N.start", "N.fixed", "N.update"))
            << "made during " << phase;
    }
}

TEST_F(EngineLifeCycle, PauseNotificationReachesActiveBehavioursOnly) {
    probed("on");
    GameObject& off = object("off");
    off.setActive(false);
    withProbe(off, "off");
    engine.setApplicationPaused(true);
    engine.setApplicationPaused(false);
    // The log is not cleared first, so the absence of off shows both that it did not wake and that
    // neither notification reached it.
    EXPECT_THAT(probeLog(), ElementsAre("on.awake", "on.enable", "on.pause", "on.resume"));
}

}  // namespace
}  // namespace varno::test
