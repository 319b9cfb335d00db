/*
 * Pins the mission ladder and the texts the screen shows for it. The table is checked as a whole
 * for numbering, totals and wording, then through findMission for picked, repeated and
 * out-of-range numbers. The wording test rebuilds each text from kind, type and target, so a row's
 * target and its text have to be changed together. The screen tests compare missionScreenText with
 * the row's own text, apart from eleven numbers that have a wording of their own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "missions/MissionLadder.h"
#include "missions/MissionScreenTexts.h"

namespace varno {
namespace {

using Kind = TrackerKind;

// Builds the expected wording without looking at the row's text. Destroy and distance rows get a
// tail chosen by type, while checkpoint and coin rows ignore the type. For example, Destroy with
// type 2 and target 7 gives "Destroy 7 vehicles during boost".
std::string patternText(Kind kind, int type, int target) {
    const std::string n = std::to_string(target);
    switch (kind) {
        case Kind::Checkpoint:
            return "Pass " + n + " checkpoints";
        case Kind::Coins:
            return "Earn " + n + " coins";
        case Kind::Destroy: {
            static const std::map<int, std::string> tails = {{1, ""},
                                                             {2, " during boost"},
                                                             {3, " with Monster Truck"},
                                                             {4, " with Tank"},
                                                             {5, " with Zombie Killer Bike"},
                                                             {6, " with Jet Plane"}};
            // at() throws for a type that has no tail, so an unknown type fails the test instead
            // of passing as a plain row.
            return "Destroy " + n + " vehicles" + tails.at(type);
        }
        case Kind::Distance: {
            static const std::map<int, std::string> tails = {{1, ""},
                                                             {2, " at the Center of lane"},
                                                             {3, " at the left of lane"},
                                                             {4, " at the right of lane"}};
            return "Cover " + n + " meters distance" + tails.at(type);
        }
    }
    // Reached only when kind holds none of the four values.
    return {};
}

TEST(MissionLadder, RowsAreNumberedInOrderWithPositiveTargets) {
    // Row i must hold mission i + 1. Code that indexes the table directly relies on this, such as
    // the lookup of mission 55 at index 54 below.
    for (std::size_t i = 0; i < kMissionLadder.size(); ++i) {
        EXPECT_EQ(kMissionLadder[i].number, static_cast<int>(i) + 1) << "row " << i;
        EXPECT_GT(kMissionLadder[i].target, 0) << "mission " << i + 1;
    }
}

TEST(MissionLadder, TotalsByKindAndType) {
    std::map<std::pair<Kind, int>, int> counts;
    std::map<Kind, int> kinds;
    for (const MissionRow& row : kMissionLadder) {
        ++counts[{row.kind, row.type}];
        ++kinds[row.kind];
    }
    // The four totals add up to 209, the number of the last mission.
    EXPECT_EQ(kinds[Kind::Checkpoint], 19);
    EXPECT_EQ(kinds[Kind::Coins], 47);
    EXPECT_EQ(kinds[Kind::Destroy], 74);
    EXPECT_EQ(kinds[Kind::Distance], 69);
    // Comparing the whole map also catches a row with a type not listed here. The types of a kind
    // add up to its total above: for Destroy, 29 + 17 + 8 + 10 + 6 + 4 = 74.
    const std::map<std::pair<Kind, int>, int> expected = {
        {{Kind::Checkpoint, 0}, 19}, {{Kind::Coins, 0}, 47},   {{Kind::Destroy, 1}, 29},
        {{Kind::Destroy, 2}, 17},    {{Kind::Destroy, 3}, 8},  {{Kind::Destroy, 4}, 10},
        {{Kind::Destroy, 5}, 6},     {{Kind::Destroy, 6}, 4},  {{Kind::Distance, 1}, 33},
        {{Kind::Distance, 2}, 11},   {{Kind::Distance, 3}, 8}, {{Kind::Distance, 4}, 17}};
    EXPECT_EQ(counts, expected);
}

TEST(MissionLadder, EveryTextFollowsItsPatternExceptMission55) {
    for (const MissionRow& row : kMissionLadder) {
        // This row writes "center" in lower case where the pattern has "Center", so it is checked
        // by its literal text after the loop.
        if (row.number == 55) continue;
        EXPECT_EQ(row.text, patternText(row.kind, row.type, row.target))
            << "mission " << row.number;
    }
    EXPECT_EQ(kMissionLadder[54].text, "Cover 2430 meters distance at the center of lane");
}

// One row written out as literals, so the check depends neither on the table's order nor on
// patternText.
struct SpotRow {
    int number;
    Kind kind;
    int type;
    int target;
    const char* text;
};

TEST(MissionLadder, SpotRows) {
    // Together these rows cover each kind and type found in the ladder, and include its first and
    // last mission.
    const SpotRow cases[] = {
        {1, Kind::Checkpoint, 0, 1, "Pass 1 checkpoints"},
        {2, Kind::Coins, 0, 7, "Earn 7 coins"},
        {3, Kind::Destroy, 1, 3, "Destroy 3 vehicles"},
        {4, Kind::Distance, 1, 1500, "Cover 1500 meters distance"},
        {8, Kind::Distance, 2, 800, "Cover 800 meters distance at the Center of lane"},
        {15, Kind::Destroy, 3, 2, "Destroy 2 vehicles with Monster Truck"},
        {21, Kind::Distance, 4, 800, "Cover 800 meters distance at the right of lane"},
        {23, Kind::Destroy, 2, 7, "Destroy 7 vehicles during boost"},
        {24, Kind::Distance, 3, 900, "Cover 900 meters distance at the left of lane"},
        {47, Kind::Destroy, 4, 8, "Destroy 8 vehicles with Tank"},
        {55, Kind::Distance, 2, 2430, "Cover 2430 meters distance at the center of lane"},
        {58, Kind::Checkpoint, 0, 10, "Pass 10 checkpoints"},
        {88, Kind::Checkpoint, 0, 21, "Pass 21 checkpoints"},
        {109, Kind::Destroy, 5, 9, "Destroy 9 vehicles with Zombie Killer Bike"},
        {153, Kind::Destroy, 6, 10, "Destroy 10 vehicles with Jet Plane"},
        {206, Kind::Distance, 1, 36780, "Cover 36780 meters distance"},
        {209, Kind::Checkpoint, 0, 40, "Pass 40 checkpoints"},
    };
    for (const SpotRow& c : cases) {
        const MissionRow* row = findMission(c.number);
        // Stops the test here, because the checks below read through the pointer.
        ASSERT_NE(row, nullptr) << "mission " << c.number;
        EXPECT_EQ(row->number, c.number);
        EXPECT_EQ(row->kind, c.kind) << "mission " << c.number;
        EXPECT_EQ(row->type, c.type) << "mission " << c.number;
        EXPECT_EQ(row->target, c.target) << "mission " << c.number;
        EXPECT_EQ(row->text, c.text) << "mission " << c.number;
    }
}

TEST(MissionLadder, RepeatedRowsAreSeparateMissions) {
    // The rows of a group agree in everything but the number. A lookup or a merge that went by
    // content would return the wrong mission, such as 54 for 64.
    const std::vector<std::vector<int>> groups = {
        {54, 64}, {78, 189}, {95, 171}, {128, 179}, {134, 185}, {144, 199}, {150, 161, 205}};
    for (const auto& group : groups) {
        const MissionRow* first = findMission(group.front());
        for (int number : group) {
            const MissionRow* row = findMission(number);
            EXPECT_EQ(row->number, number);
            EXPECT_EQ(row->kind, first->kind) << "mission " << number;
            EXPECT_EQ(row->type, first->type) << "mission " << number;
            EXPECT_EQ(row->target, first->target) << "mission " << number;
            EXPECT_EQ(row->text, first->text) << "mission " << number;
        }
    }
}

TEST(MissionLadder, NumbersOutsideTheLadderHaveNoRow) {
    // 0 and 210 are the nearest numbers outside the ladder. The two extremes catch a lookup that
    // computes number - 1 before checking the range, since INT_MIN - 1 overflows.
    for (int number : {0, -1, -209, 210, 211, INT_MIN, INT_MAX})
        EXPECT_EQ(findMission(number), nullptr) << "mission " << number;
    EXPECT_EQ(findMission(209)->number, 209);
}

TEST(MissionScreenTexts, ElevenRowsWordedForTheScreen) {
    // Nine of these differ from their row just in the lower-case "center"; 171 and 189 name the
    // vehicle differently. Mission 171 repeats row 95 and 189 repeats row 78, yet the earlier ones
    // keep the ladder's wording, so the choice must go by number and not by row content.
    const std::map<int, std::string> screen = {
        {32, "Cover 1100 meters distance at the center of lane"},
        {36, "Cover 1440 meters distance at the center of lane"},
        {40, "Cover 1560 meters distance at the center of lane"},
        {114, "Cover 12470 meters distance at the center of lane"},
        {129, "Cover 14500 meters distance at the center of lane"},
        {145, "Cover 14100 meters distance at the center of lane"},
        {162, "Cover 14300 meters distance at the center of lane"},
        {171, "Destroy 16 vehicles with monster"},
        {180, "Cover 14890 meters distance at the center of lane"},
        {189, "Destroy 15 vehicles with tank"},
        {200, "Cover 14990 meters distance at the center of lane"}};
    for (int number = 1; number <= kLadderLength; ++number) {
        auto it = screen.find(number);
        // Numbers missing from the map fall back to the row's text, so a change of wording in any
        // other row shows up here too.
        const std::string_view expected =
            it == screen.end() ? findMission(number)->text : std::string_view(it->second);
        EXPECT_EQ(missionScreenText(number), expected) << "mission " << number;
    }
    // Mission 8 keeps its capital "Center", which shows that the screen wording is no general
    // change to lower case.
    EXPECT_EQ(missionScreenText(8), "Cover 800 meters distance at the Center of lane");
    EXPECT_EQ(missionScreenText(55), "Cover 2430 meters distance at the center of lane");
}

TEST(MissionScreenTexts, EndTextAt210AndNothingOutside) {
    // 210 is the number stored once mission 209 is complete. It has no row in the ladder but does
    // have a text.
    EXPECT_EQ(missionScreenText(210), "Enjoy Unlimited Varno");
    for (int number : {0, -1, 211, INT_MIN, INT_MAX})
        EXPECT_EQ(missionScreenText(number), "") << "mission " << number;
}

}  // namespace
}  // namespace varno
