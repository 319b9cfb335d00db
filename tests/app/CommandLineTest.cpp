/*
 * Checks how command line arguments become a run, an early exit or a refusal. Each test hands
 * plain strings to parse(), which builds the argc and argv that parseCommandLine() takes, and then
 * reads the ParseResult: run tells whether to go on, commandLine holds the options, and exitCode,
 * out and err describe an early exit. Judging is split in two: the parser rejects an argument that
 * is bad by itself, and refusalOf() afterwards rejects combinations that leave nothing sensible to
 * run. Most of the checks are tables of cases, so a new rule usually means a new row. The fixture
 * keeps VARNO_PROFILE out of the way, because the parser falls back on it for the profile path.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/EnvironmentVariable.h"

namespace varno {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Shared by the help test and the refusal tests, so a change to the first words of the usage text
// is made here once.
constexpr const char* kUsageStart = "Usage: varno [--headless] [--script FILE|-]";

// Takes the arguments by value because it adds the program name in front and hands out writable
// pointers into the strings. parse({"--seed", "7"}) calls the parser with argc 3.
ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "varno");
    std::vector<char*> argv;
    // The loop must go by reference and come after the insert: argv points into the strings of
    // args itself, and a copy or a later reallocation would leave those pointers dangling.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // The null ends argv as it does for main(), and it is not counted in argc, which comes from
    // args and not from argv.
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(args.size()), argv.data());
}

// Every case starts without VARNO_PROFILE, whatever the shell that runs the tests has set.
class CommandLineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this is in place before the body runs. A
    // test that wants the variable set declares its own EnvironmentVariable in the body, which is
    // destroyed before this one.
    EnvironmentVariable noProfile_{"VARNO_PROFILE", nullptr};
};

// Comparing with CommandLine{} only shows that the parser changed nothing. The two literals after
// it pin the defaults themselves, which that comparison would let slip. A frames value of -1
// stands for "not given", so that --frames 0 can be told from it.
TEST_F(CommandLineTest, NoArgumentsRunsWithDefaults) {
    const ParseResult result = parse({});
    ASSERT_TRUE(result.run) << result.err;
    EXPECT_EQ(result.commandLine, CommandLine{});
    EXPECT_EQ(result.commandLine.seed, 1u);
    EXPECT_EQ(result.commandLine.frames, -1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

// With argc 0 the parser may not touch argv at all, not even to skip the program name.
TEST_F(CommandLineTest, NoProgramNameIsAccepted) {
    EXPECT_TRUE(parseCommandLine(0, nullptr).run);
}

TEST_F(CommandLineTest, GoodArgumentsAreTaken) {
    struct Case {
        std::vector<std::string> args;
        // Applied to a default CommandLine, so a row states only the fields its arguments change.
        // The whole struct is then compared, which also catches an option that writes to a field
        // not its own.
        std::function<void(CommandLine&)> expect;
    };
    // The rows sit on the edges of what is accepted. Numbers are decimal even with leading zeros,
    // so "010" is 10 and not octal 8, and a long run of zeros before a 1 is still 1 and no
    // overflow. 4294967295 is the largest 32-bit seed, 1 and 16384 are the ends of the size range,
    // and the extension of a screenshot may be in capitals.
    const std::vector<Case> cases = {
        {{"--headless", "--script", "drive.txt", "--profile", "/tmp/p.db", "--settings",
          "/tmp/s.json", "--seed", "42", "--frames", "300", "--screenshot", "out/shot.png",
          "--width", "800", "--height", "600", "--fullscreen", "--autopilot"},
         [](CommandLine& c) {
             c.headless = c.fullscreen = c.autopilot = true;
             c.script = "drive.txt", c.profile = "/tmp/p.db", c.settings = "/tmp/s.json";
             c.seed = 42, c.frames = 300, c.screenshot = "out/shot.png";
             c.width = 800, c.height = 600;
         }},
        {{"--script", "-"}, [](CommandLine& c) { c.script = "-"; }},
        {{"--seed=7"}, [](CommandLine& c) { c.seed = 7; }},
        {{"--seed", "0"}, [](CommandLine& c) { c.seed = 0; }},
        {{"--seed", "4294967295"}, [](CommandLine& c) { c.seed = 4294967295u; }},
        {{"--seed", "010"}, [](CommandLine& c) { c.seed = 10; }},
        {{"--frames", "0"}, [](CommandLine& c) { c.frames = 0; }},
        {{"--frames", "000"}, [](CommandLine& c) { c.frames = 0; }},
        {{"--frames", "000000000000000000000000001"}, [](CommandLine& c) { c.frames = 1; }},
        {{"--height", "16384", "--width", "1"},
         [](CommandLine& c) { c.width = 1, c.height = 16384; }},
        {{"--screenshot", "SHOT.PNG"}, [](CommandLine& c) { c.screenshot = "SHOT.PNG"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        CommandLine expected;
        c.expect(expected);
        const ParseResult result = parse(c.args);
        // ASSERT ends the test at the first row that does not parse, since comparing its options
        // would tell nothing more.
        ASSERT_TRUE(result.run) << result.err;
        EXPECT_EQ(result.commandLine, expected);
    }
}

TEST_F(CommandLineTest, ProfileComesFromTheEnvironmentUnlessGiven) {
    // Stays set for both calls below, so the second one shows that --profile wins over the
    // variable and not merely that it works without it.
    const EnvironmentVariable profile("VARNO_PROFILE", "/data/env.db");
    EXPECT_EQ(parse({}).commandLine.profile, "/data/env.db");
    EXPECT_EQ(parse({"--profile", "/data/arg.db"}).commandLine.profile, "/data/arg.db");
}

TEST_F(CommandLineTest, EmptyProfileVariableIsIgnored) {
    const EnvironmentVariable profile("VARNO_PROFILE", "");
    EXPECT_EQ(parse({}).commandLine.profile, "");
}

// The --headless in front would be refused by refusalOf() for want of anything to do, yet help
// still ends with exit code 0. The text goes to out, with err left empty.
TEST_F(CommandLineTest, HelpPrintsUsageAndExitsZero) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const ParseResult result = parse({"--headless", flag});
        EXPECT_FALSE(result.run);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_THAT(result.out, HasSubstr(kUsageStart));
        EXPECT_THAT(result.out, HasSubstr("--autopilot"));
        EXPECT_THAT(result.out, HasSubstr("VARNO_PROFILE"));
        EXPECT_THAT(result.out, HasSubstr("Controls:"));
        EXPECT_THAT(result.out, HasSubstr("F11, Alt+Enter"));
        EXPECT_THAT(result.out, HasSubstr("settings.json"));
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(CommandLineTest, VersionPrintsTheVersionAndExitsZero) {
    const ParseResult result = parse({"--version"});
    EXPECT_FALSE(result.run);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::string("varno ") + VARNO_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

// A bad argument: one line of reason naming what is wrong, then the usage, exit code 2.
TEST_F(CommandLineTest, BadArgumentsExitWithCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        // Text that must occur in the first line of err. It is usually the option at fault, but
        // for --width without --height it is the missing partner.
        std::string reason;
    };
    // Several rows lie one step outside the range: 4294967296 for the seed and 16385 or 0 for a
    // width. Signs, fractions, exponents and hex are refused rather than read in part, so "1.5"
    // does not become 1. A screenshot name must end in .png and have something before it, which
    // rules out both "shot.png.txt" and ".png".
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"drive.txt"}, "drive.txt"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--frames", "+5"}, "--frames"},
        {{"--frames", "1e3"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--width", "800"}, "--height"},
        {{"--height", "600"}, "--width"},
        {{"--width", "0", "--height", "600"}, "--width"},
        {{"--width", "16385", "--height", "600"}, "--width"},
        {{"--width", "800", "--height", "-1"}, "--height"},
        {{"--width", "wide", "--height", "600"}, "--width"},
        {{"--screenshot", "shot.jpg"}, "--screenshot"},
        {{"--screenshot", "shot.png.txt"}, "--screenshot"},
        {{"--screenshot", ".png"}, "--screenshot"},
        {{"--script"}, "--script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParseResult result = parse(c.args);
        EXPECT_FALSE(result.run);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        // Cuts err at its first line break, so the name must stand in the reason itself. The usage
        // below lists the options too and would make the check pass by accident.
        const std::string reason = result.err.substr(0, result.err.find('\n'));
        EXPECT_THAT(reason, StartsWith("varno: "));
        EXPECT_THAT(reason, HasSubstr(c.reason));
        // The + 1 steps over the line break, so the usage has to begin right on the second line.
        EXPECT_THAT(result.err.substr(reason.size() + 1), StartsWith(kUsageStart));
    }
}

// An empty path where a file's path is wanted is refused as any bad argument is.
TEST_F(CommandLineTest, EmptyPathsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Both spellings of an empty value are covered, the separate argument and the one after "=".
    // This differs from an empty VARNO_PROFILE, which counts as not set and is no error.
    const std::vector<Case> cases = {
        {{"--profile", ""}, "--profile: expected a file's path, got \"\""},
        {{"--profile="}, "--profile"},
        {{"--settings", ""}, "--settings: expected a file's path, got \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParseResult result = parse(c.args);
        EXPECT_FALSE(result.run);
        EXPECT_EQ(result.exitCode, 2);
        const std::string reason = result.err.substr(0, result.err.find('\n'));
        EXPECT_THAT(reason, StartsWith("varno: "));
        EXPECT_THAT(reason, HasSubstr(c.reason));
        EXPECT_THAT(result.err.substr(reason.size() + 1), StartsWith(kUsageStart));
    }
}

// Arguments each fine alone but no run together: refused with the reason, and the usage unless
// the reason says all.
TEST_F(CommandLineTest, CombinationsThatMakeNoRunAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
        // True when the usage text follows the reason, false when the reason is the whole message.
        bool usage;
    };
    // A seed and a window size give --headless nothing to do, so the second row is refused like
    // the first. The screenshot rows do have frames or the autopilot to run and fail only for want
    // of a window.
    const std::vector<Case> cases = {
        {{"--headless"},
         "--headless has nothing to do: give it --script FILE, --frames N or",
         false},
        {{"--headless", "--seed", "5", "--width", "640", "--height", "360"},
         "nothing to do",
         false},
        {{"--headless", "--screenshot", "shot.png", "--frames", "3"},
         "--screenshot needs a window and --headless has none",
         true},
        {{"--headless", "--screenshot", "shot.png", "--autopilot"},
         "--screenshot needs a window",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParseResult result = parse(c.args);
        // The parser has to accept these arguments, or the refusal below would not come from
        // refusalOf().
        ASSERT_TRUE(result.run) << result.err;
        const std::string refusal = refusalOf(result.commandLine);
        const std::string reason = refusal.substr(0, refusal.find('\n'));
        EXPECT_THAT(reason, StartsWith("varno: "));
        EXPECT_THAT(reason, HasSubstr(c.reason));
        if (c.usage) {
            EXPECT_THAT(refusal.substr(reason.size() + 1), StartsWith(kUsageStart));
        } else {
            EXPECT_EQ(refusal, reason + "\n");
        }
    }
}

// Anything to do is enough for --headless; an empty VARNO_PROFILE stays "not set".
TEST_F(CommandLineTest, HeadlessWithSomethingToDoRuns) {
    const EnvironmentVariable emptyProfile("VARNO_PROFILE", "");
    // The vector type is spelt out because a range-for cannot deduce it from nested braces.
    // --frames 0 counts as something to do, being different from the default of -1, and the last
    // row shows that a screenshot is fine once --headless is gone.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--headless", "--script", "-"},
                                               {"--headless", "--frames", "0"},
                                               {"--headless", "--autopilot"},
                                               {"--screenshot", "shot.png"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ParseResult result = parse(args);
        EXPECT_TRUE(result.run) << result.err;
        EXPECT_EQ(refusalOf(result.commandLine), "");
        EXPECT_EQ(result.commandLine.profile, "");
    }
}

// Every number option names its range in the same words, whatever is wrong with the number.
TEST_F(CommandLineTest, BadNumbersAreToldAlike) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The value after "got" is quoted when it is not a whole number and bare when it is one out of
    // range. So "-1" is shown in quotes, while "0000004294967296" is shown as 4294967296, without
    // its leading zeros.
    const std::vector<Case> cases = {
        {{"--seed", "4294967296"},
         "--seed: expected a whole number from 0 to 4294967295, got 4294967296"},
        {{"--seed", "abc"}, "--seed: expected a whole number from 0 to 4294967295, got \"abc\""},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got \"-1\""},
        {{"--seed", "0000004294967296"}, "got 4294967296"},
        {{"--frames", "x"}, "--frames: expected a whole number of 0 or more, got \"x\""},
        {{"--width", "16385", "--height", "9"},
         "--width: expected a whole number from 1 to 16384, got 16385"},
        {{"--width", "9", "--height", "0"},
         "--height: expected a whole number from 1 to 16384, got 0"},
        {{"--width", "9", "--height", "1.5"},
         "--height: expected a whole number from 1 to 16384, got \"1.5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParseResult result = parse(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err.substr(0, result.err.find('\n')), HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace varno
