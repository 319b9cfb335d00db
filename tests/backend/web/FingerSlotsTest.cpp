// Touch identifiers as pointer numbers: each finger keeps its number until it lifts.
#include <gtest/gtest.h>

#include "backend/web/FingerSlots.h"

namespace varno::web {
namespace {

TEST(FingerSlots, EachFingerKeepsItsPointerUntilItLifts) {
    FingerSlots fingers;
    EXPECT_EQ(fingers.pointerOf(40, true), 1);
    EXPECT_EQ(fingers.pointerOf(7, true), 2) << "a second finger while the first holds";
    EXPECT_EQ(fingers.pointerOf(40, false), 1) << "a moving finger keeps its pointer";
    // Releasing 40 frees pointer 1 while finger 7 stays on 2, so the next finger down takes the
    // lowest free number, 1, and not 3.
    fingers.release(40);
    EXPECT_EQ(fingers.pointerOf(7, false), 2) << "the other finger is not renumbered";
    EXPECT_EQ(fingers.pointerOf(99, true), 1) << "a lifted finger's pointer is free again";
}

TEST(FingerSlots, UnknownFingersAndAnEleventhHaveNone) {
    FingerSlots fingers;
    EXPECT_EQ(fingers.pointerOf(5, false), -1) << "a finger never seen going down";
    for (long id = 0; id < FingerSlots::kFingers; ++id)
        EXPECT_EQ(fingers.pointerOf(100 + id, true), 1 + id);
    EXPECT_EQ(fingers.pointerOf(500, true), -1);
    // Finger 500 was refused and holds no slot, so its release must leave the others as they are.
    fingers.release(500);  // nothing to free
    // Identifier 104 was the fifth finger down and holds pointer 5, which 500 then gets.
    fingers.release(104);
    EXPECT_EQ(fingers.pointerOf(500, true), 5);
}

}  // namespace
}  // namespace varno::web
