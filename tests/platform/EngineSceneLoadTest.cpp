// Scene loading by build index, now or over frames, and the objects that survive it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Widgets.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loads scenes through a live engine and checks which objects remain, which calls their probes get
// and when the load takes effect. The constructor registers scenes 0 and 1; tests that need a
// special scene register 2 or 3 themselves. A load asked for between frames happens at once, one
// asked for inside a frame or a running callback is held back, and an asynchronous one completes
// over several frames. The checks read the shared probe log, so a test clears it after its set-up,
// just before the step or load it measures.
class EngineSceneLoad : public EngineTest {
protected:
    EngineSceneLoad() {
        // Scene 0: "keeper" (survives, with a child; made by the first load only) and "menu";
        // scene 1: "road".
        engine.registerScene(0, [](Engine& e) {
            // Scene 0 is loaded more than once in some tests while the first keeper is still
            // alive. Without this check a second keeper would join it and the expected name lists
            // would no longer hold.
            if (!e.find("keeper")) {
                GameObject& keeper = e.createObject("keeper");
                withProbe(keeper, "keeper");
                withProbe(e.createObject("keeperChild", &keeper), "keeperChild");
                // Only the parent is marked; keeperChild has to survive through it.
                e.dontDestroyOnLoad(keeper);
            }
            withProbe(e.createObject("menu"), "menu");
        });
        engine.registerScene(1, [](Engine& e) { withProbe(e.createObject("road"), "road"); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (GameObject* o : engine.objects())
            n.push_back(o->name);
        return n;
    }
};

TEST_F(EngineSceneLoad, LoadBetweenFramesIsImmediateAndKeepsTheSurvivors) {
    engine.loadScene(0);
    // This frame gets the starts of scene 0's objects out of the way, so that road's is the only
    // start in the frame checked at the end.
    step();
    GameObject* keeper = engine.find("keeper");
    clearLog();
    engine.loadScene(1);
    EXPECT_EQ(engine.sceneIndex(), 1);
    // Counts the load of scene 0 as well as this one.
    EXPECT_EQ(engine.sceneLoads(), 2);
    EXPECT_THAT(names(), ElementsAre("keeper", "keeperChild", "road"));
    // The same address shows that the survivor was kept, not removed and built again.
    EXPECT_EQ(engine.find("keeper"), keeper);
    EXPECT_THAT(probeLog(),
                ElementsAre("menu.disable", "menu.destroy", "road.awake", "road.enable"))
        << "survivors hear nothing of the load";
    clearLog();
    step();
    EXPECT_THAT(logWithout("fixed"),
                ElementsAre("road.start", "keeper.update", "keeperChild.update", "road.update"));
}

TEST_F(EngineSceneLoad, SurvivorsKeepTheirDelayedCallsAndSequences) {
    engine.loadScene(0);
    Probe* keeper = engine.find("keeper")->getComponent<Probe>();
    keeper->invoke("Ping", 0.1f);
    // keeper and menu get the same call and the same wait, so surviving the load is all that can
    // make their results differ.
    keeper->startSequence("wait", keeper->gameWait(0.1f));
    Probe* menu = engine.find("menu")->getComponent<Probe>();
    menu->invoke("Ping", 0.1f);
    menu->startSequence("wait", menu->gameWait(0.1f));
    engine.loadScene(1);
    clearLog();
    // The ten frames must add up to at least 0.1 s of game time, or keeper's labels would be
    // missing too.
    step(10);
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("keeper"));
    EXPECT_THAT(probeLabels("gameWaitDone"), ElementsAre("keeper"));
}

TEST_F(EngineSceneLoad, ReparentedObjectsFollowTheirNewParentsScene) {
    engine.loadScene(0);
    GameObject* keeper = engine.find("keeper");
    GameObject* menu = engine.find("menu");
    GameObject* keeperChild = engine.find("keeperChild");
    keeperChild->setParent(menu);  // now part of the scene: goes with it
    // menu has no parent to begin with; detaching it must not take it out of its scene.
    menu->setParent(nullptr);
    GameObject& adopted = object("adopted");
    adopted.setParent(keeper);  // now part of the survivor: stays
    engine.loadScene(1);
    EXPECT_THAT(names(), ElementsAre("keeper", "adopted", "road"));
    // keeperChild left when it was given to menu, so adopted is the only child that remains.
    ASSERT_EQ(keeper->childCount(), 1u);
    EXPECT_EQ(keeper->child(0), &adopted);
    EXPECT_EQ(adopted.parent(), keeper);
}

TEST_F(EngineSceneLoad, LoadAskedInsideAFrameHappensAtItsEnd) {
    engine.loadScene(0);
    Probe* menu = engine.find("menu")->getComponent<Probe>();
    menu->hook = [](Probe& self, std::string_view event) {
        if (event == "update") self.engine().loadScene(1);
    };
    clearLog();
    step();
    // The removal of menu comes after every update of the frame. road is made after that, so it
    // gets its awake and enable here but no start yet.
    EXPECT_THAT(logWithout("fixed"),
                ElementsAre("keeper.start", "keeperChild.start", "menu.start", "keeper.update",
                            "keeperChild.update", "menu.update", "menu.disable", "menu.destroy",
                            "road.awake", "road.enable"));
    EXPECT_EQ(engine.sceneIndex(), 1);
}

TEST_F(EngineSceneLoad, AsynchronousLoadReportsProgressThenCompletes) {
    engine.loadScene(0);
    // The reference is held over the frames that follow: the engine writes progress and isDone
    // into this same record, which must stay readable after the load completes.
    const SceneLoad& load = engine.loadSceneAsync(1);
    EXPECT_FALSE(load.isDone);
    EXPECT_FLOAT_EQ(load.progress, 0.0f);
    float last = 0.0f;
    int frames = 0;
    // The limit of 100 frames turns a load that never completes into a failed check below instead
    // of an endless loop.
    while (!load.isDone && frames < 100) {
        EXPECT_EQ(engine.sceneIndex(), 0) << "still loading after " << frames << " frames";
        step();
        ++frames;
        // Progress may stand still for a frame but must not go back.
        EXPECT_GE(load.progress, last);
        last = load.progress;
    }
    EXPECT_TRUE(load.isDone);
    EXPECT_GT(frames, 1) << "an asynchronous load takes a few frames";
    EXPECT_FLOAT_EQ(load.progress, 1.0f);
    EXPECT_EQ(engine.sceneIndex(), 1);
    EXPECT_EQ(engine.sceneLoads(), 2);
}

TEST_F(EngineSceneLoad, RemovingBetweenFramesDoesNotAdvanceAnAsynchronousLoad) {
    engine.loadScene(0);
    const SceneLoad& load = engine.loadSceneAsync(1);
    // Twenty removals without a single frame: if the removal pass also moved the load along,
    // progress would rise above 0 here.
    for (int i = 0; i < 20; ++i)
        engine.destroy(object("spare"));
    EXPECT_FLOAT_EQ(load.progress, 0.0f);
    EXPECT_EQ(engine.sceneIndex(), 0);
    EXPECT_EQ(engine.find("spare"), nullptr) << "a removal between frames is immediate";
}

TEST_F(EngineSceneLoad, UnknownBuildIndexLoadsNothing) {
    engine.loadScene(0);
    engine.loadScene(7);
    const SceneLoad& load = engine.loadSceneAsync(8);
    // A load that cannot happen is done from the start, so a caller that waits for isDone does not
    // wait for ever.
    EXPECT_TRUE(load.isDone);
    // Gives a load that was queued by mistake the frames it would need to show itself.
    step(10);
    EXPECT_EQ(engine.sceneIndex(), 0);
    EXPECT_THAT(names(), ElementsAre("keeper", "keeperChild", "menu"));
}

// A control's binding, a pause notification or an activation run game code between frames; a
// scene load they ask for must not pull their own object away while they run.
TEST_F(EngineSceneLoad, LoadAskedByGameCodeBetweenFramesWaitsUntilItReturns) {
    engine.loadScene(0);
    GameObject* menu = engine.find("menu");
    Probe* probe = menu->getComponent<Probe>();
    Button& button = menu->addComponent<Button>();
    button.onClick.push_back({probe, "Ping"});
    bool aliveAfterAsking = false;
    probe->hook = [&](Probe& self, std::string_view event) {
        // Each event let through here writes aliveAfterAsking again, so the check after the click
        // sees the answer from the last of them.
        if (event != "Ping" && event != "pause" && event != "disable") return;
        self.engine().loadScene(1);
        aliveAfterAsking = !self.gameObject().destroyed() && self.engine().sceneIndex() == 0;
        self.frames = 42;  // the object is still there to write to
    };
    button.click();
    EXPECT_TRUE(aliveAfterAsking) << "during a click";
    EXPECT_EQ(engine.sceneIndex(), 1) << "the load happens as soon as the click returns";

    engine.loadScene(0);
    // The load of scene 1 removed the first menu together with its probe, so the old pointer must
    // not be used and the new copy is looked up.
    probe = engine.find("menu")->getComponent<Probe>();
    probe->hook = [&](Probe& self, std::string_view event) {
        if (event != "pause") return;
        self.engine().loadScene(1);
        aliveAfterAsking = !self.gameObject().destroyed() && self.engine().sceneIndex() == 0;
    };
    // Otherwise the true left over from the click could satisfy the pause check.
    aliveAfterAsking = false;
    engine.setApplicationPaused(true);
    EXPECT_TRUE(aliveAfterAsking) << "during a pause notification";
    EXPECT_EQ(engine.sceneIndex(), 1);
}

TEST_F(EngineSceneLoad, LoadAskedDuringALoadWaitsForTheEndOfTheNextFrame) {
    // With awake, scene 2 asks for scene 0 while it is itself being loaded. With destroy, the
    // request comes while the load of scene 1 removes bounce.
    for (const char* event : {"awake", "destroy"}) {
        // The second pass registers index 2 again; the new builder has to replace the old one, or
        // bounce would still listen for awake.
        engine.registerScene(2, [event](Engine& e) {
            Probe& p = e.createObject("bounce").addComponent<Probe>("bounce");
            p.hook = [event](Probe& self, std::string_view happened) {
                if (happened == event) self.engine().loadScene(0);
            };
        });
        engine.loadScene(2);
        if (std::string_view(event) == "destroy") engine.loadScene(1);
        EXPECT_EQ(engine.sceneIndex(), std::string_view(event) == "awake" ? 2 : 1)
            << "asked in " << event;
        step();
        EXPECT_EQ(engine.sceneIndex(), 0) << "asked in " << event;
        // The first pass builds keeper here. In the second it has survived from the first and only
        // menu is new, yet the list is the same.
        EXPECT_THAT(names(), ElementsAre("keeper", "keeperChild", "menu"));
        // One more frame shows that the request was used up and does not load again.
        step();
        EXPECT_EQ(engine.sceneIndex(), 0) << "asked in " << event;
    }
}

// The single-instance pattern: the first copy survives, a later one removes itself at its awake.
TEST_F(EngineSceneLoad, ALaterSingleInstanceRemovesItselfAtItsAwake) {
    engine.registerScene(3, [](Engine& e) {
        Probe& p = e.createObject("single").addComponent<Probe>("single");
        // Set after the component is added, so the test relies on awake running later than this
        // line.
        p.hook = [](Probe& self, std::string_view event) {
            if (event != "awake") return;
            // With two copies alive, find has to return the older one: the first copy finds itself
            // and stays, the second finds the first and goes.
            if (self.engine().find("single") != &self.gameObject()) {
                self.engine().destroy(self.gameObject());
            } else {
                self.engine().dontDestroyOnLoad(self.gameObject());
            }
        };
    });
    engine.loadScene(3);
    GameObject* first = engine.find("single");
    clearLog();
    engine.loadScene(3);
    // The removal is asked for in awake, yet enable still comes before disable: the copy finishes
    // waking up and is then removed.
    EXPECT_THAT(probeLog(),
                ElementsAre("single.awake", "single.enable", "single.disable", "single.destroy"))
        << "the second copy goes before any frame";
    EXPECT_THAT(names(), ElementsAre("single"));
    EXPECT_EQ(engine.find("single"), first);
    clearLog();
    step();
    // No frame ran before this one, so the first copy's start is still due. The second copy leaves
    // no trace.
    EXPECT_THAT(logWithout("fixed"), ElementsAre("single.start", "single.update"));
}

}  // namespace
}  // namespace varno::test
