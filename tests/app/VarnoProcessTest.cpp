// The real varno program run headless on console scripts, from a file and from standard input:
// what it prints and the exit code it ends with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"

namespace varno::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Starts the program at VARNO_EXE through the shell and compares its exit code and its two output
// streams with what the script should give. script puts its text in a file and passes it on to
// varno, which builds the command line and collects an Outcome, whose exit stays -1 if the run did
// not end normally. Runs within one test share a profile and a settings file, so a later run sees
// what an earlier one saved. The codes expected are 0 for success, 1 for a failed expectation, 2
// for input that cannot be run, 3 for a profile in use and 4 for progress that was not saved.
struct Outcome {
    int exit = -1;
    std::string out, err;
};

// GoogleTest builds a new fixture for each test, so dir_ starts fresh and no profile passes from
// one test to another.
class VarnoProcess : public ::testing::Test {
protected:
    // Runs `varno --headless` with a profile and settings of its own and the given arguments;
    // stdinText is what it reads on standard input.
    Outcome varno(const std::string& args, const std::string& stdinText = "") {
        // Standard input always comes from a file, an empty one by default, so a run meets the end
        // of its input instead of waiting on a terminal.
        writeBytes(dir_.file("stdin.txt"), stdinText);
        // The paths stand in single quotes for the shell, so none may contain one. args goes in as
        // it is, and callers quote the paths they put in it.
        const std::string command = std::string("'") + VARNO_EXE + "' --headless --profile '" +
                                    dir_.file("profile.db") + "' --settings '" +
                                    dir_.file("settings.json") + "' " + args + " < '" +
                                    dir_.file("stdin.txt") + "' > '" + dir_.file("out.txt") +
                                    "' 2> '" + dir_.file("err.txt") + "'";
        // std::system returns a wait status, not the exit code, so WEXITSTATUS may be read only
        // once WIFEXITED holds.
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
    // Compared whole: the commands that succeed without printing must leave nothing on standard
    // output.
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
    // The until case gives up after its 5 frames with the frame count at 5, well short of 99. An
    // empty script is a success.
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
        // Any text contains the empty string, so the cases that exit 0 leave standard error
        // unchecked here.
        EXPECT_THAT(o.err, HasSubstr(c.err)) << c.text;
    }
}

TEST_F(VarnoProcess, MissingScriptFileExitsTwo) {
    const Outcome o = varno("--script '" + dir_.file("no-such-script.txt") + "'");
    EXPECT_EQ(o.exit, 2);
    EXPECT_THAT(o.err, HasSubstr("cannot open script"));
}

TEST_F(VarnoProcess, ProfileWritesOutliveTheProcess) {
    // Each script call is a process of its own, so the second can only find 77 in the profile
    // file. It must not begin with "profile clear" as the others do.
    ASSERT_EQ(
        script("profile clear\nprofile set coins int 77\nprofile set petrol float 0.2\n").exit, 0);
    const Outcome o = script("expect @profile.coins 77\nprofile get petrol\n");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "0.2\n");
}

