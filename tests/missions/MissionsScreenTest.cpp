/*
 * Checks what the missions screen shows and stores when the menu scene is loaded with a given
 * profile. A test seeds the stored keys, loads the scene, steps it, then reads widget text by path
 * and the profile by key. The store is the shared state: a set NewMission flag makes the screen
 * add 3500 XP, perhaps raise the level or add a diamond, and put the flag back to 0. The profile
 * outlives a scene load, so tests that loop over several visits clear it before each one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>

#include "missions/MissionScript.h"
#include "profile/ProfileKeys.h"
#include "scenes/menu/MissionsScreen.h"
#include "support/GameFixture.h"

namespace varno {
namespace {

// The missions screen alone in a menu scene of its own.
class MissionsScreenTest : public test::GameFixture {
protected:
    // The popup builder takes the result of the missions screen builder, so the screen is built
    // first. Registering under kMenuScene is what makes the load in visit() build this pair.
    MissionsScreenTest() {
        engine->registerScene(kMenuScene,
                              [](Engine& e) { buildLevelUpPopup(e, buildMissionsScreen(e)); });
    }

    // The stored values a visit starts from; a missing value leaves the key absent.
    struct Stored {
        // Absent is not the same case as 0: it stands for a profile where the key was never
        // written, as on a first visit.
        std::optional<int> missionCount, newMission, level, currentXp;
        int diamond = 10;
    };

    // Only writes the values that are given and leaves other keys alone, so a second visit in one
    // test would inherit the first one's level and XP unless the profile is cleared in between.
    // The values must be in the store before the load, since the screen works from them.
    void visit(const Stored& s) {
        ProfileStore& store = engine->store();
        store.setInt(keys::diamond, s.diamond);
        if (s.missionCount) store.setInt(keys::MissionCount, *s.missionCount);
        if (s.newMission) store.setInt(keys::NewMission, *s.newMission);
        if (s.level) store.setInt(keys::Level, *s.level);
        if (s.currentXp) store.setInt(keys::CurrentXp, *s.currentXp);
        load(kMenuScene);
        step();
    }

    int stored(std::string_view key) { return engine->store().getInt(key); }
    MissionScript& screen() { return find<MissionScript>(); }

    // Counts the list images that carry the tick sprite. The count equals the level until the
    // level passes the length of the list, where it stays at the list's size.
    int ticks() {
        int n = 0;
        for (Image* image : screen().tickImage)
            n += image->sprite == screen().tick ? 1 : 0;
        return n;
    }
    std::string popupSprite() { return get("$LevelUpGift.sprite"); }
};

struct VisitCase {
    const char* name;
    int missionCount;
    // Empty means the key is absent before the visit.
    std::optional<int> newMission, level, currentXp;
    // What the player sees and what is stored afterwards.
    std::string levelText, xpText, missionText;
    bool marker;
    std::string state;
    int diamond, storedLevel, storedXp, ticks;
    bool popup;
};

// The flag adds 3500 XP, and a level ends when XP reaches (level + 1) * 3500; the level then rises
// by one and XP restarts at 0. After mission 10: level 3 with 10500 becomes 14000, which is 4 *
// 3500, so the screen shows level 4 and 0/17500. After mission 2: level 1 with 0 becomes 3500 of
// 7000, so no level is gained and no popup appears.
TEST_F(MissionsScreenTest, VisitsAfterMissions) {
    const VisitCase cases[] = {
        {"first visit",
         1,
         {},
         {},
         {},
         "0",
         "0/3500",
         "Pass 1 checkpoints",
         false,
         "showmissionnormal",
         10,
         0,
         0,
         0,
         false},
        {"after mission 1",
         2,
         1,
         {},
         {},
         "1",
         "0/7000",
         "Earn 7 coins",
         false,
         "showmission",
         10,
         1,
         0,
         1,
         true},
        {"after mission 2", 3, 1, 1, 0, "1", "3500/7000", "Destroy 3 vehicles", false,
         "showmission", 10, 1, 3500, 1, false},
        {"at mission 5", 5, 0, 2, 3500, "2", "3500/10500", "Pass 2 checkpoints", true,
         "showmissionnormal", 10, 2, 3500, 2, false},
        {"after mission 5", 6, 1, 2, 3500, "2", "7000/10500", "Earn 10 coins", false, "showmission",
         11, 2, 7000, 2, false},
        {"after mission 10", 11, 1, 3, 10500, "4", "0/17500", "Destroy 10 vehicles", false,
         "showmission", 11, 4, 0, 4, true},
        {"after mission 190", 191, 1, 18, 63000, "19", "0/70000", "Pass 34 checkpoints", false,
         "showmission", 11, 19, 0, 19, true},
        {"end of the ladder", 210, 0, 19, 0, "19", "0/70000", "Enjoy Unlimited Varno", true,
         "showmissionnormal", 10, 19, 0, 19, false},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        run("profile clear");
        visit({c.missionCount, c.newMission, c.level, c.currentXp});
        EXPECT_EQ(get("MissionScript.Level.text"), c.levelText);
        EXPECT_EQ(get("MissionScript.xp.text"), c.xpText);
        EXPECT_EQ(get("MissionScript.missionTExt.text"), c.missionText);
        // The marker is on when the current number is a multiple of five, here 5 and 210.
        EXPECT_EQ(get("MissionScript.special.active"), c.marker ? "true" : "false");
        // The showmission state goes with a visit that found the flag set; without it the state is
        // showmissionnormal.
        EXPECT_EQ(get("MissionScript.GoalAnim.state"), c.state);
        // The flag is used up by the visit; if it stayed at 1, the next refresh would pay the same
        // mission again.
        EXPECT_EQ(stored(keys::NewMission), 0);
        EXPECT_EQ(stored(keys::diamond), c.diamond);
        EXPECT_EQ(stored(keys::Level), c.storedLevel);
        EXPECT_EQ(stored(keys::CurrentXp), c.storedXp);
        EXPECT_EQ(ticks(), c.ticks);
        EXPECT_EQ(get("MissionScript.levelUp.active"), c.popup ? "true" : "false");
        EXPECT_FLOAT_EQ(screen().levelSlider->value(), static_cast<float>(c.storedXp));
        // The slider's top is the threshold of the level reached, not of the level before the
        // visit: level 4 gives 5 * 3500 = 17500.
        EXPECT_FLOAT_EQ(screen().levelSlider->maxValue(), (c.storedLevel + 1) * 3500.0f);
    }
}

// From level 0 the visit reaches level 1. The screen's gift image then uses index level - 1 and
// the popup uses index level, so the two show neighbouring entries of the same list.
TEST_F(MissionsScreenTest, LevelUpShowsTheGiftsAndTicksTheList) {
    visit({.missionCount = 2, .newMission = 1});
    EXPECT_EQ(get("MissionScript.giftImage.sprite"), screen().levelgift[0].name);
    EXPECT_EQ(popupSprite(), screen().levelgift[1].name);
    EXPECT_EQ(screen().tickImage[0]->sprite, screen().tick);
    EXPECT_NE(screen().tickImage[1]->sprite, screen().tick);
    run("click $levelUpButton");
    EXPECT_EQ(get("MissionScript.levelUp.active"), "false");
}

// The popup says what happened and what it brought, over a shade that goes with it.
TEST_F(MissionsScreenTest, LevelUpPopupSaysTheLevelAndItsReward) {
    struct Case {
        int level, xp;
        const char* levelText;
        const char* reward;
    };
    // Each XP is level * 3500, one mission short of the threshold: 8 * 3500 = 28000, and 3500 more
    // makes 31500 = 9 * 3500. The rows take both sides of the vehicle levels 9 and 14, the last
    // vehicle at 19, and a level past it, where there is no next vehicle to name.
    const Case cases[] = {
        {0, 0, "LEVEL 1", "Gift unlocked! The TANK comes at level 9"},
        {8, 28000, "LEVEL 9", "New power vehicle: TANK"},
        {12, 42000, "LEVEL 13", "Gift unlocked! The BIKE comes at level 14"},
        {13, 45500, "LEVEL 14", "New power vehicle: BIKE"},
        {18, 63000, "LEVEL 19", "New power vehicle: JET"},
        {25, 87500, "LEVEL 26", "Gift unlocked!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        run("profile clear");
        visit({.missionCount = 300, .newMission = 1, .level = c.level, .currentXp = c.xp});
        EXPECT_EQ(get("$LevelUpTitle.text"), "LEVEL UP!");
        EXPECT_EQ(get("$LevelUpLevel.text"), c.levelText);
        EXPECT_EQ(get("$LevelUpReward.text"), c.reward);
        EXPECT_EQ(get("$levelUpButtonText.text"), "GREAT!");
        EXPECT_EQ(get("$LevelUpShade.active"), "true");
        run("click $levelUpButton");
        EXPECT_EQ(get("$LevelUpShade.active"), "false");
        EXPECT_EQ(stored(keys::Level), c.level + 1);
    }
}

// 3500 XP is half of the 7000 that level 1 needs, so the flag is paid without a level up.
TEST_F(MissionsScreenTest, NoLevelUpLeavesThePopupAndItsShadeHidden) {
    visit({.missionCount = 3, .newMission = 1, .level = 1, .currentXp = 0});
    EXPECT_EQ(get("MissionScript.levelUp.active"), "false");
    EXPECT_EQ(get("$LevelUpShade.active"), "false");
}

// Level 19 is the highest the ladder reaches: its gifts and ticks exist.
TEST_F(MissionsScreenTest, ListCoversEveryLevelTheLadderReaches) {
    visit({.missionCount = 191, .newMission = 1, .level = 18, .currentXp = 63000});
    MissionScript& s = screen();
    // Level 19 ticks 19 rows, but the popup reads levelgift[19], so the gift list needs one entry
    // more than the ticks.
    EXPECT_GE(s.tickImage.size(), 19u);
    EXPECT_GE(s.levelgift.size(), 20u);
    EXPECT_EQ(get("MissionScript.giftImage.sprite"), s.levelgift[18].name);
    EXPECT_EQ(popupSprite(), s.levelgift[19].name);
}

// The skip can raise the number without bound, and the level with it.
TEST_F(MissionsScreenTest, LevelsBeyondTheListDoNotFail) {
    // Each row is one mission short of its threshold, as 19 * 3500 = 66500. In the last row the XP
    // sum is exactly INT_MAX and still fits, while the threshold INT_MAX * 3500 is far beyond int;
    // the level must rise all the same.
    const std::map<int, int> xpBefore = {
        {19, 66500}, {20, 70000}, {500, 1750000}, {INT_MAX - 1, INT_MAX - 3500}};
    for (const auto& [level, xp] : xpBefore) {
        SCOPED_TRACE(level);
        run("profile clear");
        visit({.missionCount = 400, .newMission = 1, .level = level, .currentXp = xp});
        EXPECT_EQ(stored(keys::Level), level + 1);
        EXPECT_EQ(stored(keys::CurrentXp), 0);
        // The level is above the list's length here, so every row is ticked and the count stops
        // there.
        EXPECT_EQ(ticks(), static_cast<int>(screen().tickImage.size()));
        EXPECT_EQ(get("MissionScript.missionTExt.text"), "Enjoy Unlimited Varno");
        EXPECT_EQ(get("MissionScript.levelUp.active"), "true");
    }
}

// Zero and negative numbers have no mission, and numbers past the ladder share its closing text.
// The two int limits are included because a step of one beyond them would overflow.
TEST_F(MissionsScreenTest, NumbersOutsideTheListShowASensibleText) {
    const std::map<int, std::string> cases = {{0, "No mission"},
                                              {-5, "No mission"},
                                              {INT_MIN, "No mission"},
                                              {211, "Enjoy Unlimited Varno"},
                                              {215, "Enjoy Unlimited Varno"},
                                              {INT_MAX, "Enjoy Unlimited Varno"}};
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        run("profile clear");
        visit({.missionCount = number, .newMission = 1});
        EXPECT_EQ(get("MissionScript.missionTExt.text"), text);
        // The check for a positive number matters: 0 % 5 and -5 % 5 are both 0 in C++, yet neither
        // shows the marker.
        EXPECT_EQ(get("MissionScript.special.active"),
                  number > 0 && number % 5 == 0 ? "true" : "false");
        EXPECT_EQ(stored(keys::CurrentXp), 0);  // 3500 reached the first threshold
        EXPECT_EQ(stored(keys::Level), 1);
    }
}

// The mission just left is number - 1, so 6, 11 and 211 pay one diamond on top of the starting 10,
// and 5 itself does not. Number 1 would leave mission 0 and -4 would leave -5; both are multiples
// of five but pay nothing. Level 5 with 0 XP needs 21000, which keeps level ups out of this test.
TEST_F(MissionsScreenTest, DiamondOnlyForLeavingAFifthMission) {
    const std::map<int, int> diamonds = {{1, 10},  {2, 10},   {5, 10}, {6, 11}, {11, 11},
                                         {12, 10}, {211, 11}, {0, 10}, {-4, 10}};
    for (const auto& [number, diamond] : diamonds) {
        SCOPED_TRACE(number);
        run("profile clear");
        visit({.missionCount = number, .newMission = 1, .level = 5, .currentXp = 0});
        EXPECT_EQ(stored(keys::diamond), diamond);
    }
}

TEST_F(MissionsScreenTest, RefreshWithoutNewMissionChangesNothingStored) {
    visit({.missionCount = 7, .newMission = 0, .level = 2, .currentXp = 3500});
    // The key list is kept as well as the values, because values[k] yields 0 for a key it has not
    // seen; a key newly written as 0 would pass the value check and is caught only by comparing
    // the lists.
    const auto before = engine->store().keys();
    std::map<std::string, int> values;
    for (const auto& k : before)
        values[k] = stored(k);
    run("call MissionScript.SetALL");
    for (const auto& k : engine->store().keys())
        EXPECT_EQ(stored(k), values[k]) << k;
    EXPECT_EQ(engine->store().keys(), before);
}

// The menu's skip reward stores the next number and the flag, then refreshes the screen.
TEST_F(MissionsScreenTest, SkipRefreshEarnsWhatACompletedMissionEarns) {
    visit({.missionCount = 1});
    // The number and the flag must both be stored before SetALL runs, since the refresh reads
    // them. The scene is not loaded again, so this covers a level up on a screen that is already
    // open.
    run("profile set MissionCount int 2\nprofile set NewMission int 1\ncall MissionScript.SetALL");
    EXPECT_EQ(get("MissionScript.missionTExt.text"), "Earn 7 coins");
    EXPECT_EQ(get("MissionScript.Level.text"), "1");
    EXPECT_EQ(get("MissionScript.levelUp.active"), "true");
    EXPECT_EQ(stored(keys::NewMission), 0);
}

// 723 / 8 is 90.375, and the expected row height is the whole 90, with the row as wide as the
// screen.
TEST_F(MissionsScreenTest, GridRowsAreAnEighthOfTheScreen) {
    engine->screen() = Screen{1000, 723};
    visit({.missionCount = 1});
    EXPECT_EQ(get("MissionScript.grid.cellSize"), "1000,90");
}

// Both levelObj entries switch together, through one button that opens them and another that
// closes them.
TEST_F(MissionsScreenTest, LevelPanelOpensAndCloses) {
    visit({.missionCount = 1});
    const MissionScript& s = screen();
    EXPECT_FALSE(s.levelObj[0]->activeSelf());
    run("click $PlayerLevel");
    EXPECT_TRUE(s.levelObj[0]->activeSelf());
    EXPECT_TRUE(s.levelObj[1]->activeSelf());
    run("click $BackButton2");
    EXPECT_FALSE(s.levelObj[0]->activeSelf());
    EXPECT_FALSE(s.levelObj[1]->activeSelf());
}

TEST_F(MissionsScreenTest, ScreenIsFoundByItsObjectName) {
    visit({.missionCount = 1});
    // The lookup is by exact name, so the odd capitals are part of what the test holds fixed.
    GameObject* manager = engine->find("MIssionManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->getComponent<MissionScript>(), nullptr);
}

}  // namespace
}  // namespace varno
