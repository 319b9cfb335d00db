/*
 * Puts traffic cars from the pools on the road at chosen depths, runs one or more frames and
 * checks speed, place and fate. Depth moves by the car's speed less the world's 20, so a car given
 * 20 holds its distance while one given 0 falls back by a third of a unit a frame. The kill tests
 * tell the endings apart by the car's active flag, the blasts showing and the player's counters.
 */
#include "world/TrafficFixture.h"

namespace varno::test {
namespace {

class TrafficCarTest : public TrafficFixture {};

// The expected values are speed less the world's 20: 8 gives -12, so 60 frames, one second, bring
// the car from 40 to about 28, and 30 gives 10 and takes it to about 50.
TEST_F(TrafficCarTest, SlowerCarComesTowardThePlayerFasterOneDrawsAway) {
    struct Case {
        float speed;
        float expectedRelSpeed;
    } cases[] = {{8.0f, -12.0f}, {30.0f, 10.0f}};
    for (const Case& c : cases) {
        TrafficCarMovement& t = traffic(0, 2.8f, 40.0f, c.speed);
        step(60);
        EXPECT_NEAR(t.relSpeed, c.expectedRelSpeed, 0.1f) << "speed " << c.speed;
        EXPECT_NEAR(t.gameObject().position().z, 40.0f + c.expectedRelSpeed, 0.3f)
            << "speed " << c.speed;
        t.gameObject().setActive(false);
    }
}

// Below its target speed a car gains 2 a second, above it loses 2, and at its target it still
// gains: the step is never skipped.
TEST_F(TrafficCarTest, SpeedStepsTowardItsTargetAndPastItFromBelow) {
    // A quarter second at 2 a second is a step of 0.5, and these values are exact in binary, so
    // the plain equality below holds.
    struct Case {
        float speed, expected;
    } cases[] = {{7.5f, 8.0f}, {8.0f, 8.5f}, {9.0f, 8.5f}};
    for (const Case& c : cases) {
        TrafficCarMovement& t = traffic(0, 2.8f, 40.0f, c.speed);
        t.finalSpeed = 8.0f;
        step(1, 0.25f);
        EXPECT_EQ(t.speed, c.expected) << "from " << c.speed;
        t.gameObject().setActive(false);
    }
}

TEST_F(TrafficCarTest, PushedOffTheRoadIsAKillWithAnExplosion) {
    TrafficCarMovement& t = traffic(0, 1.4f, 30.0f, 20.0f);
    // One lane width of 1.4 beyond the outermost lane at 2.8. At 8 a second the 2.8 to cover takes
    // about 21 frames, well within the loop's limit of 60.
    t.finalPos = 4.2f;
    t.sidespeed = 8.0f;
    const int coins = car->coinCount;
    for (int i = 0; i < 60 && t.gameObject().activeSelf(); ++i)
        step();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_EQ(car->coinCount, coins + 1);
    EXPECT_EQ(car->missionkill, 1);
    EXPECT_EQ(activeBlasts(), 1);
}

TEST_F(TrafficCarTest, LeftBehindOrFarAheadIsRecycledWithoutCreditOrBlast) {
    struct Case {
        // Each car starts a tenth inside an edge and one frame carries it over: -9.9 goes to about
        // -10.2, and 129.9, gaining 20 a second on the world, to about 130.2.
        float z, speed;
    } cases[] = {{-9.9f, 0.0f}, {129.9f, 40.0f}};
    for (const Case& c : cases) {
        TrafficCarMovement& t = traffic(0, 2.8f, c.z, c.speed);
        step();
        EXPECT_FALSE(t.gameObject().activeSelf()) << "from z " << c.z;
        EXPECT_TRUE(t.noblast);
        EXPECT_EQ(car->coinCount, 0);
        EXPECT_EQ(car->missionkill, 0);
        EXPECT_EQ(activeBlasts(), 0);
    }
}

TEST_F(TrafficCarTest, TankShootsCarsWithinFifteenInThePlayersLaneOnly) {
    car->missiontankon = true;
    car->curpos = 1.4f;
    // This car meets both conditions; each of the next two fails just one, the lane or the
    // distance.
    TrafficCarMovement& inLane = traffic(0, 1.4f, 14.0f, 20.0f);
    TrafficCarMovement& otherLane = traffic(1, 2.8f, 14.0f, 20.0f);
    TrafficCarMovement& farAhead = traffic(2, 1.4f, 40.0f, 20.0f);
    step();
    EXPECT_FALSE(inLane.gameObject().activeSelf());
    EXPECT_TRUE(otherLane.gameObject().activeSelf());
    EXPECT_TRUE(farAhead.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 1);
    EXPECT_EQ(car->coinCount, 1);
}

TEST_F(TrafficCarTest, JetKillsEveryCarThatPassesBehindMinusFour) {
    car->missionjeton = true;
    // Standing still, it drops from -3.9 to about -4.2 in the single frame, crossing the line.
    TrafficCarMovement& t = traffic(0, 2.8f, -3.9f, 0.0f);
    step();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_EQ(car->missionkill, 1);
    EXPECT_EQ(activeBlasts(), 1);
}

TEST_F(TrafficCarTest, RearCarShovesTheOneAheadAndSlowsToFive) {
    TrafficCarMovement& rear = traffic(0, 2.8f, 30.0f, 12.0f);
    TrafficCarMovement& front = traffic(1, 2.8f, 34.0f, 12.0f);
    step();
    EXPECT_FLOAT_EQ(rear.speed, 5.0f);
    // The shove adds 5 to the front car's 12; the tolerance leaves room for a frame of its own
    // speed step, about 0.03.
    EXPECT_NEAR(front.speed, 17.0f, 0.1f);
    EXPECT_NEAR(front.pos, 2.3f, 0.05f);  // toward the centre, then it slides back
}

TEST_F(TrafficCarTest, CarThatMeetsAPoliceCarExplodesByItself) {
    TrafficCarMovement& t = traffic(0, 2.8f, 30.0f, 12.0f);
    obstacle("policecar", 2.8f, 34.0f);
    step();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FALSE(t.noblast);
    EXPECT_EQ(activeBlasts(), 1);
    EXPECT_EQ(car->missionkill, 0);
}

TEST_F(TrafficCarTest, EachActivationDrawsALaneAndKeepsItsLateralPosition) {
    GameObject* o = generator->trafficList1[0];
    auto* t = o->getComponent<TrafficCarMovement>();
    // 1.7 is no lane centre, so an activation that moved the car to its drawn lane would show.
    t->pos = 1.7f;
    engine->random().reseed(3);
    for (int i = 0; i < 20; ++i) {
        o->setActive(true);
        const float lanes[] = {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f};
        EXPECT_NE(std::find(std::begin(lanes), std::end(lanes), t->finalPos), std::end(lanes));
        EXPECT_FLOAT_EQ(t->pos, 1.7f);
        o->setActive(false);
    }
}

// The body leans toward the lane it slides to and comes back straight; at rest it still follows
// a turn given to it from outside.
TEST_F(TrafficCarTest, TheBodyLeansIntoALaneChangeAndComesBackStraight) {
    TrafficCarMovement& t = traffic(0, 0.0f, 40.0f, 20.0f);
    GameObject& body = *t.gameObject().child(0);
    // Brings angles above 180 to negative ones, so a lean to the left reads as -6 and not 354.
    const auto yaw = [&body] {
        const float y = body.localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    };
    step(120);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "straight in its lane";
    t.finalPos = 1.4f;
    step(10);
    EXPECT_GT(yaw(), 3.0f) << "leaning toward the lane on its right";
    step(600);
    // A slide rests once within a tenth of its target, so the car need not reach 1.4 itself.
    EXPECT_NEAR(t.pos, 1.4f, 0.1f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "straight again once there";
    body.setLocalEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
    step();
    // One frame blends a fifth of the way to upright: 30 less 6 is 24, only nearly so because
    // rotations are blended, not angles.
    EXPECT_NEAR(yaw(), 24.0f, 0.5f) << "a fifth of the way back from a turn given at rest";
}

}  // namespace
}  // namespace varno::test
