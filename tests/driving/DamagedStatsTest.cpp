#include <limits>

#include "driving/DriveFixture.h"

namespace varno::test {
namespace {

class DamagedStatsTest : public DriveFixture {};

// A stat outside what the garage can give reads as the car's first-visit value, so the Dodge
// drives as on the first visit (-17, 4, 5, -32, floor 4).
TEST_F(DamagedStatsTest, StatsOutsideTheirRangeReadAsTheFirstVisitValues) {
    const float damaged[] = {-0.5f, 7.0f, 1e30f, std::numeric_limits<float>::infinity(),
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
    openScene();
    engine->store().setFloat("DodgeSpeed", 1.0000001f);
    car().CarProfileSetup();
    EXPECT_NEAR(car().finalSpeed, -26.0f, 1e-5f);
}

}  // namespace
}  // namespace varno::test
