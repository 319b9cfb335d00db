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

TEST_F(PetrolTimerTest, SetUpDerivesTheLevelFromTheRemainingRefillTime) {
    struct Case {
        int remaining;
        float level;
    } const cases[] = {
        {1, 0.8f},   {179, 0.8f},  {180, 0.6f},   {359, 0.6f},    {360, 0.4f},
        {539, 0.4f}, {540, 0.2f},  {719, 0.2f},   {720, 0.0f},    {5000, 0.0f},
        {0, 0.8f},   {-179, 0.8f}, {-180, 0.33f}, {-5000, 0.33f},
    };
    for (const Case& c : cases) {
        // A stopped timer keeps what the set-up computed.
        openWithRefillIn(c.remaining, 1, 0.33f);
        EXPECT_FLOAT_EQ(storedFloat(keys::petrol), c.level) << c.remaining << " s remaining";
        EXPECT_FLOAT_EQ(std::stof(get("$PetrolSlider.value")), c.level) << c.remaining;
    }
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

TEST_F(PetrolTimerTest, ATankFilledAheadOfItsRefillTimeIsRecomputedAtTheNextSetUp) {
    openWithRefillIn(500, 0, 0.4f);
    click("PetrolTankButton");
    click("fullTank");
    EXPECT_EQ(storedFloat(keys::petrol), 1.0f);
    EXPECT_EQ(storedInt(keys::diamond), 7);
    EXPECT_EQ(get("$PetrolTimeText.text"), "FULL");
    EXPECT_EQ(storedInt(keys::Petrolstatus), 1);
    EXPECT_EQ(storedInt(keys::PetrolTime), kNow + 500) << "a purchase keeps the refill time";
    openMenu();
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f);
    step(10, 1.0f);
    EXPECT_FLOAT_EQ(storedFloat(keys::petrol), 0.4f) << "no countdown until the next drive";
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
