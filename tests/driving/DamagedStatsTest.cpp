#include <limits>
#include <string>

#include "driving/DriveFixture.h"

namespace varno::test {
namespace {

class DamagedStatsTest : public DriveFixture {};

// A damaged stat (negative or not finite) reads as the car's first-visit value, so the Dodge
// drives as on the first visit (-17, 4, 5, -32, floor 4).
TEST_F(DamagedStatsTest, DamagedStatsReadAsTheFirstVisitValues) {
    const float damaged[] = {-0.5f, -1e30f, std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    openScene();
    for (float v : damaged) {
        SCOPED_TRACE(v);
        for (const char* key : {"DodgeSpeed", "DodgeAcc", "DodgeResist", "DodgeTurbo"})
            engine->store().setFloat(key, v);
        car().CarProfileSetup();
        car().SetTimeLimit();
        EXPECT_FLOAT_EQ(car().finalSpeed, -17.0f);
        EXPECT_FLOAT_EQ(car().finalAcc, 4.0f);
        EXPECT_FLOAT_EQ(car().finalResist, 5.0f);
        EXPECT_FLOAT_EQ(car().finalTurbo, -32.0f);
        EXPECT_EQ(car().Level, 4);
    }
}

TEST_F(DamagedStatsTest, AStatOfOneWithItsFloatErrorIsKept) {
    openScene(4);  // the Bugatti's speed goes up to 1.0
    engine->store().setFloat("BuggatiSpeed", 1.0000001f);
    car().CarProfileSetup();
    EXPECT_NEAR(car().finalSpeed, -26.0f, 1e-5f);
}

// A finite stat past its car's maximum reads as the maximum: every upgrade bought is kept.
// Played as a drive starts: the stored stats, then the gameplay scene.
TEST_F(DamagedStatsTest, AStatPastItsCarsMaximumReadsAsTheMaximum) {
    struct Case {
        int car;
        const char* name;  // the car's key prefix
        const char* stored;
        float speed, acc, resist, turbo;  // -16 - 10 s, 2 + 10 a, 3 + 10 r, -30 - 10 t
        int level;
    } const cases[] = {
        {0, "Dodge", "0.4", -20.0f, 6.0f, 7.0f, -34.0f, 8},  // within the maxima of 0.6
        {0, "Dodge", "0.6", -22.0f, 8.0f, 9.0f, -36.0f, 11},
        {0, "Dodge", "0.6000001", -22.0f, 8.0f, 9.0f, -36.0f, 11},
        {0, "Dodge", "0.65", -22.0f, 8.0f, 9.0f, -36.0f, 11},
        {0, "Dodge", "7", -22.0f, 8.0f, 9.0f, -36.0f, 11},
        {0, "Dodge", "1e30", -22.0f, 8.0f, 9.0f, -36.0f, 11},
        {3, "Lamb", "1.3", -26.0f, 11.0f, 10.0f, -39.0f, 13},  // maxima 0.9, 1.0, 0.7, 0.9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.stored);
        std::string lines = "profile clear\nprofile set cars int " + std::to_string(c.car) + "\n";
        for (const char* stat : {"Speed", "Acc", "Resist", "Turbo"})
            lines += std::string("profile set ") + c.name + stat + " float " + c.stored + "\n";
        runOk(lines + "scene 1\nstep\nexpect CarMovement.finalSpeed " + std::to_string(c.speed) +
              "\nexpect CarMovement.finalAcc " + std::to_string(c.acc) +
              "\nexpect CarMovement.finalResist " + std::to_string(c.resist) +
              "\nexpect CarMovement.finalTurbo " + std::to_string(c.turbo));
        car().SetTimeLimit();
        EXPECT_EQ(car().Level, c.level);
    }
}

// A scene may give maxima above 1.0: the stats the garage sold up to them are kept.
TEST_F(DamagedStatsTest, MaximaAboveOneKeepTheirStats) {
    openScene(4);
    car().statMaxima[4] = {1.5f, 1.5f, 1.5f, 1.5f};
    runOk(
        "profile set BuggatiSpeed float 1.3\nprofile set BuggatiAcc float 1.6\n"
        "call CarMovement.CarProfileSetup\nexpect CarMovement.finalSpeed -29\n"
        "expect CarMovement.finalAcc 17");
}

}  // namespace
}  // namespace varno::test