TEST_F(VarnoProcess, FrameLimitEndsTheScript) {
    // The limit of 3 falls inside "step 10", so the echo is never reached, and being cut short
    // this way still counts as success.
    const Outcome o = script("profile clear\nscene 0\nstep 10\necho not reached\n", "--frames 3");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(VarnoProcess, ScriptsThatCannotBeRunAsTextExitTwoSayingWhy) {
    const struct {
        std::string args;
        std::string said;
    } cases[] = {
        {"--script '" + dir_.path() + "'",
         "varno: the script '" + dir_.path() + "' is a directory\n"},
        {"--script /dev/zero", "line 1: longer than 1 MB\n"},
    };
    // /dev/zero gives neither a line end nor an end of file, so only the length limit can stop the
    // read.
    for (const auto& c : cases) {
        const Outcome o = varno(c.args);
        EXPECT_EQ(o.exit, 2) << c.args;
        EXPECT_THAT(o.err, HasSubstr(c.said)) << c.args;
    }
}

TEST_F(VarnoProcess, ALineLongerThanAMegabyteEndsTheScriptAtThatLine) {
    // 1048576 characters. Dropping 5 of them makes room for "echo ", so the first script's line is
    // exactly at the limit and passes. With the whole string after "echo " it is 5 over.
    const std::string line(1024 * 1024, 'x');
    const Outcome atTheLimit = varno("--script -", "echo " + line.substr(5) + "\necho after\n");
    EXPECT_EQ(atTheLimit.exit, 0) << atTheLimit.err;
    EXPECT_THAT(atTheLimit.out, HasSubstr("after"));
    const Outcome over = varno("--script -", "echo before\necho " + line + "\necho after\n");
    EXPECT_EQ(over.exit, 2);
    EXPECT_EQ(over.err, "line 2: longer than 1 MB\n");
    // The line before the long one has already run and printed, while the one after it never does.
    EXPECT_EQ(over.out, "before\n");
}

TEST_F(VarnoProcess, AProfileInUseIsRefusedInOneLineWithExitThreeAndItsOwnerLosesNothing) {
    const std::string path = dir_.file("profile.db");
    // The test process itself holds the profile open here, as a running copy of the game would, so
    // the script below meets a file already taken.
    ProfileOpening owner = openProfile(path);
    ASSERT_TRUE(owner.store);
    owner.store->setInt("coins", 1495);
    const Outcome o = script("profile set coins int 1270\n");
    EXPECT_EQ(o.exit, 3);
    EXPECT_EQ(o.err,
              "varno: the profile " + path + " is in use by another running copy of the game\n");
    EXPECT_EQ(o.out, "");
    owner.store->setInt("coins", owner.store->getInt("coins") + 5);
    // Lets go of the profile. While the owner holds it, the next script would be refused with exit
    // 3 as well. That script then finds 1495 + 5 = 1500 and no trace of the refused 1270.
    owner.store.reset();
    EXPECT_EQ(script("expect @profile.coins 1500\n").exit, 0) << "the owner lost coins";
}

TEST_F(VarnoProcess, AProfilePathThatIsNotAFileIsRefusedWithExitTwo) {
    std::filesystem::create_directory(dir_.file("profile.db"));
    const Outcome o = script("echo not reached\n");
    EXPECT_EQ(o.exit, 2);
    EXPECT_EQ(o.err, "varno: the profile " + dir_.file("profile.db") + " is a directory\n");
    EXPECT_EQ(o.out, "");
}

TEST_F(VarnoProcess, ProgressThatCannotBeSavedByTheExitIsSaidAndTheExitCodeTellsIt) {
    OutsideReader locker(dir_.file("profile.db"));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the open transaction keeps it until
    // the ROLLBACK below, so the run cannot write its change.
    locker.exec("CREATE TABLE hold(x); BEGIN IMMEDIATE; INSERT INTO hold VALUES(1);");
    const Outcome o = script("profile set coins int 5\nexpect @profile.coins 5\n");
    // 4 and not 1: the expectation in the script passed, so the run sees its own new value even
    // though the file never received it.
    EXPECT_EQ(o.exit, 4) << o.err;
    EXPECT_THAT(o.err, HasSubstr("progress of this run is lost: 1 changes could not be saved"));
    locker.exec("ROLLBACK");
    EXPECT_EQ(script("profile set coins int 6\n").exit, 0) << "a free file saves at once";
}

// With nothing to do the program says so at once instead of running unseen for ever.
TEST_F(VarnoProcess, HeadlessAloneExitsTwoAtOnce) {
    const Outcome o = varno("", "");
    EXPECT_EQ(o.exit, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "varno: --headless has nothing to do: give it --script FILE, --frames N or "
              "--autopilot\n");
}

TEST_F(VarnoProcess, UnknownSettingsKeysAreWarnedAboutAndThePlayGoesOn) {
    // The misspelt key must be named in the warning, and the well spelt audio key beside it must
    // not be.
    writeBytes(dir_.file("settings.json"),
               R"({"window": {"fulscreen": true}, "audio": {"volume": 0.5}})");
    const Outcome o = varno("--frames 2");
    EXPECT_EQ(o.exit, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("does not know, ignored: window.fulscreen"));
    EXPECT_THAT(o.err, Not(HasSubstr("audio")));
}

// No display: the hint names a command that starts this same program from where the user is.
TEST_F(VarnoProcess, NoDisplayHintNamesACommandThatWorksFromHere) {
    const std::string exe = VARNO_EXE;
    // Everything before the last slash. The command below changes into this folder, so "./varno"
    // starts the same program.
    const std::string folder = exe.substr(0, exe.rfind('/'));
    struct Case {
        std::string path;
        std::string command;
    };
    // With the folder missing from PATH the hint needs "./". With the folder on it, the bare name
    // is enough.
    const std::vector<Case> cases = {
        {"/usr/bin:/bin", "`./varno --headless --autopilot --frames 3600`"},
        {folder + ":/usr/bin:/bin", "`varno --headless --autopilot --frames 3600`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The display variables are removed so that the window cannot open, and PATH is set for
        // this command alone.
        const std::string command = "cd '" + folder +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "PATH='" +
                                    c.path + "' ./varno --frames 1 --profile '" +
                                    dir_.file("p.db") + "' 2> '" + dir_.file("err.txt") + "'";
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) GTEST_SKIP() << "a display is here";
        // 1 when the window cannot open, 2 from a build that has none: both name the command.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
        EXPECT_THAT(readBytes(dir_.file("err.txt")), HasSubstr(c.command));
    }
}

}  // namespace
}  // namespace varno::test
