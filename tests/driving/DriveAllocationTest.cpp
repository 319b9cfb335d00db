#include <gtest/gtest.h>

#include "driving/DriveFixture.h"
#include "support/AllocationCounter.h"

namespace varno {
namespace {

class DriveAllocationTest : public test::DriveFixture {
protected:
    // Rounds of about 1.6 s: a lane change to one side or the other (the operations the controls
    // call), now and then a checkpoint, a turbo or a power vehicle; the countdown is topped up
    // so that the drive goes on.
    void drive(int rounds) {
        CarMovement& c = car();
        for (int i = 0; i < rounds; ++i) {
            const bool left = i % 2 != 0;
            left ? c.LeftPress() : c.RightPress();
            step(4, test::kFrame);
            left ? c.NoLeftPress() : c.NoRightPress();
            left ? c.OnLeftClick() : c.OnRightClick();
            step(90, test::kFrame);
            if (i % 8 == 3) c.dist = 1000.5f;
            if (i % 8 == 5) {
                c.EnergyCount = 3;
                c.EnergyImage(3);
                c.turboOn = true;
            }
            if (i % 8 == 7) {
                c.powerCarOn = true;
                c.powerCarIndex = i % 4;
                c.powerTimeLimit = 3;
            }
            c.timeGO = 25.0f;
        }
    }
};

// The car's own per-frame step, with the road, camera and missions running around it. The
// traffic is switched off: its pooled effects are reached through calls by name, which are the
// engine's to keep free of allocations.
TEST_F(DriveAllocationTest, TheCarsPerFrameStepAllocatesNothingDuringADrive) {
    writeFirstVisitDefaults(engine->store());
    load(kGameplayScene);
    runOk("set #trafficmanager.active false");
    step(60, test::kFrame);
    car().TaptoStart();
    drive(16);  // buffers and labels reach their sizes
    std::size_t allocations = 0;
    {
        test::AllocationCounter counter;
        drive(32);  // about 3000 frames
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u) << "over 3000 frames of a drive";
    EXPECT_TRUE(car().startRun);
    EXPECT_GE(car().missioncheckpointCount, 6);
}

// The whole drive as a player has it: traffic and police spawning, bumps and sparks, kills and
// blasts, the lane changes through the steering controls themselves.
TEST_F(DriveAllocationTest, AWholeDriveWithTrafficThroughTheControlsAllocatesNothing) {
    writeFirstVisitDefaults(engine->store());
    load(kGameplayScene);
    step(60, test::kFrame);
    runOk("click $TaptoStart");
    auto steer = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            Button* control = car().controller[static_cast<std::size_t>(i % 2)];
            control->pointerDown();
            step(4, test::kFrame);
            control->pointerUp();
            control->click();
            step(56, test::kFrame);
            car().timeGO = 25.0f;
            if (i % 10 == 5) car().turboOn = true;
        }
    };
    steer(30);  // labels, pools and the physics lists reach their sizes
    std::size_t allocations = 0;
    {
        test::AllocationCounter counter;
        steer(40);  // 2400 frames
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u) << "over 2400 frames of a drive with traffic";
    EXPECT_TRUE(car().startRun);
    EXPECT_GT(car().missionkill, 0) << "the drive met traffic";
}

}  // namespace
}  // namespace varno
