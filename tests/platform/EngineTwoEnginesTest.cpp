// Two engines in one process: a timed sequence waits on the clocks of the engine that started it,
// whichever engine's frame is running or was made last.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Probe.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TwoEngines : public ::testing::Test {
protected:
    TwoEngines() {
        log::setQuiet(true);
        probeLog().clear();
    }
    ~TwoEngines() override { log::setQuiet(false); }

    static Probe& probeOn(Engine& e, const std::string& label) {
        return e.createObject(label).addComponent<Probe>(label);
    }
    static bool logged(const std::string& label, std::string_view event) {
        for (const std::string& l : probeLabels(event))
            if (l == label) return true;
        return false;
    }

    Engine a;
    Engine b;
};

struct ClockCase {
    const char* what;
    bool realTime;  // the wait is on the real clock, else on game time
    float scaleA, dtA;
    float scaleB, dtB;
    int framesA, framesB;  // frames until each engine's one-second wait is over
};

TEST_F(TwoEngines, EachSequenceWaitsOnItsOwnEnginesClock) {
    const ClockCase cases[] = {
        {"game time, B at half speed", false, 1.0f, 0.1f, 0.5f, 0.1f, 10, 20},
        {"game time, A at double speed", false, 2.0f, 0.1f, 1.0f, 0.1f, 5, 10},
        {"game time, B's frames longer", false, 1.0f, 0.1f, 1.0f, 0.25f, 10, 4},
        {"game time, far apart", false, 0.25f, 0.1f, 4.0f, 0.1f, 40, 3},
        {"real time ignores both scales", true, 0.0f, 0.1f, 3.0f, 0.05f, 10, 20},
        {"real time, A's frames longer", true, 1.0f, 0.5f, 1.0f, 0.1f, 2, 10},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        probeLog().clear();
        Engine first;
        Engine second;
        Probe& pa = probeOn(first, "a");
        Probe& pb = probeOn(second, "b");
        first.time().timeScale = c.scaleA;
        second.time().timeScale = c.scaleB;
        for (int i = 0; i < 10; ++i) {  // the clocks part before the waits begin
            first.frame(c.dtA);
            second.frame(c.dtB);
        }
        pa.startSequence("wait", c.realTime ? pa.realWait(1.0f) : pa.gameWait(1.0f));
        pb.startSequence("wait", c.realTime ? pb.realWait(1.0f) : pb.gameWait(1.0f));
        const std::string done = c.realTime ? "realWaitDone" : "gameWaitDone";
        int doneA = -1;
        int doneB = -1;
        for (int i = 1; i <= 100 && (doneA < 0 || doneB < 0); ++i) {
            first.frame(c.dtA);  // the engines' frames take turns, as two hosts would
            if (doneA < 0 && logged("a", done)) doneA = i;
            second.frame(c.dtB);
            if (doneB < 0 && logged("b", done)) doneB = i;
        }
        EXPECT_EQ(doneA, c.framesA) << "engine a";
        EXPECT_EQ(doneB, c.framesB) << "engine b";
    }
}

// A's behaviour starts B's sequence from inside A's frame, long after both began: B's clocks
// still decide when the wait ends.
TEST_F(TwoEngines, SequenceStartedFromInsideTheOtherEnginesFrameWaitsOnItsOwn) {
    Probe& pa = probeOn(a, "a");
    Probe& pb = probeOn(b, "b");
    for (int i = 0; i < 100; ++i)
        a.frame(0.1f);  // a is ten seconds and a hundred frames ahead of b
    bool started = false;
    pa.hook = [&](Probe&, std::string_view event) {
        if (event != "update" || started) return;
        started = true;
        pb.startSequence("wait", pb.gameWait(0.5f));
        pb.startSequence("frames", pb.everyFrame());
    };
    a.frame(0.1f);
    ASSERT_TRUE(started);
    EXPECT_EQ(b.runningSequences(), 2);
    EXPECT_EQ(a.runningSequences(), 0) << "the sequences belong to the engine of their owner";

    probeLog().clear();
    b.frame(0.1f);
    EXPECT_THAT(probeLabels("frameStep"), ElementsAre("b")) << "b's next frame, not a's";
    for (int i = 0; i < 3; ++i)
        b.frame(0.1f);
    EXPECT_THAT(probeLabels("gameWaitDone"), IsEmpty()) << "0.4 s of b's time";
    b.frame(0.1f);
    EXPECT_THAT(probeLabels("gameWaitDone"), ElementsAre("b")) << "0.5 s of b's time";
}

TEST_F(TwoEngines, TearingOneDownLeavesTheOthersSequencesOnTheirClock) {
    auto gone = std::make_unique<Engine>();
    Probe& pg = probeOn(*gone, "gone");
    pg.startSequence("frames", pg.everyFrame());
    Probe& pa = probeOn(a, "a");
    pa.startSequence("wait", pa.gameWait(0.5f));
    gone->frame(0.1f);
    gone.reset();

    probeLog().clear();
    for (int i = 0; i < 4; ++i)
        a.frame(0.1f);
    EXPECT_THAT(probeLabels("gameWaitDone"), IsEmpty());
    a.frame(0.1f);
    EXPECT_THAT(probeLabels("gameWaitDone"), ElementsAre("a"));
    EXPECT_THAT(probeLabels("frameStep"), IsEmpty()) << "the torn-down engine's sequence is gone";
}

}  // namespace
}  // namespace varno::test
