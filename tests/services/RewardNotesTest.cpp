/*
 * Checks the text that tells the player what a rewarded video pays, first for each index directly
 * and then through the running game, where the index comes from the ads manager.
 */
#include "services/RewardNotes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/GameFixture.h"

namespace varno {
namespace {

TEST(RewardNotes, EachRewardIndexSaysWhatItPays) {
    struct Case {
        int index;
        const char* note;
    };
    // Indices 1 to 5 have a note. The neighbours 0 and 6 and the extremes of int must give an
    // empty text instead of reading outside the range.
    const Case cases[] = {
        {1, "a turbo boost for this drive"},
        {2, "your drive goes on, 8 s more"},
        {3, "this mission skipped, with its XP"},
        {4, "petrol for one more drive"},
        {5, "300 coins"},
        {0, ""},
        {6, ""},
        {-1, ""},
        {INT_MIN, ""},
        {INT_MAX, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewardNote(c.index), c.note) << "index " << c.index;
}

class RewardNotesDriveTest : public test::GameFixture {};

// The screen reads the index the requester handed over: the continue offer's video pays the
// continue.
TEST_F(RewardNotesDriveTest, TheContinueVideoIsAnnouncedAsTheContinue) {
    run("profile clear\nscene 1\nstep 2\nclick $TaptoStart\n"
        "until CarMovement.startRun == false 20000\nclick $video_continue");
    // The script and the visible video are checked first, as an index read without them would
    // prove nothing about the offer.
    ASSERT_EQ(lastResult, 0) << err.str();
    ASSERT_EQ(get("@ads.showing"), "rewarded");
    EXPECT_EQ(rewardNote(std::stoi(get("AdsManager.ADIndex"))), "your drive goes on, 8 s more");
}

}  // namespace
}  // namespace varno
