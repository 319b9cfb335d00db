#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace varno {
namespace {

// Mission 47 asks for 8 kills with the tank. The tank's shot removes every vehicle in the
// player's lane within 15 units ahead, before the car's own rays can meet it, so the shot is
// where those kills are counted.
class TankMissionTest : public test::GameFixture {
protected:
    void runOk(const std::string& lines) {
        run(lines);
        ASSERT_EQ(lastResult, 0) << lines << "\n" << err.str();
    }
    // A drive on mission 47 with the tank taken from its pickup, in the centre lane.
    void driveWithTheTank() {
        runOk(
            "profile clear\nprofile set MissionCount int 47\nscene 1\nstep 2\n"
            "click $TaptoStart\nstep 5\n"
            "set TrafficGenerator.tankList[0].position 0,0.5,-5\n"
            "set TrafficGenerator.tankList[0].active true\nstep 2\n"
            "expect CarMovement.missiontankon true\nexpect CarMovement.curpos 0");
    }
};

TEST_F(TankMissionTest, TheTanksShotCountsAsATankKillAndCompletesTheMission) {
    struct Case {
        const char* pool;       // TrafficGenerator's list the shot vehicle comes from
        const char* behaviour;  // its behaviour, which holds the lane
    } const cases[] = {
        {"trafficList1", "TrafficCarMovement"},
        {"policeCarList", "PoliceCar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        driveWithTheTank();
        for (int kill = 1; kill <= 8; ++kill) {
            SCOPED_TRACE(kill);
            const std::string copy = std::string("TrafficGenerator.") + c.pool + "[0]";
            const std::string lane = copy + "." + c.behaviour;
            runOk("set " + copy + ".active true\nset " + copy + ".position 0,0.1,14\nset " + lane +
                  ".finalPos 0\nset " + lane + ".pos 0\nstep\nexpect " + copy +
                  ".active false\nexpect CarMovement.missiontankkill " + std::to_string(kill));
        }
        runOk(
            "expect CarMovement.missionkill >= 8\nexpect @profile.MissionCount 48\n"
            "expect @profile.NewMission 1\nexpect DestroyMission.success.active true");
    }
}

// Out of the player's lane the shot does not fire, and nothing counts.
TEST_F(TankMissionTest, AVehicleInAnotherLaneIsNotShotNorCounted) {
    driveWithTheTank();
    runOk(
        "set TrafficGenerator.trafficList1[0].active true\n"
        "set TrafficGenerator.trafficList1[0].position 1.4,0.1,14\n"
        "set TrafficGenerator.trafficList1[0].TrafficCarMovement.finalPos 1.4\n"
        "set TrafficGenerator.trafficList1[0].TrafficCarMovement.pos 1.4\nstep\n"
        "expect TrafficGenerator.trafficList1[0].active true\n"
        "expect CarMovement.missiontankkill 0");
}

}  // namespace
}  // namespace varno
