/*
 * Tests the four mission trackers with a car that does not move by itself. The stored number picks
 * a ladder row, the checker configures the tracker of that kind, and the tests then raise the
 * car's counters. Checkpoint, coin and destroy trackers look at their counter when CheckingMission
 * is called, while the distance tracker looks during its update, so its tests step frames instead.
 * Completion moves the stored number on and later hides the panel. Loops over missions begin with
 * "profile clear" because the store outlives a scene load.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "driving/CarMovement.h"
#include "missions/CheckpointMission.h"
#include "missions/CoinsMission.h"
#include "missions/DestroyMission.h"
#include "missions/DistanceMission.h"
#include "missions/MissionRow.h"
#include "missions/missionchecker.h"
#include "profile/ProfileKeys.h"
#include "scenes/gameplay/MissionParts.h"
#include "support/AllocationCounter.h"
#include "support/GameFixture.h"

namespace varno {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Must stay in the order of the TrackerKind values: the helpers below index this list with the
// kind, just as they index the checker's missionType.
const char* const kTrackerNames[] = {"CheckpointMission", "CoinsMission", "DestroyMission",
                                     "DistanceMission"};

// A drive reduced to its missions: a car whose behaviour stays switched off, so that only the
// tests move its counters, its results panel, and the mission trackers.
void buildMissionDrive(Engine& e) {
    GameObject& carObject = e.createObject("Car");
    carObject.tag = "mycar";
    CarMovement& car = carObject.addComponent<CarMovement>();
    car.setEnabled(false);
    car.Restart = &e.createObject("Results");
    buildMissionTrackers(e);
    buildMissionResultText(e);
}

class MissionTrackersTest : public test::GameFixture {
protected:
    MissionTrackersTest() { engine->registerScene(kGameplayScene, buildMissionDrive); }

    // Starts a drive with the stored mission number; no value leaves the key absent. The
    // checker configures its tracker in the first frame, the tracker finds the car in the next.
    void drive(std::optional<int> missionCount) {
        if (missionCount) engine->store().setInt(keys::MissionCount, *missionCount);
        restart();
    }
    // Loads the scene again without touching the store, so a number moved on by a completed
    // mission carries over into the next drive.
    void restart() {
        load(kGameplayScene);
        step(2, kFrame);
    }

    // Looked up on each call, because every load builds a new car; a reference kept across
    // restart() would belong to the old scene.
    CarMovement& car() { return find<CarMovement>(); }
    int missionCount() { return engine->store().getInt(keys::MissionCount); }
    // Goes through the checker's list instead of a search by name, so it also works for a tracker
    // that is switched off.
    GameObject& tracker(TrackerKind kind) {
        return *find<missionchecker>().missionType[static_cast<std::size_t>(kind)];
    }
    bool inForce(TrackerKind kind) { return tracker(kind).activeInHierarchy(); }

    // The car's calls, made as the car makes them: only while the tracker is in force.
    void passCheckpoint() {
        // The counter rises before the check, which reads it, and it rises even when no checkpoint
        // mission is in force.
        ++car().missioncheckpointCount;
        if (inForce(TrackerKind::Checkpoint))
            tracker(TrackerKind::Checkpoint).getComponent<CheckpointMission>()->CheckingMission();
    }
    // Sets the total instead of adding to it, so a test can jump past a target in one call.
    void setCoins(int coins) {
        car().coinCount = coins;
        if (inForce(TrackerKind::Coins))
            tracker(TrackerKind::Coins).getComponent<CoinsMission>()->CheckingMission();
    }
    // Raises the total and, if a counter is given, that kind's counter by the same amount,
    // followed by a single check. A count of 37 therefore reaches the tracker as one jump.
    void kill(int CarMovement::*kindCounter = nullptr, int count = 1) {
        car().missionkill += count;
        if (kindCounter) car().*kindCounter += count;
        if (inForce(TrackerKind::Destroy))
            tracker(TrackerKind::Destroy).getComponent<DestroyMission>()->CheckingMission();
    }

    std::string progress(TrackerKind kind) {
        return get(std::string(kTrackerNames[static_cast<int>(kind)]) + ".progress.text");
    }
    bool completed(TrackerKind kind) {
        return get(std::string(kTrackerNames[static_cast<int>(kind)]) + ".success.active") ==
               "true";
    }
};

TEST_F(MissionTrackersTest, NoMissionOutsideTheLadder) {
    // The ladder runs from 1 to 209, so these are the numbers just outside it, the extremes and a
    // missing key.
    const std::optional<int> numbers[] = {std::nullopt, 0, -3, INT_MIN, 210, 211, INT_MAX};
    for (const auto& number : numbers) {
        SCOPED_TRACE(number ? std::to_string(*number) : "absent");
        run("profile clear");
        drive(number);
        for (const char* name : kTrackerNames) {
            EXPECT_EQ(get(std::string(name) + ".gameObject.active"), "false") << name;
            EXPECT_EQ(get(std::string(name) + ".obj.activeInHierarchy"), "false") << name;
        }
        // The checker keeps the number as stored, even 211 or -3; a missing key reads as 0.
        EXPECT_EQ(get("missionchecker.missionnumber"), std::to_string(number.value_or(0)));
        EXPECT_EQ(get("$MissionResultText.text"), "");
    }
}

// A powertype of 0 marks a tracker without types and skips that check.
struct ShownCase {
    int mission;
    TrackerKind kind;
    int powertype;  // typed trackers only
    const char* text;
    const char* progress;
};

TEST_F(MissionTrackersTest, TheRowConfiguresOneTrackerAndShowsItsPanel) {
    const ShownCase cases[] = {
        {1, TrackerKind::Checkpoint, 0, "Pass 1 checkpoints", "0/1"},
        {2, TrackerKind::Coins, 0, "Earn 7 coins", "0/7"},
        {3, TrackerKind::Destroy, 1, "Destroy 3 vehicles", "0/3"},
        {23, TrackerKind::Destroy, 2, "Destroy 7 vehicles during boost", "0/7"},
        {4, TrackerKind::Distance, 1, "Cover 1500 meters distance", "0/1500"},
        {55, TrackerKind::Distance, 2, "Cover 2430 meters distance at the center of lane",
         "0/2430"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.mission);
        run("profile clear");
        drive(c.mission);
        const std::string name = kTrackerNames[static_cast<int>(c.kind)];
        // Exactly one tracker may be active, so the other three are checked as well.
        for (const char* other : kTrackerNames)
            EXPECT_EQ(get(std::string(other) + ".gameObject.active"),
                      other == name ? "true" : "false")
                << other;
        EXPECT_EQ(get(name + ".obj.activeInHierarchy"), "true");
        EXPECT_EQ(get(name + ".startmission"), "true");
        EXPECT_EQ(get(name + ".missionText.text"), c.text);
        EXPECT_EQ(get(name + ".progress.text"), c.progress);
        EXPECT_EQ(get("$MissionResultText.text"), c.text);
        EXPECT_FALSE(completed(c.kind));
        if (c.powertype) {
            EXPECT_EQ(get(name + ".powertype"), std::to_string(c.powertype));
        }
        // Setting up a mission must not move the stored number on.
        EXPECT_EQ(missionCount(), c.mission);
    }
}

TEST_F(MissionTrackersTest, CheckpointMissionsCompleteAtTheirCheckpoint) {
    for (const auto& [mission, target] : {std::pair{58, 10}, std::pair{88, 21}}) {
        SCOPED_TRACE(mission);
        run("profile clear");
        drive(mission);
        // Stops one short of the target: mission 58 shows "9/10" and stays at 58 until the tenth
        // checkpoint.
        for (int k = 1; k < target; ++k)
            passCheckpoint();
        EXPECT_EQ(progress(TrackerKind::Checkpoint),
                  std::to_string(target - 1) + "/" + std::to_string(target));
        EXPECT_EQ(missionCount(), mission);
        EXPECT_FALSE(completed(TrackerKind::Checkpoint));
        passCheckpoint();
        EXPECT_EQ(missionCount(), mission + 1);
        EXPECT_EQ(engine->store().getInt(keys::NewMission), 1);
        EXPECT_TRUE(completed(TrackerKind::Checkpoint));
        // With startmission cleared, later checks leave the stored number alone.
        EXPECT_EQ(get("CheckpointMission.startmission"), "false");
    }
}

TEST_F(MissionTrackersTest, DestroyMissionsCountOnlyTheirKind) {
    // Pairs a mission with the car counter that its type should read, given as a pointer to
    // member.
    struct Case {
        int mission;
        int CarMovement::*counter;  // the kind's counter; null: any kill counts
        int target;
    };
    const Case cases[] = {{3, nullptr, 3},
                          {23, &CarMovement::missionboostkill, 7},
                          {15, &CarMovement::missionmonsterkill, 2},
                          {47, &CarMovement::missiontankkill, 8},
                          {109, &CarMovement::missionbikekill, 9},
                          {153, &CarMovement::missionjetkill, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        run("profile clear");
        drive(c.mission);
        // For mission 15, 2 + 5 = 7 plain kills must leave "0/2". Missions 15 and 23 then get
        // kills of one foreign kind, since their own counter is skipped, and the other three typed
        // missions get both kinds.
        if (c.counter) {
            kill(nullptr, c.target + 5);  // plain kills do not count for a typed mission
            EXPECT_EQ(progress(TrackerKind::Destroy), "0/" + std::to_string(c.target));
            // Nor do the other kinds' kills.
            for (int CarMovement::*other :
                 {&CarMovement::missionboostkill, &CarMovement::missionmonsterkill})
                if (other != c.counter) kill(other, c.target);
            EXPECT_EQ(progress(TrackerKind::Destroy), "0/" + std::to_string(c.target));
        }
        // One kill short of the target, then the deciding one, so an early completion would be
        // noticed.
        for (int k = 1; k < c.target; ++k)
            kill(c.counter);
        EXPECT_EQ(missionCount(), c.mission);
        kill(c.counter);
        EXPECT_EQ(missionCount(), c.mission + 1);
        EXPECT_TRUE(completed(TrackerKind::Destroy));
    }
}

// Kills of every kind count for the plain destroy mission.
TEST_F(MissionTrackersTest, AnyKillCountsForThePlainDestroyMission) {
    drive(3);
    // Each of these kills also raises missionkill, the total that the plain mission reads, so
    // three different kinds make 3.
    kill(&CarMovement::missionboostkill);
    kill(&CarMovement::missionjetkill);
    EXPECT_EQ(progress(TrackerKind::Destroy), "2/3");
    kill(&CarMovement::missiontankkill);
    EXPECT_EQ(missionCount(), 4);
}

TEST_F(MissionTrackersTest, CompletingMovesTheNumberOnByOneHoweverFarTheCounterGoes) {
    drive(2);  // earn 7 coins
    // Jumps from 0 to 50 with a target of 7. The number still moves on by one, and the progress
    // shows the full 50.
    setCoins(50);
    EXPECT_EQ(missionCount(), 3);
    EXPECT_EQ(progress(TrackerKind::Coins), "50/7");
    // Nine more checks above the target; without a stop after completion, each of them could move
    // the number on again.
    for (int coins = 51; coins < 60; ++coins)
        setCoins(coins);
    step(10, kFrame);
    EXPECT_EQ(missionCount(), 3);

    run("profile clear");
    drive(12);  // cover 2800 meters
    // The distance tracker sees this counter again in each of the 30 frames below, so completing
    // once per frame would show as a number far above 13.
    car().missionDistance = 100000;
    step(30, kFrame);
    EXPECT_EQ(missionCount(), 13);
    EXPECT_EQ(progress(TrackerKind::Distance), "100000/2800");
}

TEST_F(MissionTrackersTest, ProgressFreezesAtCompletion) {
    drive(6);  // earn 10 coins
    setCoins(9);
    EXPECT_EQ(progress(TrackerKind::Coins), "9/10");
    // Completion writes the value that reached the target, even past it, so "11/10" is the last
    // progress shown.
    setCoins(11);
    EXPECT_EQ(progress(TrackerKind::Coins), "11/10");
    // The car still calls the check until the panel hides.
    tracker(TrackerKind::Coins).getComponent<CoinsMission>()->CheckingMission();
    // 14 arrives after completion and must not replace the frozen text.
    setCoins(14);
    EXPECT_EQ(progress(TrackerKind::Coins), "11/10");

    run("profile clear");
    drive(16);  // cover 4500 meters
    car().missionDistance = 4501;
    // One frame completes the mission at 4501; the five frames at 4700 must leave the text as it
    // is.
    step(1, kFrame);
    car().missionDistance = 4700;
    step(5, kFrame);
    EXPECT_EQ(progress(TrackerKind::Distance), "4501/4500");
}

TEST_F(MissionTrackersTest, CompletedPanelHidesOneRealSecondLater) {
    // Scale 0 stands for a paused game: the wait has to run on real time, or the panel would stay
    // up for as long as the pause lasts.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        run("profile clear");
        drive(1);  // pass 1 checkpoint
        // Set after drive(), so the frames that configure the tracker run at normal speed in both
        // rounds.
        engine->time().timeScale = scale;
        passCheckpoint();
        // 54 frames are 0.9 seconds and the nine below make it 1.05, which brackets the one second
        // closely from both sides.
        step(54, kFrame);  // 0.9 s
        EXPECT_TRUE(tracker(TrackerKind::Checkpoint).activeSelf());
        EXPECT_EQ(get("CheckpointMission.obj.active"), "true");
        EXPECT_TRUE(completed(TrackerKind::Checkpoint));
        step(9, kFrame);  // 1.05 s
        EXPECT_FALSE(tracker(TrackerKind::Checkpoint).activeSelf());
        EXPECT_EQ(get("CheckpointMission.obj.active"), "false");
        // Hidden, the tracker is no longer in force: the car stops calling it.
        EXPECT_FALSE(inForce(TrackerKind::Checkpoint));
        EXPECT_EQ(missionCount(), 2);
        engine->time().timeScale = 1.0f;
    }
}

TEST_F(MissionTrackersTest, RepeatedRowsAreSeparateMissions) {
    // 150, 161 and 205 are one row; each is followed by a distance mission.
    for (int mission : {150, 161, 205}) {
        SCOPED_TRACE(mission);
        run("profile clear");
        drive(mission);
        EXPECT_EQ(get("DestroyMission.missionText.text"), "Destroy 37 vehicles during boost");
        // All 37 kills arrive in one check, which is enough because the tracker compares the
        // counter and does not count calls.
        kill(&CarMovement::missionboostkill, 37);
        EXPECT_EQ(missionCount(), mission + 1);
        // No clear here: the new drive has to read the number left by the completed one, so 205
        // leads to 206, a distance mission.
        restart();  // the next drive takes the next mission
        EXPECT_EQ(get("missionchecker.missionnumber"), std::to_string(mission + 1));
        EXPECT_FALSE(inForce(TrackerKind::Destroy));
        EXPECT_TRUE(inForce(TrackerKind::Distance));
    }
}

TEST_F(MissionTrackersTest, DistanceMissionWatchesItsBandEvenBeforeTheStart) {
    struct Case {
        int mission;
        int CarMovement::*counter;
        int target;
    };
    // Type 1 reads the whole distance, and types 2, 3 and 4 read the center, left and right
    // counters.
    const Case cases[] = {{4, &CarMovement::missionDistance, 1500},
                          {8, &CarMovement::missionCenterDistance, 800},
                          {24, &CarMovement::missionLeftDistance, 900},
                          {21, &CarMovement::missionRightDistance, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        run("profile clear");
        drive(c.mission);
        // Makes sure the run has not started, so a completion below shows that the tracker does
        // not wait for it.
        ASSERT_FALSE(car().startRun);
        // Every other counter past the target does nothing.
        for (int CarMovement::*other :
             {&CarMovement::missionDistance, &CarMovement::missionCenterDistance,
              &CarMovement::missionLeftDistance, &CarMovement::missionRightDistance})
            if (other != c.counter) car().*other = 50000;
        // One metre short must not complete and the exact target must: mission 4 shows "1499/1500"
        // first and completes at 1500.
        car().*c.counter = c.target - 1;
        step(1, kFrame);
        EXPECT_EQ(progress(TrackerKind::Distance),
                  std::to_string(c.target - 1) + "/" + std::to_string(c.target));
        EXPECT_EQ(missionCount(), c.mission);
        car().*c.counter = c.target;
        step(1, kFrame);
        EXPECT_EQ(missionCount(), c.mission + 1);
        EXPECT_TRUE(completed(TrackerKind::Distance));
    }
}

TEST_F(MissionTrackersTest, ChecksDoNothingUnlessConfigured) {
    drive(1);  // the checkpoint tracker is in force; the others are not configured
    car().coinCount = 100;
    car().missionkill = 100;
    // Console calls skip the inForce test that the car makes, so the trackers themselves must do
    // nothing, even with both counters at 100.
    run("call CoinsMission.CheckingMission\ncall DestroyMission.CheckingMission");
    EXPECT_EQ(missionCount(), 1);
    // A type that names no counter.
    for (const char* type : {"0", "7", "-1"}) {
        // The target of 1 is far below the 100 kills already counted, so nothing but the unknown
        // type keeps the mission from completing.
        run(std::string("call DestroyMission.SetMission ") + type + " 1 \"Destroy 1 vehicles\"");
        run("call DestroyMission.CheckingMission");
        EXPECT_EQ(missionCount(), 1) << type;
    }
}

TEST_F(MissionTrackersTest, DistanceCheckAllocatesNothing) {
    drive(206);  // cover 36780 meters
    DistanceMission& tracker = find<DistanceMission>();
    // One update before counting starts, so that first-time work, such as finding the car, is not
    // held against the loop.
    tracker.update();
    test::AllocationCounter counter;
    for (int metres = 0; metres < 500; ++metres) {
        // Steps of 61 metres change the number on each pass but end at 499 * 61 = 30439, below the
        // target of 36780, so the mission stays open and the progress text keeps being rewritten.
        car().missionDistance = metres * 61;
        tracker.update();
    }
    EXPECT_EQ(counter.count(), 0u);
    // Shows that the counted updates really wrote the text and did not return early.
    EXPECT_EQ(tracker.progress->text, "30439/36780");
}

}  // namespace
}  // namespace varno
