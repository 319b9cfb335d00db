// Each console command on the test scenes of ConsoleFixture.h: what it does and what it prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConsoleFixture.h"
#include "platform/Animator.h"
#include "platform/Audio.h"

namespace varno::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// An own name for the shared fixture, which gives these tests their own suite. Within one test the
// engine carries on from one run() to the next, so scenes and frame counts add up, while out, err
// and the line numbers start afresh with each run().
class ConsoleCommands : public ConsoleTest {};

// The script does the checking: an expect that fails ends the run with 1, so an exit code of 0
// means that each one held. Starts is still 0 after the load and becomes 1 together with the first
// update.
TEST_F(ConsoleCommands, SceneLoadsNowWithAwakeAndEnableAndSetUpBeforeTheFirstStep) {
    EXPECT_EQ(run("scene 0\n"
                  "expect @scene.index 0\n"
                  "expect ConsoleProbe.awakes 1\n"
                  "expect ConsoleProbe.enables 1\n"
                  "expect ConsoleProbe.starts 0\n"
                  "step\n"
                  "expect ConsoleProbe.starts 1\n"
                  "expect ConsoleProbe.updates 1\n"
                  "scene 1\n"
                  "expect @scene.index 1\n"
                  "expect ConsoleProbe.title far\n"),
              0)
        << err.str();
    // Only the step command ran a frame. Neither of the two scene commands did.
    EXPECT_EQ(framesStepped, 1);
}

TEST_F(ConsoleCommands, StepRunsFramesOfTheGivenTime) {
    struct Case {
        const char* line;
        int frames;
        float dt;
    };
    // Without a second argument a step lasts 0.0166667 s, a sixtieth of a second.
    const std::vector<Case> cases = {{"step", 1, 0.0166667f},
                                     {"step 3", 3, 0.0166667f},
                                     {"step 2 0.5", 2, 0.5f},
                                     {"step 0", 0, 0}};
    for (const Case& c : cases) {
        // The rows share one engine, so each is measured by the difference and not by the total.
        const int before = framesStepped;
        EXPECT_EQ(run(c.line), 0) << c.line << ": " << err.str();
        EXPECT_EQ(framesStepped - before, c.frames) << c.line;
        // With no frame run, lastDt still holds the value of the row before and says nothing about
        // this one.
        if (c.frames > 0) {
            EXPECT_FLOAT_EQ(lastDt, c.dt) << c.line;
        }
    }
    // The rows add up to 1 + 3 + 2 = 6 frames, and to 4 * 0.0166667 + 2 * 0.5 = 1.0666668 seconds.
    EXPECT_EQ(run("expect @time.frame 6\nexpect @time.realtime 1.0666668"), 0) << err.str();
}

TEST_F(ConsoleCommands, UntilStepsUntilTheConditionHoldsAndNotAtAllWhenItHoldsAlready) {
    ASSERT_EQ(run("scene 0\nuntil ConsoleProbe.updates >= 5"), 0) << err.str();
    EXPECT_EQ(framesStepped, 5);
    ASSERT_EQ(run("until ConsoleProbe.updates >= 5\nuntil ConsoleProbe.updates < 100"), 0);
    EXPECT_EQ(framesStepped, 5) << "no frame when it holds already";
    // The two numbers after the value are the most frames to wait and the time of each. Updates
    // stand at 5, so three frames bring them to 8.
    ASSERT_EQ(run("until ConsoleProbe.updates == 8 100 0.5"), 0) << err.str();
    EXPECT_EQ(framesStepped, 8);
    EXPECT_FLOAT_EQ(lastDt, 0.5f);
    // The frame number is 8 here, so the condition becomes true after a single frame.
    ASSERT_EQ(run("until @time.frame != 8"), 0);
    EXPECT_EQ(framesStepped, 9);
}

