// Delayed calls by operation name and timed sequences, on game time and on the real clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineFixture.h"
#include "support/AllocationCounter.h"

namespace varno::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EngineTiming : public EngineTest {
protected:
    // Frames until the probe logs event, at most limit.
    int framesUntil(std::string_view event, float dt, int limit = 1000) {
        // The count starts at 1 with the first frame run here, and -1 means that limit frames went
        // by without the event. The whole log is searched, so an event of that kind logged before
        // the call would give 1 at once; clear the log first if there may be one.
        for (int i = 1; i <= limit; ++i) {
            step(1, dt);
            if (!probeLabels(event).empty()) return i;
        }
        return -1;
    }
};

TEST_F(EngineTiming, DelayedCallFiresOnceItsDelayOfGameTimeHasPassed) {
    Probe& p = probed("p");
    p.invoke("Ping", 1.0f);
    EXPECT_TRUE(p.isInvoking("Ping"));
    EXPECT_EQ(framesUntil("Ping", 0.25f), 4);
    EXPECT_FALSE(p.isInvoking("Ping"));
    step(10, 0.25f);
    EXPECT_EQ(probeLabels("Ping").size(), 1u);
}

TEST_F(EngineTiming, DelayOfZeroFiresInTheFrameAfter) {
    Probe& p = probed("p");
    p.invoke("Ping", 0.0f);
    EXPECT_EQ(framesUntil("Ping", 0.01f), 1) << "asked between frames: the next frame";

    clearLog();
    bool asked = false;
    // The hook stays on the probe after the test body has ended. The event is compared first, so
    // asked, a local, is read on updates alone.
    p.hook = [&asked](Probe& self, std::string_view event) {
        if (event != "update" || asked) return;
        asked = true;
        self.invoke("Ping", 0.0f);
    };
    step(1, 0.01f);
    EXPECT_THAT(probeLabels("Ping"), IsEmpty()) << "asked during a frame: not in that frame";
    step(1, 0.01f);
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("p"));
}

TEST_F(EngineTiming, DelayedCallsWaitWhileTheTimeScaleIsZero) {
    Probe& p = probed("p");
    p.invoke("Ping", 0.5f);
    engine.time().timeScale = 0.0f;
    // Ten seconds of real time pass, but the full 0.5 s of game time is still owed, hence five
    // frames of 0.1 s once the scale is 1 again.
    step(100, 0.1f);
    EXPECT_THAT(probeLabels("Ping"), IsEmpty());
    engine.time().timeScale = 1.0f;
    EXPECT_EQ(framesUntil("Ping", 0.1f), 5);
}

TEST_F(EngineTiming, CancelInvokeByNameOrAll) {
    Probe& p = probed("p");
    p.invoke("Ping", 0.1f);
    p.invoke("Tick", 0.1f);
    p.cancelInvoke("Ping");
    EXPECT_FALSE(p.isInvoking("Ping"));
    EXPECT_TRUE(p.isInvoking("Tick"));
    step(10, 0.1f);
    EXPECT_THAT(probeLabels("Ping"), IsEmpty());
    EXPECT_EQ(p.ticks, 1);

    p.invoke("Ping", 0.1f);
    p.invoke("Tick", 0.1f);
    p.cancelInvoke();
    step(10, 0.1f);
    EXPECT_THAT(probeLabels("Ping"), IsEmpty());
    EXPECT_EQ(p.ticks, 1);
}

TEST_F(EngineTiming, DelayedCallOfAnUnknownOperationIsIgnored) {
    Probe& p = probed("p");
    p.invoke("NoSuchOperation", 0.0f);
    // The call is not queued at all, so nothing is left waiting to fail in the frames that follow.
    EXPECT_FALSE(p.isInvoking("NoSuchOperation"));
    step(3);
}

TEST_F(EngineTiming, CallsDueInOneFrameRunInTheOrderOfTheirDelays) {
    Probe& a = probed("a");
    Probe& b = probed("b");
    a.invoke("Ping", 0.3f);
    b.invoke("Ping", 0.1f);
    a.invoke("Tick", 0.2f);
    a.hook = [&b](Probe&, std::string_view event) {
        if (event == "Ping") {
            EXPECT_EQ(b.ticks, 0) << "b's call came first, a's Tick second";
        }
    };
    b.hook = [&a](Probe&, std::string_view event) {
        if (event == "Ping") {
            EXPECT_EQ(a.ticks, 0);
        }
    };
    // One frame of 0.5 s makes all three due together. They run as b's Ping at 0.1, a's Tick at
    // 0.2 and a's Ping at 0.3, which is neither the order they were asked in nor creation order.
    step(1, 0.5f);
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("b", "a"));
    EXPECT_EQ(a.ticks, 1);
}

