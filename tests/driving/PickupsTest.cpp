/*
 * Places tagged trigger boxes on the car and checks what their contact does: coins and energy are
 * counted and show a pooled burst, the third energy starts the turbo, and the power tags swap the
 * car for a vehicle. Most tests go through touch, which creates a pickup and steps the physics
 * until the contact is reported. Tests that only look at the moment of contact just open the
 * scene, while those that measure time or speed over a drive start one first.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DriveEndFixture.h"
#include "support/AllocationCounter.h"

namespace varno {
namespace {

class PickupsTest : public test::DriveEndFixture {
protected:
    // A pickup with this tag where the car is; the next physics step reports the contact.
    GameObject& touch(const char* tag) {
        // A taken pickup is switched off and not destroyed, so the returned reference can still be
        // read after the contact.
        GameObject& pickup = engine->createObject(std::string("Pickup.") + tag);
        pickup.tag = tag;
        pickup.setLocalPosition(car().gameObject().position() + Vec3(0.0f, 0.5f, 0.0f));
        BoxCollider& trigger = pickup.addComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = Vec3(1.0f);
        // Two frames are about 0.033 s, longer than one physics step of 0.02 s, so at least one
        // step falls inside them; a single frame of 0.017 s could miss it.
        step(2, test::kFrame);
        return pickup;
    }
    // The car holds its speed, so what a pickup does to it can be read exactly.
    void holdSpeed(float v) {
        // Speed and target are set together, otherwise the car would be drawn from one towards the
        // other before the contact.
        car().currentSpeed = v;
        car().finalSpeed = v;
    }
    // Adds each flag as 0 or 1; the pools keep their size and reuse copies that are switched off.
    static int activeCount(const std::vector<GameObject*>& pool) {
        int n = 0;
        for (GameObject* o : pool)
            n += o->activeSelf();
        return n;
    }
    // An empty slot counts as not active.
    static bool active(GameObject* o) { return o && o->activeSelf(); }
};

TEST_F(PickupsTest, ACoinCountsShowsABurstWhereItWasAndGoesOff) {
    openScene();
    GameObject& coin = touch("coin");
    EXPECT_EQ(car().coinCount, 1);
    EXPECT_EQ(get("$CoinText.text"), "1");
    EXPECT_FALSE(coin.activeSelf()) << "a taken coin goes back to its row";
    // The search for a free copy starts at the front of the pool, so the first burst is copy 0.
    GameObject* burst = car().coinEffectList[0];
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_NEAR(glm::distance(burst->position(), coin.position()), 0.0f, 1e-4f);
    EXPECT_EQ(activeCount(car().energyEffectList), 0);
    // Only two frames pass, so the first burst is still showing and its copy cannot be taken
    // again.
    touch("coin");
    EXPECT_EQ(car().coinCount, 2);
    EXPECT_EQ(activeCount(car().coinEffectList), 2) << "the next burst takes the next free copy";
}

TEST_F(PickupsTest, WithEveryBurstBusyThePickupStillCounts) {
    openScene();
    // With all copies switched on, the search for a free one finds nothing; the count must not
    // depend on it.
    for (GameObject* burst : car().coinEffectList)
        burst->setActive(true);
    for (GameObject* burst : car().energyEffectList)
        burst->setActive(true);
    touch("coin");
    touch("Energy");
    EXPECT_EQ(car().coinCount, 1);
    EXPECT_EQ(car().EnergyCount, 1);
    // Still the ten copies that were busy before, so none was switched off or added to make room.
    EXPECT_EQ(activeCount(car().coinEffectList), 10);
}

TEST_F(PickupsTest, AnObjectWithAnotherTagIsNoPickup) {
    openScene();
    // Tags are compared with their case, so "Coin" is not "coin"; the empty tag matches nothing
    // either.
    for (const char* tag : {"road", "trafficcar", "Coin", ""}) {
        SCOPED_TRACE(tag);
        GameObject& other = touch(tag);
        EXPECT_TRUE(other.activeSelf());
        EXPECT_EQ(car().coinCount, 0);
        EXPECT_EQ(car().EnergyCount, 0);
        EXPECT_FALSE(car().powerCarOn);
        // Switched off by hand, since nothing took it and it would still overlap the car in the
        // next case.
        other.setActive(false);
    }
}

TEST_F(PickupsTest, ThreeEnergyPickupsCountDownTheMessageAndStartTheTurbo) {
    openScene();
    const char* const messages[] = {"2 MORE", "1 MORE", "DESTROY ALL"};
    for (int e = 1; e <= 3; ++e) {
        SCOPED_TRACE("energy " + std::to_string(e));
        // Checked before each pickup, so neither the first nor the second energy may have started
        // the turbo.
        EXPECT_FALSE(car().turboOn);
        GameObject& energy = touch("Energy");
        EXPECT_FALSE(energy.activeSelf());
        EXPECT_EQ(car().EnergyCount, e);
        EXPECT_EQ(get("$EnergyInfo.text"), messages[e - 1]);
        EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy" + std::to_string(e));
        EXPECT_EQ(get("$EnergyInfo.Animator.plays"), std::to_string(e));
        // The three pickups come within a few frames, so the earlier bursts are still on and the
        // number of active copies equals the count.
        EXPECT_EQ(activeCount(car().energyEffectList), e);
    }
    EXPECT_TRUE(car().turboOn) << "the third energy starts the turbo";
    // No drive has been started here, and the frames inside touch leave the counter at zero.
    EXPECT_FLOAT_EQ(car().turboOnCounter, 0.0f);
    EXPECT_TRUE(active(car().turboeffect[0]) && active(car().turboeffect[1]));
    EXPECT_EQ(get("CarMovement.audio.clip"), "sfx.turbo");
    EXPECT_EQ(get("CarMovement.audio.plays"), "1");
}

// One pooled copy placed three times in quick succession at the same place: each placing is
// a pickup of its own, though the copy was switched off inside the contact that took it.
TEST_F(PickupsTest, ThreeEnergyPickupsOfOneCopyAtOnePlaceAreAllCollected) {
    openScene();
    GameObject& energy = engine->createObject("EnergyCopy");
    energy.tag = "Energy";
    // Placed once and not moved again, so only switching it off and on separates one contact from
    // the next.
    energy.setLocalPosition(car().gameObject().position() + Vec3(0.0f, 0.5f, 0.0f));
    BoxCollider& trigger = energy.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    // Frames of one physics step each: the copy is placed again before the next step.
    runOk(
        "step 1 0.02\nexpect CarMovement.EnergyCount 1\nexpect $EnergyCopy.active false\n"
        "set $EnergyCopy.active true\nstep 1 0.02\nexpect CarMovement.EnergyCount 2\n"
        "set $EnergyCopy.active true\nstep 1 0.02\nexpect CarMovement.EnergyCount 3\n"
        "expect CarMovement.turboOn true\nexpect $EnergyInfo.text \"DESTROY ALL\"");
}

TEST_F(PickupsTest, EnergyDuringATurboNeitherRestartsNorExtendsItAndKeepsTheIndicatorFull) {
    startDrive();
    for (int e = 0; e < 3; ++e)
        touch("Energy");
    ASSERT_TRUE(car().turboOn);
    stepSeconds(4.0f);
    // Taken before the extra pickups: if one of them restarted the turbo, the later counter would
    // be below this value.
    const float counter = car().turboOnCounter;
    for (int extra = 4; extra <= 5; ++extra) {
        SCOPED_TRACE("energy " + std::to_string(extra));
        touch("Energy");
        EXPECT_EQ(car().EnergyCount, extra);
        EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy3") << "full while the turbo runs";
        EXPECT_EQ(get("$EnergyInfo.text"), "DESTROY ALL");
    }
    EXPECT_GT(car().turboOnCounter, counter) << "the turbo's time runs on";
    EXPECT_EQ(get("CarMovement.audio.plays"), "1") << "no second turbo sound";
    // 240 frames, four for the two extra pickups and 360 more are 604 frames, about 10.07 s, just
    // past the 10 s limit. An energy that extended the turbo would leave it running here.
    stepSeconds(6.0f);
    EXPECT_FALSE(car().turboOn) << "ends 10 s after the third energy";
    // The whole count is dropped, so the fourth and fifth energy are not saved towards the next
    // turbo.
    EXPECT_EQ(car().EnergyCount, 0);
    EXPECT_EQ(get("$EnergyImage.sprite"), "hud.energy0");
}

// The time is 10 s plus 10 s times the stored upgrade: 0.5 gives 15 s and 1.0 gives 20 s. The flag
// is a pointer to member, so one loop can check a different field for each vehicle.
struct PowerCase {
    const char* tag;
    int vehicle;
    const char* durationKey;
    bool CarMovement::*flag;
    float upgrade;
    int seconds;
};

const PowerCase kPowerPickups[] = {
    {"MonsterPower", 0, "powercar1", &CarMovement::missionmonsteron, 0.1f, 11},
    {"TankPower", 1, "powercar2", &CarMovement::missiontankon, 0.5f, 15},
    {"BikePower", 2, "powercar3", &CarMovement::missionbikeon, 0.3f, 13},
    {"JetPower", 3, "powercar4", &CarMovement::missionjeton, 1.0f, 20},
};

TEST_F(PickupsTest, EachPowerPickupTurnsTheCarIntoItsVehicleForItsUpgradedTime) {
    for (const PowerCase& c : kPowerPickups) {
        SCOPED_TRACE(c.tag);
        openScene();
        // Written after the scene has loaded, so the pickup has to read the upgrade at the moment
        // of contact.
        engine->store().setFloat(c.durationKey, c.upgrade);
        // Forward speeds are negative, so 5 faster than -17 is -22.
        holdSpeed(-17.0f);
        GameObject& pickup = touch(c.tag);
        // Taken after openScene, because each load brings a new car.
        CarMovement& m = car();
        EXPECT_FALSE(pickup.activeSelf());
        EXPECT_TRUE(m.powerCarOn);
        EXPECT_EQ(m.powerCarIndex, c.vehicle);
        EXPECT_EQ(m.powerTimeLimit, c.seconds);
        EXPECT_FLOAT_EQ(m.powerOnCounter, 0.0f);
        EXPECT_FLOAT_EQ(m.finalSpeed, -22.0f) << "5 faster than the speed it had";
        EXPECT_FLOAT_EQ(m.currentSpeed, -22.0f) << "at once";
        EXPECT_TRUE(m.*c.flag);
        // The flags are bools, so their sum is the number that are set; together with the check
        // above, 1 means no other vehicle's flag is on.
        int flags = m.missionmonsteron + m.missiontankon + m.missionbikeon + m.missionjeton;
        EXPECT_EQ(flags, 1) << "only its own flag";
        for (std::size_t v = 0; v < m.powerCar.size(); ++v)
            EXPECT_EQ(active(m.powerCar[v]), static_cast<int>(v) == c.vehicle) << "model " << v;
        EXPECT_FALSE(active(m.cars[0]));
        EXPECT_TRUE(active(m.turboeffect[0]));
        EXPECT_FALSE(active(m.turboeffect[1])) << "the turbo-only effect stays off";
        EXPECT_FALSE(m.turboOn);
    }
}

TEST_F(PickupsTest, TheJetHidesTheControlsAndGlidesToTheCentreLane) {
    openScene();
    placeCar(2.8f);
    touch("JetPower");
    // The target lane changes at once, while the car's position needs the frames below to reach
    // it.
    EXPECT_FLOAT_EQ(car().curpos, 0.0f);
    EXPECT_TRUE(car().click);
    for (GameObject* control : car().leftrightbutton)
        EXPECT_FALSE(control->activeSelf());
    // 120 frames are 2 s, time for the glide from 2.8 to the centre.
    step(120, test::kFrame);
    EXPECT_NEAR(carX(), 0.0f, 0.01f);
    for (const PowerCase& other : kPowerPickups) {
        if (other.vehicle == 3) continue;
        SCOPED_TRACE(other.tag);
        openScene();
        // Starts away from the centre, so a vehicle that wrongly reset the lane would show.
        placeCar(1.4f);
        touch(other.tag);
        EXPECT_FLOAT_EQ(car().curpos, 1.4f) << "the others keep their lane";
        for (GameObject* control : car().leftrightbutton)
            EXPECT_TRUE(control->activeSelf());
    }
}

TEST_F(PickupsTest, APowerPickupDuringATurboIsOverriddenByTheTurboSpeed) {
    startDrive();
    for (int e = 0; e < 3; ++e)
        touch("Energy");
    touch("TankPower");
    EXPECT_TRUE(car().powerCarOn);
    // The pickup adds its 5 to the speed once, while the turbo sets its own speed again as the
    // drive runs, so after this frame only the turbo's value is left.
    step(1, test::kFrame);
    EXPECT_FLOAT_EQ(car().currentSpeed, car().finalTurbo);
    EXPECT_FLOAT_EQ(car().finalSpeed, car().finalTurbo);
}

TEST_F(PickupsTest, TheTankShotShowsAndSwitchesItselfOff) {
    openScene();
    EXPECT_FALSE(active(car().explosionTank));
    runOk("call CarMovement.tankexp");
    EXPECT_TRUE(active(car().explosionTank));
    // Nothing else is called in between: the effect has to go off by itself within 60 frames.
    stepSeconds(1.0f);
    EXPECT_FALSE(active(car().explosionTank));
}

TEST_F(PickupsTest, TakingCoinsAndEnergyDuringADriveAllocatesNothing) {
    startDrive();
    // Keeps bumps and traffic effects out of the measured frames.
    runOk("set #trafficmanager.active false");
    std::vector<GameObject*> pickups;
    for (const char* tag : {"coin", "Energy"}) {
        // The two pickups are made once and reused, because touch creates an object each time and
        // that would allocate inside the measured part.
        GameObject& p = engine->createObject("Reusable");
        p.tag = tag;
        BoxCollider& trigger = p.addComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = Vec3(1.0f);
        // Off until a round places it on the car, so nothing is collected during the set-up.
        p.setActive(false);
        pickups.push_back(&p);
    }
    // Each round takes a coin and an energy; every third energy starts a turbo.
    auto takeRounds = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            for (GameObject* p : pickups) {
                p->setLocalPosition(car().gameObject().position());
                p->setActive(true);
                step(2, test::kFrame);
            }
            // Set back by hand so that the energy count does not climb through all the rounds.
            if (car().EnergyCount >= 3) car().EnergyCount = 0;
            // Tops up the countdown so that the drive does not end during the rounds.
            car().timeGO = 25.0f;
        }
    };
    takeRounds(12);  // the labels, the pools and the engine's lists reach their sizes
    std::size_t allocations = 0;
    {
        test::AllocationCounter counter;
        takeRounds(30);
        // Read while the counter is still in scope, and checked only outside it, so the test's own
        // checks are not measured.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u) << "over 30 coins and 30 energy pickups";
    // The 12 warm-up rounds and the 30 measured ones take one coin each.
    EXPECT_EQ(car().coinCount, 42);
}

}  // namespace
}  // namespace varno