TEST_F(ConsoleCommands, UntilFailsAfterMaxFramesFrames) {
    // A wait that runs out counts as a failed comparison, exit code 1, and not as a bad line,
    // which gives 2. The probe updates once a frame, so it has reached 10 when the limit does.
    EXPECT_EQ(run("scene 0\nuntil ConsoleProbe.updates > 1000 10\necho not reached"), 1);
    EXPECT_EQ(framesStepped, 10);
    EXPECT_EQ(err.str(), "line 2: expected ConsoleProbe.updates > 1000 within 10 frames, got 10\n");
    EXPECT_EQ(out.str(), "") << "the run ends at the failure";

    // A missing object is something until can wait for, so it uses up its frames and ends with 1.
    // A class that does not exist is refused at once with 2, as the ConsoleErrors tests show. The
    // 3 frames here bring the total to 13.
    EXPECT_EQ(run("until $Later.active == true 3"), 1) << "an object that never appears";
    EXPECT_THAT(err.str(),
                StartsWith("line 1: expected $Later.active == true within 3 frames, got "));
    EXPECT_EQ(framesStepped, 13);
}

TEST_F(ConsoleCommands, GetPrintsEachKindOfValue) {
    ASSERT_EQ(run("scene 0"), 0);
    // Vectors and lists are joined by commas without spaces, and a reference prints the name of
    // what it points to, or null. A float prints in short form, 0.2 and not its full binary value.
    // A class name alone gives the name of the object that carries the behaviour, here Board.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ConsoleProbe.count", "-17"},       {"ConsoleProbe.ratio", "0.2"},
        {"ConsoleProbe.flag", "true"},       {"ConsoleProbe.title", "Tap to start"},
        {"ConsoleProbe.offset", "1,2.5,-3"}, {"ConsoleProbe.cell", "64,32"},
        {"ConsoleProbe.icon", "coin"},       {"ConsoleProbe.sound", "horn"},
        {"ConsoleProbe.gear", "1"},          {"ConsoleProbe.target", "Knob"},
        {"ConsoleProbe.label", "Score"},     {"ConsoleProbe.laps", "4,5,6"},
        {"ConsoleProbe.pair", "Bar,null"},   {"ConsoleProbe.pair[1]", "null"},
        {"ConsoleProbe.shared", "7"},        {"ConsoleProbe", "Board"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(get(path), text) << path;
}

TEST_F(ConsoleCommands, SetAssignsEachKindOfValue) {
    ASSERT_EQ(run("scene 0\n"
                  "set ConsoleProbe.count 12\n"
                  "set ConsoleProbe.ratio 1.0000001\n"
                  "set ConsoleProbe.flag false\n"
                  "set ConsoleProbe.title \"two words\"\n"
                  "set ConsoleProbe.offset 0,0,1\n"
                  "set ConsoleProbe.cell 1,2\n"
                  "set ConsoleProbe.icon star\n"
                  "set ConsoleProbe.label.text 250\n"
                  "set $Knob.position 5,5,5\n"
                  "set @time.scale 0.5\n"),
              0)
        << err.str();
    // Read back in a run of their own, partly by another path than the one written. The label's
    // text is found again under $Score, because label refers to that object. Knob's world position
    // 5,5,5 reads as 4,5,5 locally, so setting it takes the parent into account.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ConsoleProbe.count", "12"},     {"ConsoleProbe.ratio", "1.0000001"},
        {"ConsoleProbe.flag", "false"},   {"ConsoleProbe.title", "two words"},
        {"ConsoleProbe.offset", "0,0,1"}, {"ConsoleProbe.cell", "1,2"},
        {"ConsoleProbe.icon", "star"},    {"$Score.text", "250"},
        {"$Knob.position", "5,5,5"},      {"$Knob.localPosition", "4,5,5"},
        {"@time.scale", "0.5"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(get(path), text) << path;
}

// Knob lies below Board: its own active flag stays true while activeInHierarchy follows the
// parent. The probe gets no update during the three steps. Switching Board on again makes enables
// 2, the first being from the scene load, but awakes stays at 1 because awake runs once per
// object.
TEST_F(ConsoleCommands, SettingActiveRunsTheEnableAndDisableStepsAtOnce) {
    ASSERT_EQ(run("scene 0\n"
                  "set $Board.active false\n"
                  "expect ConsoleProbe.disables 1\n"
                  "expect $Board.active false\n"
                  "expect $Knob.active true\n"
                  "expect $Knob.activeInHierarchy false\n"
                  "step 3\n"
                  "expect ConsoleProbe.updates 0\n"
                  "set $Board.active true\n"
                  "expect ConsoleProbe.enables 2\n"
                  "expect ConsoleProbe.awakes 1\n"
                  "expect $Knob.activeInHierarchy true\n"),
              0)
        << err.str();
}

TEST_F(ConsoleCommands, CallRunsAnOperationWithItsArgumentsAndPrintsItsResult) {
    // The count starts at -17, so adding 3 makes the -14 read below, and Twice then prints -28.
    ASSERT_EQ(run("scene 0\ncall ConsoleProbe.Add 3"), 0) << err.str();
    EXPECT_EQ(out.str(), "") << "an operation without a result prints nothing";
    EXPECT_EQ(get("ConsoleProbe.count"), "-14");
    EXPECT_EQ(run("call ConsoleProbe.Twice\ncall ConsoleProbe.Half\ncall ConsoleProbe.Title"), 0);
    EXPECT_EQ(out.str(), "-28\n0.1\nTap to start\n");
    // The quoted words reach Place as one argument, which makes three in all. Add is called
    // through the object's name here and takes the count from -14 to -13.
    ASSERT_EQ(run("call ConsoleProbe.Place 2.5 false \"a b\"\ncall $Board.Add 1"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.offset.x"), "2.5");
    EXPECT_EQ(get("ConsoleProbe.flag"), "false");
    EXPECT_EQ(get("ConsoleProbe.title"), "a b");
    EXPECT_EQ(get("ConsoleProbe.count"), "-13") << "an operation found on a $name's behaviours";
}

TEST_F(ConsoleCommands, OperationThatLoadsASceneRunsToItsEndFirst) {
    // The expect follows with no step between, so the load that the operation asks for must be
    // finished before the next line is read.
    ASSERT_EQ(run("scene 0\ncall ConsoleProbe.GoToScene 1\nexpect @scene.index 1\n"
                  "expect ConsoleProbe.title far"),
              0)
        << err.str();
    ASSERT_EQ(run("click $Nothing"), 2);
    // The same rule for a click: the handler of HomeButton changes the scene, and that has
    // happened by the next line.
    ASSERT_EQ(run("scene 0\nclick $HomeButton\nexpect @scene.index 1"), 0) << err.str();
}

TEST_F(ConsoleCommands, ClickRunsDownUpAndClickUnlessTheControlIgnoresIt) {
    ASSERT_EQ(run("scene 0\nclick $PlayButton"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.downs"), "1");
    EXPECT_EQ(get("ConsoleProbe.ups"), "1");
    EXPECT_EQ(get("ConsoleProbe.clicks"), "1");
    EXPECT_EQ(framesStepped, 0) << "all before the next frame";

    // A click that the control ignores is no error, so the run still ends with 0 and only the
    // counter tells. This matches a player pressing a disabled button.
    ASSERT_EQ(run("click $Locked\nclick $Hidden"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.clicks"), "1") << "not interactable, not shown: ignored";
    ASSERT_EQ(run("set $Locked.interactable true\nclick $Locked"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.clicks"), "2");
    ASSERT_EQ(run("click ConsoleProbe.buttons[1]"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.clicks"), "3") << "a path to a button is that button";
    ASSERT_EQ(run("click $TwoButtons"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.clicks"), "3") << "a $name is its object's first button";
}

TEST_F(ConsoleCommands, UpClicksOnlyWhenTheDownWasOnTheSameControl) {
    struct Case {
        const char* script;
        const char* ups;
        const char* clicks;
    };
    // Down remembers its control and up forgets it, so a second up adds to ups but not to clicks.
    // A down on a control that is not interactable is not remembered, even if the control is
    // enabled before the up. Loading the scene again makes new objects, so a button of the same
    // name is no longer the one that was pressed, whether the load comes from the command or from
    // an operation.
    const std::vector<Case> cases = {
        {"down $PlayButton\nup $PlayButton", "1", "1"},
        {"down $PlayButton\nstep 5\nup $PlayButton", "1", "1"},
        {"down $PlayButton\nup $OtherButton", "1", "0"},
        {"up $PlayButton", "1", "0"},
        {"down $PlayButton\nup $PlayButton\nup $PlayButton", "2", "1"},
        {"down $Locked\nset $Locked.interactable true\nup $Locked", "1", "0"},
        {"down $PlayButton\nscene 0\nup $PlayButton", "1", "0"},
        {"down $PlayButton\ncall ConsoleProbe.GoToScene 0\nup $PlayButton", "1", "0"},
    };
    for (const Case& c : cases) {
        // Loading the scene first gives each row a new probe with its counters at zero.
        EXPECT_EQ(run(std::string("scene 0\n") + c.script), 0) << c.script << ": " << err.str();
        EXPECT_EQ(get("ConsoleProbe.ups"), c.ups) << c.script;
        EXPECT_EQ(get("ConsoleProbe.clicks"), c.clicks) << c.script;
    }
    ASSERT_EQ(run("scene 0\ndown $PlayButton"), 0);
    EXPECT_EQ(get("ConsoleProbe.downs"), "1");
    EXPECT_EQ(get("ConsoleProbe.ups"), "0");
}

TEST_F(ConsoleCommands, ProfileGetSetAndClear) {
    // A key that was never set reads as 0, and so does one that was cleared. The five gets account
    // for the five lines of output, since set, clear and a passing expect print nothing.
    ASSERT_EQ(run("profile get coins\n"
                  "profile set coins int 250\n"
                  "profile set petrol float 0.2\n"
                  "profile get coins\n"
                  "profile get petrol\n"
                  "expect @profile.coins 250\n"
                  "expect @profile.petrol 0.2\n"
                  "profile clear\n"
                  "profile get coins\n"
                  "profile get petrol\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "0\n250\n0.2\n0\n0\n");
}

TEST_F(ConsoleCommands, ClockSetAndAddAndFramesMoveIt) {
    // Three frames of 0.5 s move 1060 to 1061.5, which reads as the whole second 1061. The
    // fraction is kept inside: taking off 61.5 lands on exactly 1000, where a clock cut to 1061
    // would give 999.
    ASSERT_EQ(
        run("clock set 1000\nexpect @clock.epoch 1000\nclock add 60\nexpect @clock.epoch 1060\n"
            "step 3 0.5\nexpect @clock.epoch 1061\nclock add -61.5\nexpect @clock.epoch 1000"),
        0)
        << err.str();
}

TEST_F(ConsoleCommands, SeedRestartsTheRandomSequence) {
    // Rolls twice from seed 5, once more after setting 5 again and once from seed 6. The third
    // roll must repeat the first, not carry on after the second.
    ASSERT_EQ(run("scene 0\nseed 5\ncall ConsoleProbe.Roll\ncall ConsoleProbe.Roll\nseed 5\n"
                  "call ConsoleProbe.Roll\nseed 6\ncall ConsoleProbe.Roll"),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::string first, second, again, other;
    lines >> first >> second >> again >> other;
    EXPECT_EQ(first, again);
    EXPECT_NE(first, second);
    EXPECT_NE(first, other);
}

TEST_F(ConsoleCommands, AdsAndServicesControlTheLocalProviders) {
    // Finishing or closing an ad while none is showing is accepted and changes nothing, and
    // setting what is available does not count as a request.
    EXPECT_EQ(run("ads rewarded none\nads interstitial ready\nads rewarded ready\nads finish\n"
                  "ads close\nexpect @ads.showing none\nexpect @ads.requests 0"),
              0)
        << err.str();
    // The signin command picks the answer that a later request gets. The same SignIn call
    // therefore leaves the player signed out the first time and signed in the second.
    ASSERT_EQ(run("scene 0\nservices signin fail\ncall ConsoleProbe.SignIn\n"
                  "expect @services.signedIn false\nservices signin ok\ncall ConsoleProbe.SignIn\n"
                  "expect @services.signedIn true\nexpect @services.leaderboard 0\n"
                  "expect @services.achievements.count 0"),
              0)
        << err.str();
}

TEST_F(ConsoleCommands, PauseTellsTheBehaviours) {
    // No step comes between pause and expect, so the behaviours are told at once and not with the
    // next frame.
    ASSERT_EQ(run("scene 0\npause true\nexpect ConsoleProbe.paused true\npause false\n"
                  "expect ConsoleProbe.paused false"),
              0)
        << err.str();
}

TEST_F(ConsoleCommands, LogPrintsTheLinesWrittenSinceThePreviousLog) {
    // This first log uses up whatever was written during setup, so that the next one starts from a
    // known point. The place reached is kept from run to run, which is why the log at the end of
    // the test prints nothing.
    ASSERT_EQ(run("log\nscene 0"), 0);
    ASSERT_EQ(run("call ConsoleProbe.Note \"Full Screen ad not loaded\"\ncall ConsoleProbe.Note x\n"
                  "log"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "Full Screen ad not loaded\nx\n");
    ASSERT_EQ(run("log"), 0);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ConsoleCommands, EchoPrintsItsWords) {
    ASSERT_EQ(run("echo hello \"big  world\"\necho"), 0);
    EXPECT_EQ(out.str(), "hello big  world\n\n");
}

TEST_F(ConsoleCommands, CommentsAndBlankLinesAreSkippedButCounted) {
    EXPECT_EQ(run("# a comment\n\n   \n\t# indented comment\r\necho ok\r\nbogus\n"), 2);
    EXPECT_EQ(out.str(), "ok\n");
    EXPECT_EQ(err.str(), "line 6: unknown command 'bogus'\n");
}

TEST_F(ConsoleCommands, AnimatorAndAudioSourceValues) {
    ASSERT_EQ(run("scene 0"), 0);
    EXPECT_EQ(get("$Anim.state"), "");
    EXPECT_EQ(get("$Anim.plays"), "0");
    EXPECT_EQ(get("$Anim.param.Open"), "true");
    EXPECT_EQ(get("$Anim.param.Closed"), "false");
    // The animation is played through the engine and not by a command, to show that the console
    // reads the state of the live component. After two plays the state is the later one while
    // plays counts both.
    auto* anim = engine.find("Anim")->getComponent<Animator>();
    anim->play("Spin");
    anim->play("Stop");
    EXPECT_EQ(get("$Anim.state"), "Stop");
    EXPECT_EQ(get("$Anim.plays"), "2");
    ASSERT_EQ(run("set $Anim.param.Open false\nexpect $Anim.param.Open false"), 0) << err.str();

    EXPECT_EQ(get("$Speaker.pitch"), "1.25");
    EXPECT_EQ(get("$Speaker.volume"), "0.5");
    EXPECT_EQ(get("$Speaker.clip"), "");
    EXPECT_EQ(get("$Speaker.plays"), "0");
    // A one-shot sound shows up as the clip as well, though no clip was assigned to the source, so
    // a script can check which sound was last played.
    engine.find("Speaker")->getComponent<AudioSource>()->playOneShot(AudioClip{"coin"});
    EXPECT_EQ(get("$Speaker.clip"), "coin");
    EXPECT_EQ(get("$Speaker.plays"), "1");
    ASSERT_EQ(run("set $Speaker.pitch 2\nexpect $Speaker.pitch 2"), 0) << err.str();
}

}  // namespace
}  // namespace varno::test
