// Lines the console refuses (exit 2, "line N: REASON") and comparisons that fail (exit 1,
// "line N: expected ..., got ..."); quoting, and the comparisons of expect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConsoleFixture.h"

namespace varno::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The fixture under a second name, so that refusals and comparisons form a suite apart from what
// the commands do.
class ConsoleErrors : public ConsoleTest {};

TEST_F(ConsoleErrors, BadLinesEndTheRunWithExitTwoAndTheirReason) {
    // The second text need only occur in the message, so a row can name the part that matters. Bad
    // usage, unknown names, values of the wrong kind and read-only paths end alike with exit code
    // 2. "nan" is refused as a step time although it can be read as a float, and an operation
    // checks the number of its arguments as well as their kinds. The screenshot row is refused
    // even with a proper file name, as these tests run without a window.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"bogus", "unknown command 'bogus'"},
        {"scene", "usage: scene N"},
        {"scene x", "usage: scene N"},
        {"scene 9", "no scene with build index 9"},
        {"step x", "usage: step"},
        {"step -1", "usage: step"},
        {"step 1 -0.5", "usage: step"},
        {"step 1 nan", "usage: step"},
        {"step 1 2 3", "usage: step"},
        {"until", "usage: until"},
        {"until ConsoleProbe.count == 1 x", "usage: until"},
        {"until ConsoleProbe.count ~ 1", "unknown comparison '~'"},
        {"until ConsoleProbe.title < b", "can only be compared with == or !="},
        {"until NoSuchClass.count == 1", "no behaviour of class 'NoSuchClass'"},
        {"until @time.nothing == 1", "unknown value '@time.nothing'"},
        {"until ConsoleProbe..x == 1", "empty member"},
        {"get", "usage: get PATH"},
        {"get a b", "usage: get PATH"},
        {"set ConsoleProbe.count", "usage: set PATH VALUE"},
        {"set ConsoleProbe.count x", "'x' is not an int"},
        {"set ConsoleProbe.ratio x", "'x' is not a number"},
        {"set ConsoleProbe.flag maybe", "'maybe' is not true or false"},
        {"set ConsoleProbe.offset 1,2", "'1,2' is not a vector x,y,z"},
        {"set ConsoleProbe.target Knob", "cannot be set"},
        {"set @scene.index 3", "cannot be set"},
        {"set $Board.activeInHierarchy false", "cannot be set"},
        {"set @time.scale -1", "is not a number from 0 to 100"},
        {"set $Board.active yes", "'yes' is not true or false"},
        {"call", "usage: call PATH"},
        {"call ConsoleProbe", "names no operation"},
        {"call ConsoleProbe.Nothing", "'ConsoleProbe.Nothing' is not an operation"},
        {"call ConsoleProbe.Add", "Add: expects 1 argument(s), got 0"},
        {"call ConsoleProbe.Add 1 2", "Add: expects 1 argument(s), got 2"},
        {"call ConsoleProbe.Add x", "Add: 'x' is not an int"},
        {"call ConsoleProbe.Place 1 maybe t", "Place: 'maybe' is not true or false"},
        {"call $Nobody.Add 1", "no object named 'Nobody'"},
        {"click", "usage: click CONTROL"},
        {"click $Board", "'$Board' is not a control"},
        {"click $Nobody", "no object named 'Nobody'"},
        {"down $Score", "'$Score' is not a control"},
        {"up", "usage: up CONTROL"},
        {"profile", "usage: profile get KEY"},
        {"profile get", "usage: profile get KEY"},
        {"profile set coins int", "usage: profile get KEY"},
        {"profile set coins text 1", "usage: profile get KEY"},
        {"profile set coins int 1.5", "'1.5' is not an int"},
        {"profile set petrol float x", "'x' is not a number"},
        {"profile clear now", "usage: profile get KEY"},
        {"clock set", "usage: clock set EPOCH"},
        {"clock set x", "usage: clock set EPOCH"},
        {"clock jump 1", "usage: clock set EPOCH"},
        {"seed", "usage: seed N"},
        {"seed x", "usage: seed N"},
        {"ads", "usage: ads"},
        {"ads rewarded maybe", "usage: ads"},
        {"ads banner ready", "usage: ads"},
        {"services signin maybe", "usage: services signin ok|fail"},
        {"services", "usage: services signin ok|fail"},
        {"pause", "usage: pause true|false"},
        {"pause maybe", "usage: pause true|false"},
        {"log now", "usage: log"},
        {"expect", "usage: expect PATH [OP] VALUE"},
        {"expect ConsoleProbe.count", "usage: expect PATH [OP] VALUE"},
        {"expect ConsoleProbe.count == 1 2", "usage: expect PATH [OP] VALUE"},
        {"expect ConsoleProbe.count ~ 1", "unknown comparison '~'"},
        {"expect ConsoleProbe.count > abc", "'abc' is not a number to compare with"},
        {"expect ConsoleProbe.title < a", "can only be compared with == or !="},
        {"expect ConsoleProbe.flag >= true", "can only be compared with == or !="},
        {"expect $Nobody.active true", "no object named 'Nobody'"},
        {"screenshot", "usage: screenshot FILE.png"},
        {"screenshot shot.png", "screenshot needs the windowed game"},
        {"echo \"open", "unterminated quote"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_EQ(run(std::string("scene 0\n") + line + "\necho after"), 2) << line;
        EXPECT_THAT(err.str(), StartsWith("line 2: ")) << line;
        EXPECT_THAT(err.str(), HasSubstr(reason)) << line;
        EXPECT_EQ(out.str(), "") << "nothing runs after the bad line: " << line;
    }
}