TEST_F(EngineTiming, ACallThatCancelsAnotherDoesNotHoldUpTheRest) {
    Probe& a = probed("a");
    Probe& b = probed("b");
    a.invoke("Ping", 5.0f);       // not due; cancelled by CancelAll below
    a.invoke("CancelAll", 0.1f);  // due
    b.invoke("Ping", 0.1f);       // due in the same frame
    // CancelAll takes a's five-second call out of the waiting calls while the engine is still
    // running the due ones; the change must not make it pass over b's.
    step(1, 0.2f);
    EXPECT_THAT(probeLabels("Ping"), ElementsAre("b")) << "b's call is not pushed to a later frame";
    EXPECT_FALSE(a.isInvoking("Ping"));
}

// Frames skip the look through the waiting calls until the earliest of them is due, so each case
// asks calls in an order or at a moment that could leave that earliest time wrong.
TEST_F(EngineTiming, EachDelayedCallFiresInTheFrameItFallsDueWhateverWasAskedBefore) {
    // who names the probe to ask, or with a leading minus the one whose call is cancelled; a>b
    // instead sets a's hook, and its delay counts from the moment a's call fires.
    struct Ask {
        const char* who;
        int beforeFrame;  // asked between frames, before this one (counted from 1)
        float delay;
    };
    struct Case {
        const char* what;
        std::vector<Ask> asks;
        std::vector<std::string> fired;  // "who@frame", in firing order
    };
    // With 0.1 s frames, a call asked before frame f with delay d fires in frame f + d/0.1 - 1:
    // asked before frame 6 with 0.2 it fires in frame 7. In the last case a fires in frame 2 and
    // asks b inside it, so b's 0.3 s cover frames 3 to 5.
    const std::vector<Case> cases = {
        {"the sooner asked first", {{"a", 1, 0.3f}, {"b", 1, 1.0f}}, {"a@3", "b@10"}},
        {"the sooner asked last", {{"b", 1, 1.0f}, {"a", 1, 0.3f}}, {"a@3", "b@10"}},
        {"asked once a frame found nothing due", {{"b", 1, 1.0f}, {"a", 6, 0.2f}}, {"a@7", "b@10"}},
        {"asked after the only earlier call fired",
         {{"a", 1, 0.2f}, {"b", 4, 0.3f}},
         {"a@2", "b@6"}},
        {"the earliest cancelled, a later one left",
         {{"a", 1, 0.2f}, {"b", 1, 0.5f}, {"-a", 2, 0}},
         {"b@5"}},
        {"asked by a call as it fires", {{"a", 1, 0.2f}, {"a>b", 1, 0.3f}}, {"a@2", "b@5"}},
    };
    // Two frames more than the last expected firing, at frame 10, so that one coming late or twice
    // has room to show.
    constexpr int kFrames = 12;
    for (const Case& c : cases) {
        Engine fresh;
        Probe& a = withProbe(fresh.createObject("a"), "a");
        Probe& b = withProbe(fresh.createObject("b"), "b");
        const auto probeNamed = [&](std::string_view who) -> Probe& { return who == "a" ? a : b; };
        std::vector<std::string> fired;
        int frame = 0;
        for (Probe* p : {&a, &b})
            p->hook = [&fired, &frame](Probe& self, std::string_view event) {
                if (event == "Ping") fired.push_back(self.label + "@" + std::to_string(frame));
            };
        for (frame = 1; frame <= kFrames; ++frame) {
            for (const Ask& ask : c.asks) {
                if (ask.beforeFrame != frame) continue;
                const std::string_view who = ask.who;
                if (who.starts_with("-"))
                    probeNamed(who.substr(1)).cancelInvoke("Ping");
                else if (who == "a>b")  // when a's call fires, it asks b's
                    a.hook = [&, delay = ask.delay](Probe&, std::string_view event) {
                        if (event != "Ping") return;
                        // This hook replaces the one set above, so it has to record a's firing
                        // itself before asking for b's.
                        fired.push_back("a@" + std::to_string(frame));
                        b.invoke("Ping", delay);
                    };
                else
                    probeNamed(who).invoke("Ping", ask.delay);
            }
            fresh.frame(0.1f);
        }
        EXPECT_EQ(fired, c.fired) << c.what;
    }
}

TEST_F(EngineTiming, SequenceRunsAtOnceUpToItsFirstWait) {
    Probe& p = probed("p");
    clearLog();
    p.startSequence("wait", p.gameWait(0.5f));
    EXPECT_THAT(probeLog(), ElementsAre("p.gameWait"));
    EXPECT_EQ(engine.runningSequences(), 1);
    EXPECT_EQ(framesUntil("gameWaitDone", 0.1f), 5);
    EXPECT_EQ(engine.runningSequences(), 0);
}

