// The real varno program run headless on console scripts, from a file and from standard input:
// what it prints and the exit code it ends with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ProfileTestFiles.h"

namespace varno::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
    int exit = -1;
    std::string out, err;
};

class VarnoProcess : public ::testing::Test {
protected:
    // Runs `varno --headless` with a profile and settings of its own and the given arguments;
    // stdinText is what it reads on standard input.
    Outcome varno(const std::string& args, const std::string& stdinText = "") {
        writeBytes(dir_.file("stdin.txt"), stdinText);
        const std::string command = std::string("'") + VARNO_EXE + "' --headless --profile '" +
                                    dir_.file("profile.db") + "' --settings '" +
                                    dir_.file("settings.json") + "' " + args + " < '" +
                                    dir_.file("stdin.txt") + "' > '" + dir_.file("out.txt") +
                                    "' 2> '" + dir_.file("err.txt") + "'";
        const int status = std::system(command.c_str());
        Outcome o;
        o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = readBytes(dir_.file("out.txt"));
        o.err = readBytes(dir_.file("err.txt"));
        return o;
    }
    // Runs a script file.
    Outcome script(const std::string& text, const std::string& more = "") {
        writeBytes(dir_.file("script.txt"), text);
        return varno("--script '" + dir_.file("script.txt") + "' " + more);
    }

    TempDir dir_;
};

TEST_F(VarnoProcess, ScriptThatRunsToItsEndExitsZero) {
    const Outcome o = script(
        "profile clear\n"
        "# the menu scene, a few frames, the profile\n"
        "echo hello \"two words\"\n"
        "expect @scene.index -1\n"
        "scene 0\n"
        "expect @scene.index 0\n"
        "step 3\n"
        "expect @time.frame 3\n"
        "profile set coins int 5\n"
        "profile get coins\n");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "hello two words\n5\n");
    EXPECT_THAT(o.err, Not(HasSubstr("line ")));
}

TEST_F(VarnoProcess, FailedExpectationExitsOneWithWhatWasExpected) {
    const Outcome o = script("profile clear\nexpect @scene.index 5\necho not reached\n");
    EXPECT_EQ(o.exit, 1);
    EXPECT_THAT(o.err, HasSubstr("line 2: expected @scene.index == 5, got -1\n"));
    EXPECT_EQ(o.out, "");
}

TEST_F(VarnoProcess, BadLineExitsTwoWithItsReason) {
    const Outcome o = script("profile clear\n\nfly away\necho not reached\n");
    EXPECT_EQ(o.exit, 2);
    EXPECT_THAT(o.err, HasSubstr("line 3: unknown command 'fly'\n"));
    EXPECT_EQ(o.out, "");
}

TEST_F(VarnoProcess, ScriptFromStandardInputGivesTheSameExitCodes) {
    struct Case {
        const char* text;
        int exit;
        const char* err;
    };
    const std::vector<Case> cases = {
        {"profile clear\necho from stdin\nscene 0\nstep\n", 0, ""},
        {"profile clear\nuntil @time.frame >= 99 5\n", 1,
         "line 2: expected @time.frame >= 99 within 5 frames, got 5\n"},
        {"profile clear\nscene 42\n", 2, "line 2: no scene with build index 42\n"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const Outcome o = varno("--script -", c.text);
        EXPECT_EQ(o.exit, c.exit) << c.text << o.err;
        EXPECT_THAT(o.err, HasSubstr(c.err)) << c.text;
    }
}

TEST_F(VarnoProcess, MissingScriptFileExitsTwo) {
    const Outcome o = varno("--script '" + dir_.file("no-such-script.txt") + "'");
    EXPECT_EQ(o.exit, 2);
    EXPECT_THAT(o.err, HasSubstr("cannot open script"));
}

TEST_F(VarnoProcess, ProfileWritesOutliveTheProcess) {
    ASSERT_EQ(
        script("profile clear\nprofile set coins int 77\nprofile set petrol float 0.2\n").exit, 0);
    const Outcome o = script("expect @profile.coins 77\nprofile get petrol\n");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "0.2\n");
}

TEST_F(VarnoProcess, FrameLimitEndsTheScript) {
    const Outcome o = script("profile clear\nscene 0\nstep 10\necho not reached\n", "--frames 3");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "");
}

}  // namespace
}  // namespace varno::test