TEST_F(ConsoleErrors, ExpectComparesByKind) {
    struct Case {
        const char* line;
        // 0 when the comparison holds and 1 when it does not. A comparison that makes no sense for
        // the kind of value gives 2 and belongs in the test above.
        int exit;
    };
    // Numbers are equal within a small tolerance: 0.20005 passes for 0.2 and 0.2002 does not. Text
    // that is no number is simply unequal under ==, exit 1, while ordering against it is refused.
    // Vectors are ordered by component and each must satisfy the comparison: 1,2.5,-3 < 2,3,-2
    // holds, but against 2,3,-3 it fails because -3 is not below -3. In the same way 64,32 >=
    // 64,33 fails on its second part.
    const std::vector<Case> cases = {
        {"expect ConsoleProbe.count -17", 0},
        {"expect ConsoleProbe.count == -17", 0},
        {"expect ConsoleProbe.count != -16", 0},
        {"expect ConsoleProbe.count < 0", 0},
        {"expect ConsoleProbe.count <= -17", 0},
        {"expect ConsoleProbe.count > -18", 0},
        {"expect ConsoleProbe.count >= -17", 0},
        {"expect ConsoleProbe.count > -17", 1},
        {"expect ConsoleProbe.count == -17.00001", 0},
        {"expect ConsoleProbe.count == abc", 1},
        {"expect ConsoleProbe.ratio 0.20005", 0},
        {"expect ConsoleProbe.ratio 0.2002", 1},
        {"expect ConsoleProbe.ratio < 0.2", 1},
        {"expect ConsoleProbe.ratio <= 0.2", 0},
        {"expect ConsoleProbe.ratio > 0.19", 0},
        {"expect ConsoleProbe.offset 1,2.5,-3", 0},
        {"expect ConsoleProbe.offset 1.00001,2.5,-3", 0},
        {"expect ConsoleProbe.offset != 1,2.5,-3", 1},
        {"expect ConsoleProbe.offset != 1,2.5,-2", 0},
        {"expect ConsoleProbe.offset < 2,3,-2", 0},
        {"expect ConsoleProbe.offset < 2,3,-3", 1},
        {"expect ConsoleProbe.cell 64,32", 0},
        {"expect ConsoleProbe.cell >= 64,33", 1},
        {"expect ConsoleProbe.title \"Tap to start\"", 0},
        {"expect ConsoleProbe.title != Tap", 0},
        {"expect ConsoleProbe.title Tap", 1},
        {"expect ConsoleProbe.flag true", 0},
        {"expect ConsoleProbe.flag != false", 0},
        {"expect ConsoleProbe.flag false", 1},
        {"expect ConsoleProbe.target Knob", 0},
        {"expect ConsoleProbe.pair[1] null", 0},
        {"expect ConsoleProbe.pair[0] != null", 0},
        {"expect ConsoleProbe.laps 4,5,6", 0},
    };
    for (const Case& c : cases) {
        // Each row loads the scene again, so it compares with the probe's starting values. On a
        // mismatch err tells whether the line was refused or only failed.
        EXPECT_EQ(run(std::string("scene 0\n") + c.line), c.exit) << c.line << ": " << err.str();
    }
}