TEST_F(EngineTiming, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsRunOn) {
    Probe& p = probed("p");
    p.startSequence("game", p.gameWait(0.3f));
    p.startSequence("real", p.realWait(0.3f));
    engine.time().timeScale = 0.0f;
    clearLog();
    step(3, 0.1f);
    EXPECT_THAT(probeLabels("realWaitDone"), ElementsAre("p"));
    EXPECT_THAT(probeLabels("gameWaitDone"), IsEmpty());
    step(50, 0.1f);
    EXPECT_THAT(probeLabels("gameWaitDone"), IsEmpty());
    engine.time().timeScale = 1.0f;
    EXPECT_EQ(framesUntil("gameWaitDone", 0.1f), 3);
}

TEST_F(EngineTiming, WaitOfZeroAndNextFrameResumeInTheNextFrame) {
    Probe& p = probed("p");
    clearLog();
    p.startSequence("zero", p.gameWait(0.0f));
    p.startSequence("frames", p.everyFrame());
    EXPECT_THAT(probeLog(), ElementsAre("p.gameWait", "p.frameStep"));
    engine.time().timeScale = 0.0f;
    step(3, 0.1f);
    EXPECT_EQ(probeLabels("gameWaitDone").size(), 1u) << "a wait of 0 is over even at scale 0";
    EXPECT_EQ(probeLabels("frameStep").size(), 4u) << "once a frame";
}

TEST_F(EngineTiming, StopSequenceStopsOnlyThatName) {
    Probe& p = probed("p");
    Probe& q = probed("q");
    p.startSequence("a", p.everyFrame());
    p.startSequence("b", p.gameWait(0.2f));
    q.startSequence("a", q.everyFrame());
    p.stopSequence("a");
    // Starting the sequences already logged a frameStep for both p and q; those lines go, so the
    // three from q below belong to the three frames.
    clearLog();
    step(3, 0.1f);
    EXPECT_THAT(probeLabels("frameStep"), ElementsAre("q", "q", "q"));
    EXPECT_THAT(probeLabels("gameWaitDone"), ElementsAre("p"));
    p.stopSequence("nothing by that name");
}

TEST_F(EngineTiming, ASequenceThatStopsItselfEndsAtItsNextWait) {
    Probe& p = probed("p");
    p.startSequence("self", p.stopsItself());
    step(5);
    EXPECT_THAT(probeLabels("first"), ElementsAre("p"));
    EXPECT_THAT(probeLabels("second"), ElementsAre("p")) << "runs on to its next wait";
    EXPECT_THAT(probeLabels("third"), IsEmpty());
    EXPECT_EQ(engine.runningSequences(), 0);
}

TEST_F(EngineTiming, SequenceStoppedBeforeItsFirstWaitEnds) {
    Probe& p = probed("p");
    p.hook = [](Probe& self, std::string_view event) {
        // The probe logs gameWait from inside startSequence, so the stop comes while the sequence
        // is still on its first run and must find it by name already.
        if (event == "gameWait") self.stopSequence("wait");
    };
    p.startSequence("wait", p.gameWait(0.0f));
    step(3);
    EXPECT_THAT(probeLabels("gameWaitDone"), IsEmpty());
}

TEST_F(EngineTiming, SequenceThatRemovesItsOwnObjectRunsOnToItsWaitAndEnds) {
    Probe& p = probed("p");
    p.startSequence("bye", p.removesItsObject());
    // The sequence asks for the removal while it is running, and the removal is held back until it
    // waits. By the time startSequence returns, p's object is gone, so p must not be used below.
    EXPECT_EQ(engine.find("p"), nullptr) << "removed once the sequence waits";
    step(3);
    EXPECT_THAT(logWithout("fixed"),
                ElementsAre("p.awake", "p.enable", "p.removed", "p.disable", "p.destroy"));
    EXPECT_EQ(engine.runningSequences(), 0);
}

// What a drive does: each frame starts a short sequence and a delayed call, under a long name.
TEST_F(EngineTiming, StartingSequencesAndDelayedCallsInADriveLoopAllocatesNothing) {
    Probe& p = probed("p");
    auto driveFrame = [&] {
        // The name is 26 characters, longer than the usual short-string buffer, so keeping a fresh
        // copy of it in a std::string would allocate.
        p.startSequence("ShowContinuePanelAfterStop", p.tickAfter(0.05f));
        p.invoke("Tick", 0.05f);
        step();
    };
    // These frames let the engine's storage grow to the size the loop needs; the count covers the
    // steady state after them.
    for (int i = 0; i < 120; ++i)
        driveFrame();
    const int ticksBefore = p.ticks;
    // The probe writes its physics steps to the test's log; make room so that only the engine
    // is counted.
    probeLog().reserve(probeLog().size() + 4096);
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (int i = 0; i < 600; ++i)
            driveFrame();
        // Read before the counter goes out of scope, while the expectation stays outside so that
        // the test framework's own work is not counted.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    // Each frame asks for two ticks, so 600 frames give 1200. Those still waiting at the end are
    // balanced by the ones asked during the first 120 frames that fell due in the counted ones.
    EXPECT_EQ(p.ticks - ticksBefore, 1200) << "every sequence and call ran";
}

}  // namespace
}  // namespace varno::test
