#include <limits>
#include <string>

#include "menu/MenuFixture.h"

namespace varno::test {
namespace {

class PetrolTimerTest : public MenuFixture {
protected:
    // Opens the menu with the refill time `remaining` seconds ahead and the given timer state.
    void openWithRefillIn(int remaining, int petrolstatus, float storedPetrol) {
        openMenuWith([=](ProfileStore& s) {
            s.setFloat(keys::petrol, storedPetrol);
            s.setInt(keys::PetrolTime, kNow + remaining);
            s.setInt(keys::Petrolstatus, petrolstatus);
        });
    }
};

// An empty refilling tank, so that the catch-up shows whole; at a mark the first frame's step
// raises the level once more, and a refill time reached fills the tank.
TEST_F(PetrolTimerTest, SetUpCatchesUpARefillingTankFromTheRemainingRefillTime) {
    struct Case {
        int remaining;
        float level;  // after the menu's first frame
    } const cases[] = {
        {1, 0.8f},   {179, 0.8f},  {180, 0.8f},  {359, 0.6f},   {360, 0.6f},
        {539, 0.4f}, {540, 0.4f},  {719, 0.2f},  {720, 0.2f},   {5000, 0.0f},
        {0, 1.0f},   {-179, 1.0f}, {-180, 1.0f}, {-5000, 1.0f},
    };
    for (const Case& c : cases) {
        openWithRefillIn(c.remaining, 0, 0.0f);
        EXPECT_FLOAT_EQ(storedFloat(keys::petrol), c.level) << c.remaining << " s remaining";
        EXPECT_FLOAT_EQ(std::stof(get("$PetrolSlider.value")), c.level) << c.remaining;
    }
}

// A stopped timer counts nothing: whatever its refill time, the set-up keeps the stored level.
TEST_F(PetrolTimerTest, SetUpKeepsTheLevelOfAStoppedTimer) {
    for (const float stored : {1.0f, 1.2f})
        for (const int remaining : {500, 100, 0, -179, -5000}) {
            SCOPED_TRACE(std::to_string(stored) + " stored, " + std::to_string(remaining) + " s");
            openWithRefillIn(remaining, 1, stored);
            EXPECT_FLOAT_EQ(storedFloat(keys::petrol), stored);
            EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
            EXPECT_EQ(get("$PetrolSlider.value"), "1");
            EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
        }
}

// Above full (a prize on a full tank), a drive leaves the tank full while it refills: no mark
// and no catch-up takes away what the prize put in.
TEST_F(PetrolTimerTest, RefillsNeverLowerATankAboveItsLevel) {
    openMenuWith([](ProfileStore& s) { s.setFloat(keys::petrol, 1.2f); });
    runOk("click $PlayButton\nstep 3 1");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 1.0f) << "the 180 s mark of the drive";
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 180);
    // Back from a drive of a minute: the catch-up's 0.8 is below what the tank holds.
    engine->clock().advance(60);
    openMenu();
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 1.0f);
    step(5, 1.0f);
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 1.0f);

    // A prize while refilling outlasts the marks; the refill time still fills to full.
    openMenuWith([](ProfileStore& s) {
        s.setFloat(keys::petrol, 0.8f);
        s.setInt(keys::PetrolTime, kNow + 400);
        s.setInt(keys::Petrolstatus, 0);
    });
    ASSERT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f);
    step(40, 1.0f);
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f) << "the 360 s mark leaves it";
    step(180, 1.0f);
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f) << "the 180 s mark leaves it";
    step(180, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 1.0f);
}

// A damaged level is no level to keep: the refill replaces it.
TEST_F(PetrolTimerTest, ARefillReplacesADamagedLevel) {
    openWithRefillIn(200, 0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.6f);
}

TEST_F(PetrolTimerTest, ARefillingTankRisesAtEach180SecondMarkAndStopsWhenFull) {
    openWithRefillIn(365, 0, 0.4f);
    ASSERT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "6:5");
    step(4, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "6:1");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f) << "between marks the level stands";
    step(1, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "6:0");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.6f) << "the 360 s mark";
    step(180, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "3:0");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.8f) << "the 180 s mark";
    step(115, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "1:5");
    step(65, 1.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
    EXPECT_EQ(get("DataManager.petrolTimeStop"), "1");
    EXPECT_EQ(get("$PetrolSlider.value"), "1");
}

TEST_F(PetrolTimerTest, AnEmptyTankShowsFifteenMinutes) {
    openWithRefillIn(900, 0, 0.0f);
    EXPECT_EQ(get("$PetrolTimeText.text"), "15:0");
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.0f);
}

// A purchase stops the timer without moving the refill time; the next set-up keeps the full
// tank it bought, and no countdown follows until the next drive.
TEST_F(PetrolTimerTest, ATankFilledAheadOfItsRefillTimeStaysFullAtTheNextSetUp) {
    openWithRefillIn(500, 0, 0.4f);
    runOk("click $PetrolTankButton\nclick $fullTank");
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedInt(keys::diamond), 7);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 500) << "a purchase keeps the refill time";
    openMenu();
    runOk(
        "expect @profile.petrol 1\nexpect $PetrolTimeText.text FULL\n"
        "expect $PetrolSlider.value 1\nstep 10 1\nexpect @profile.petrol 1");
    // The next drive takes its 0.2 from the full tank and starts the countdown.
    runOk("click $PlayButton\nexpect @profile.petrol 0.8\nexpect @profile.Petrolstatus 0");
}

TEST_F(PetrolTimerTest, PetrolIncBringsTheRefillTimeCloserAndStopsTheTimerAtFull) {
    openWithRefillIn(300, 0, 0.6f);
    ASSERT_FLOAT_EQ(storedFloat(keys::petrol), 0.6f);
    engine->store().setFloat(keys::petrol, 0.8f);
    runOk("call DataManager.PetrolInc");
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 120);
    EXPECT_EQ(get("DataManager.finalTimepetrol"), std::to_string(kNow + 120));
    EXPECT_EQ(storedInt(keys::Petrolstatus), 0);
    engine->store().setFloat(keys::petrol, 1.0f);
    runOk("call DataManager.PetrolInc");
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
}

TEST_F(PetrolTimerTest, FreeSpinCountdownGrantsOneSpinWhenItEnds) {
    openMenuWith([](ProfileStore& s) {
        s.setInt(keys::SpinTime, kNow + 14400);
        s.setInt(keys::Spinstatus, 0);
        s.setInt(keys::spin, 0);
    });
    step(1, 1.0f);
    EXPECT_EQ(get("$SpinTimeText.text"), "03:59:59");
    // Hours at a time: the clock jumps, then one frame of a second reads it.
    engine->clock().advance(14399 - 3725 - 1);
    step(1, 1.0f);
    EXPECT_EQ(get("$SpinTimeText.text"), "01:2:5");
    EXPECT_EQ(storedInt(keys::spin), 0);
    engine->clock().advance(3724);
    step(1, 1.0f);
    EXPECT_EQ(get("$SpinTimeText.text"), "WIN");
    EXPECT_EQ(storedInt(keys::spin), 1);
    EXPECT_EQ(storedInt(keys::Spinstatus), 1);
    step(100, 1.0f);
    EXPECT_EQ(storedInt(keys::spin), 1) << "one spin per countdown";
}

}  // namespace
}  // namespace varno::test