TEST_F(ConsoleErrors, FailedExpectSaysWhatWasExpectedAndWhatWasThere) {
    // The expect is written without an operator, and the message shows the == it stands for. What
    // was printed before the failure is kept.
    EXPECT_EQ(run("scene 0\necho before\nexpect ConsoleProbe.count 5\necho after"), 1);
    EXPECT_EQ(out.str(), "before\n");
    EXPECT_EQ(err.str(), "line 3: expected ConsoleProbe.count == 5, got -17\n");
    // A new run counts its lines from 1 again although the scene is still loaded. The message
    // repeats the operator as written and gives the whole vector, not just the component that
    // failed.
    EXPECT_EQ(run("expect ConsoleProbe.offset < 0,0,0"), 1);
    EXPECT_EQ(err.str(), "line 1: expected ConsoleProbe.offset < 0,0,0, got 1,2.5,-3\n");
    EXPECT_EQ(run("expect ConsoleProbe.pair[1] Bar"), 1);
    EXPECT_EQ(err.str(), "line 1: expected ConsoleProbe.pair[1] == Bar, got null\n");
}

TEST_F(ConsoleErrors, QuotedWordsHoldSpacesAndJoinWithTheirNeighbours) {
    // The quotes keep "Low Balance!" together as one word. An empty pair of quotes still counts as
    // a word, or the last line would lack its VALUE and be refused with the usage.
    ASSERT_EQ(run("scene 0\nset ConsoleProbe.title \"Low Balance!\"\nset $Score.text \"\""), 0)
        << err.str();
    EXPECT_EQ(get("ConsoleProbe.title"), "Low Balance!");
    EXPECT_EQ(get("$Score.text"), "");
    // Quotes do not end a word, they only protect the spaces inside them. So pre, "fix and" and
    // post join into prefix andpost, and set sees one value instead of too many.
    ASSERT_EQ(run("set ConsoleProbe.title pre\"fix and\"post\necho   spaced    out  "), 0);
    EXPECT_EQ(get("ConsoleProbe.title"), "prefix andpost");
    // Outside quotes a run of spaces only separates words, and echo joins them with a single one.
    // Spaces at the end of the line add no empty word.
    ASSERT_EQ(run("echo   spaced    out  "), 0);
    EXPECT_EQ(out.str(), "spaced out\n");
}

TEST_F(ConsoleErrors, AScriptThatRunsToItsEndExitsZero) {
    // A script with no commands is a success like any other, and so is one that holds only a
    // comment.
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(run("# only a comment"), 0);
    // Two steps give the probe two updates, so here the 0 comes from a comparison that was made
    // and held.
    EXPECT_EQ(run("scene 0\nstep 2\nexpect ConsoleProbe.updates 2\n"), 0) << err.str();
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace varno::test
