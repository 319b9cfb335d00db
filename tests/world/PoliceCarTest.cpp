#include "world/TrafficFixture.h"

namespace varno::test {
namespace {

class PoliceCarTest : public TrafficFixture {};

TEST_F(PoliceCarTest, ChaseSpeedFollowsThePlayerOutsideTheMinusEightBand) {
    struct Case {
        float z;
        float expected;
    } cases[] = {{-8.0f, 8.0f}, {-4.0f, 8.0f}, {5.0f, 15.0f}, {-12.0f, 25.0f}};
    for (const Case& c : cases) {
        PoliceCar& p = police(0, 2.8f, c.z, 20.0f);  // 20 matches the world: it holds its depth
        // Rows that expect 8 therefore check that the speed is left as it was.
        p.finalSpeed = 8.0f;
        step();
        EXPECT_FLOAT_EQ(p.finalSpeed, c.expected) << "at z " << c.z;
        p.gameObject().setActive(false);
    }
}

// Between -8 and 0, where its target holds, a police car gains 10 a second below its target and
// loses 10 above it; at its target it still gains.
TEST_F(PoliceCarTest, SpeedStepsTowardItsTargetAndPastItFromBelow) {
    struct Case {
        float speed, expected;
    } cases[] = {{7.0f, 9.5f}, {8.0f, 10.5f}, {9.0f, 6.5f}};
    for (const Case& c : cases) {
        PoliceCar& p = police(0, 2.8f, -4.0f, c.speed);
        p.finalSpeed = 8.0f;
        step(1, 0.25f);
        EXPECT_EQ(p.speed, c.expected) << "from " << c.speed;
        p.gameObject().setActive(false);
    }
}

TEST_F(PoliceCarTest, AheadOfThePlayerItTakesThePlayersLaneAtMostOnceASecond) {
    car->curpos = 1.4f;
    PoliceCar& p = police(0, 2.8f, 40.0f, 15.0f);
    // Starts the one-second wait from here: 30 frames fall short of it and 61 pass it.
    p.n = 0.0f;
    step(30);
    EXPECT_FLOAT_EQ(p.finalPos, 2.8f);
    step(31);
    EXPECT_FLOAT_EQ(p.finalPos, 1.4f);
    car->curpos = -1.4f;
    step(30);
    EXPECT_FLOAT_EQ(p.finalPos, 1.4f);
    step(31);
    EXPECT_FLOAT_EQ(p.finalPos, -1.4f);
}

TEST_F(PoliceCarTest, DodgesTowardTheCentreThenWaitsOutItsCooldown) {
    PoliceCar& p = police(0, 0.0f, 20.0f, 15.0f);
    obstacle("trafficcar", 0.0f, 30.0f);  // 9 ahead: the long ray only
    step();
    EXPECT_FLOAT_EQ(p.finalPos, -1.4f);  // from lane 0 it goes left
    EXPECT_TRUE(p.check);
    // 10 frames are 0.17 s, inside the cooldown; the 12 after them bring it to 0.37 s, past the
    // 0.3.
    step(10);
    EXPECT_FLOAT_EQ(p.finalPos, -1.4f);  // the cooldown holds it
    step(12);
    EXPECT_FALSE(p.check && p.m == 0.0f);
    EXPECT_FLOAT_EQ(p.finalPos, 0.0f);  // seen again after 0.3 s: back toward the centre
}

TEST_F(PoliceCarTest, DrivingIntoThePlayerFromBehindIsAKill) {
    // With the player at z = -5 this is 7 behind, near enough to hit at once; the next test starts
    // 11 behind, where the car still has room to dodge.
    PoliceCar& p = police(0, 0.0f, -12.0f, 20.0f);
    step();
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 1);
    EXPECT_EQ(car->coinCount, 1);
    EXPECT_EQ(activeBlasts(), 1);
}

TEST_F(PoliceCarTest, ThePlayerWithinTheLongRayMakesItDodgeFromLaneZero) {
    PoliceCar& p = police(0, 0.0f, -16.0f, 20.0f);
    step();
    EXPECT_TRUE(p.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(p.finalPos, -1.4f);
}

TEST_F(PoliceCarTest, RamsTrafficOutOfItsWayWithoutCredit) {
    PoliceCar& p = police(0, 2.8f, 20.0f, 20.0f);
    TrafficCarMovement& t = traffic(0, 2.8f, 26.0f, 20.0f);
    step();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_TRUE(p.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 0);
}

TEST_F(PoliceCarTest, PushedOffTheRoadCountsAsAKill) {
    PoliceCar& p = police(0, 1.4f, 30.0f, 20.0f);
    // One lane width of 1.4 beyond the outermost lane at 2.8.
    p.finalPos = 4.2f;
    p.sidespeed = 8.0f;
    // The limit of 60 frames makes a car that never leaves fail the check below instead of looping
    // forever.
    for (int i = 0; i < 60 && p.gameObject().activeSelf(); ++i)
        step();
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 1);
}

// The tests at the end of a step read where the car is, not where its sensor starts (2.5 ahead):
// 25 behind or past the far edge it is recycled without a blast or credit, and only then.
TEST_F(PoliceCarTest, ItIsRecycledFarBehindOrPastTheFarEdgeAndOnlyThere) {
    struct Case {
        float z;
        bool kept;
    } cases[] = {{-24.9f, true}, {-25.1f, false}, {-27.0f, false}, {128.0f, true}, {130.1f, false}};
    for (const Case& c : cases) {
        PoliceCar& p = police(0, 1.4f, c.z, 20.0f);
        step();
        EXPECT_EQ(p.gameObject().activeSelf(), c.kept) << "at z " << c.z;
        EXPECT_EQ(activeBlasts(), 0) << "at z " << c.z;
        EXPECT_EQ(car->missionkill, 0) << "at z " << c.z;
        p.gameObject().setActive(false);
    }
}

// The police car's sensor starts at z 22.5 and looks 5 ahead with its short ray, 9 with its long
// one; a police car ahead at either end of a ray is met. The short ray steers away from it, the
// long ray dodges (out of the cooldown); both from lane 1.4 end at -1.4.
TEST_F(PoliceCarTest, EachRayMeetsWhatIsAheadUpToItsOwnLengthExactly) {
    struct Case {
        float frontZ;  // where the box ahead begins
        bool cooling;
        float finalPos;
        bool check;
    } cases[] = {
        {26.5f, false, -1.4f, true},  // within both rays
        {27.5f, false, -1.4f, true},  // at the short ray's very end
        {27.6f, false, 0.0f, true},   // just past it: the long ray only
        {31.5f, false, 0.0f, true},   // at the long ray's very end
        {31.6f, false, 1.4f, false},  // past both
        {26.5f, true, 0.0f, true},    // in the cooldown the short ray still acts
        {27.6f, true, 1.4f, true},    // and the long ray does not
    };
    for (const Case& c : cases) {
        PoliceCar& p = police(0, 1.4f, 20.0f, 20.0f);
        p.check = c.cooling;
        p.m = 0.0f;
        p.n = 0.0f;
        GameObject& ahead = obstacle("policecar", 1.4f, c.frontZ + 1.0f);
        step();
        const Vec3 sensor = p.possensor;
        EXPECT_EQ(sensor.z, 22.5f) << "the case's distances hold";
        EXPECT_FLOAT_EQ(p.finalPos, c.finalPos)
            << "box from z " << c.frontZ << ", cooling " << c.cooling;
        EXPECT_EQ(p.check, c.check) << "box from z " << c.frontZ << ", cooling " << c.cooling;
        engine->destroy(ahead);
        p.gameObject().setActive(false);
        step();
    }
}

// Traffic rammed by the short ray is gone before the long ray looks: with nothing behind it,
// there is nothing to dodge.
TEST_F(PoliceCarTest, TheLongRayLooksPastTrafficTheShortRayRammed) {
    PoliceCar& p = police(0, 2.8f, 20.0f, 20.0f);
    TrafficCarMovement& t = traffic(0, 2.8f, 26.0f, 20.0f);
    step();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FALSE(p.check);
    EXPECT_FLOAT_EQ(p.finalPos, 2.8f);
}

}  // namespace
}  // namespace varno::test
