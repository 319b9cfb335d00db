// Every path form of the console: roots by class, tag, name and service value, then members and
// indices, and the paths that name nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ConsoleFixture.h"
#include "app/ConsoleProbe.h"

namespace varno::test {
namespace {

using ::testing::StartsWith;

using Table = std::vector<std::pair<const char*, const char*>>;

// Adds a table check to the console fixture. A row pairs a path with the exact text that `get`
// prints for it.
class ConsolePaths : public ConsoleTest {
protected:
    // Each row runs as its own one-line script on the same engine, so the rows see whatever the
    // test did before. A mismatch or a refused path is reported and the remaining rows still run.
    void expectAll(const Table& cases) {
        for (const auto& [path, text] : cases)
            EXPECT_EQ(get(path), text) << path;
    }
};

// "Sleeper" is inactive and created before "Awake", so a lookup that skipped inactive objects
// would print "awake". A path that ends at the behaviour prints the name of its object.
TEST_F(ConsolePaths, ClassNameIsTheFirstBehaviourActiveOrNot) {
    ASSERT_EQ(run("scene 2"), 0);
    expectAll({{"ConsoleProbe.title", "asleep"}, {"ConsoleProbe", "Sleeper"}});
}

TEST_F(ConsolePaths, StaticFieldsWithOrWithoutAnInstance) {
    // No scene is loaded yet, so this read has no probe instance to go through.
    EXPECT_EQ(get("ConsoleProbe.shared"), "7");
    ASSERT_EQ(run("set ConsoleProbe.shared 9"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.shared"), "9");
    // Uses run() because get() reports a test failure for any non-zero code, and here the refusal,
    // code 2, is what is wanted.
    EXPECT_EQ(run("get ConsoleProbe.count"), 2) << "an instance field needs an instance";
    EXPECT_EQ(err.str(), "line 1: no behaviour of class 'ConsoleProbe' in the scene\n");
    ASSERT_EQ(run("scene 0"), 0);
    EXPECT_EQ(get("ConsoleProbe.shared"), "9") << "statics keep their value across loads";
    // Constructing a second engine is enough to undo the 9: the reset that ConsoleProbe::reflect
    // registers puts 7 back. The static belongs to the process, so the fixture's own engine sees
    // the change too.
    Engine fresh;
    EXPECT_EQ(ConsoleProbe::shared, 7) << "a new engine starts the statics afresh";
}

TEST_F(ConsolePaths, TagAndNameFindTheFirstObjectActiveOrNot) {
    ASSERT_EQ(run("scene 2"), 0);
    // The inactive twin is created first and stands at x = 1, the active one at x = 2, so "1,0,0"
    // and "false" both prove that the first was picked.
    expectAll({{"#twin.position", "1,0,0"},
               {"$Twin.activeInHierarchy", "false"},
               {"$Twin", "Twin"},
               {"$Sleeper.ConsoleProbe.title", "asleep"}});
}

// Nothing is loaded or stepped here, hence scene index -1 and frame 0. A test that changes one of
// these values does not disturb this one, because the fixture builds a new engine for each test.
TEST_F(ConsolePaths, ServiceValuesAtTheStart) {
    expectAll({{"@time.scale", "1"},
               {"@time.frame", "0"},
               {"@time.realtime", "0"},
               {"@audio.paused", "false"},
               {"@scene.index", "-1"},
               {"@quality.level", "0"},
               {"@screen.width", "1280"},
               {"@screen.height", "720"},
               {"@app.quit", "false"},
               {"@clipboard", ""},
               {"@profile.coins", "0"},
               {"@ads.showing", "none"},
               {"@ads.requests", "0"},
               {"@services.signedIn", "false"},
               {"@services.leaderboard", "0"},
               {"@services.achievements", ""},
               {"@services.achievements.count", "0"}});
}

TEST_F(ConsolePaths, SettableServiceValues) {
    // Two frames of 0.5 s add up to 1 s of real time. The scale is set to 0 before the steps, so
    // none of it reaches game time.
    ASSERT_EQ(run("set @time.scale 0\nstep 2 0.5\nset @audio.paused true\nset @quality.level 2\n"
                  "set @app.quit true\nset @clipboard \"share me\""),
              0)
        << err.str();
    expectAll({{"@time.realtime", "1"},
               {"@time.scale", "0"},
               {"@audio.paused", "true"},
               {"@quality.level", "2"},
               {"@app.quit", "true"},
               {"@clipboard", "share me"}});
    // Read from the engine itself, which shows that the console changed the real state and not a
    // copy of its own.
    EXPECT_EQ(engine.time().time, 0.0) << "no game time at scale 0";
    EXPECT_EQ(engine.clipboard, "share me");
}

TEST_F(ConsolePaths, ObjectMembers) {
    ASSERT_EQ(run("scene 0"), 0);
    // "Knob" is a child of "Board", so its position is the sum 1,0,0 + 0,2,0 = 1,2,0 while its
    // localPosition stays 0,2,0. Members are found in both directions: `$Board.count` reaches a
    // field of the object's behaviour, and `ConsoleProbe.childCount` reaches a member of the
    // behaviour's object.
    expectAll({{"$Board.active", "true"},
               {"$Board.activeInHierarchy", "true"},
               {"$Board.name", "Board"},
               {"$Board.tag", "board"},
               {"#board.name", "Board"},
               {"$Board.position", "1,0,0"},
               {"$Knob.position", "1,2,0"},
               {"$Knob.localPosition", "0,2,0"},
               {"$Board.childCount", "1"},
               {"$Board.child[0]", "Knob"},
               {"$Board.child[0].position.y", "2"},
               {"$Board.ConsoleProbe", "Board"},
               {"$Board.ConsoleProbe.count", "-17"},
               {"$Board.count", "-17"},
               {"ConsoleProbe.gameObject", "Board"},
               {"ConsoleProbe.gameObject.tag", "board"},
               {"ConsoleProbe.target.position", "1,2,0"},
               {"ConsoleProbe.childCount", "1"}});
}

TEST_F(ConsolePaths, WidgetMembers) {
    ASSERT_EQ(run("scene 0"), 0);
    // Members of a widget are reached through its object's name or through a reference held by the
    // probe, such as `label` or `pair[0]`, and both ways give the same value.
    expectAll({{"$Score.text", "0"},
               {"ConsoleProbe.label.text", "0"},
               {"ConsoleProbe.label.active", "true"},
               {"$Bar.value", "30"},
               {"$Bar.min", "0"},
               {"$Bar.max", "60"},
               {"ConsoleProbe.pair[0].value", "30"},
               {"$Icon.sprite", "star"},
               {"$Icon.fillAmount", "0.5"},
               {"$PlayButton.interactable", "true"},
               {"$Locked.interactable", "false"},
               {"$Tiles.cellSize", "120,80"},
               {"$Tiles.cellSize.x", "120"}});
    // The bar runs from 0 to 60, so 99 is stored as 60. The line still succeeds with code 0, since
    // clamping is not a refusal.
    ASSERT_EQ(run("set $Bar.value 99"), 0);
    EXPECT_EQ(get("$Bar.value"), "60") << "a slider clamps what it is given";
}

TEST_F(ConsolePaths, ListsAndVectors) {
    ASSERT_EQ(run("scene 0"), 0);
    // `pair.count` is 2 although its second slot is null: the count is the size of the array, not
    // the number of references set.
    expectAll({{"ConsoleProbe.laps[1]", "5"},
               {"ConsoleProbe.laps.count", "3"},
               {"ConsoleProbe.pair[0].name", "Bar"},
               {"ConsoleProbe.pair.count", "2"},
               {"ConsoleProbe.offset.x", "1"},
               {"ConsoleProbe.offset.y", "2.5"},
               {"ConsoleProbe.offset.z", "-3"},
               {"ConsoleProbe.cell.y", "32"}});
    // Writing one index leaves the others alone, so 4,5,6 becomes 4,5,60.
    ASSERT_EQ(run("set ConsoleProbe.laps[2] 60"), 0) << err.str();
    EXPECT_EQ(get("ConsoleProbe.laps"), "4,5,60");
}

TEST_F(ConsolePaths, PathsThatNameNothingAreBadLines) {
    ASSERT_EQ(run("scene 0"), 0);
    // Each reason is a fragment of the message, not the whole text. `laps[3]` is one past the last
    // index of a three-item list, while `pair[1]` is in range but null, so that path fails only
    // when `.name` is asked of it.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ConsoleProbe.laps[3]", "index 3 is out of range (count 3)"},
        {"ConsoleProbe.count[0]", "only a list takes an index"},
        {"ConsoleProbe.nothing", "has no member 'nothing'"},
        {"NoSuchClass", "no behaviour of class 'NoSuchClass'"},
        {"NoSuchClass.field", "no behaviour of class 'NoSuchClass'"},
        {"$Nobody", "no object named 'Nobody'"},
        {"#notag", "no object with tag 'notag'"},
        {"@time.nothing", "unknown value '@time.nothing'"},
        {"@nothing.x", "unknown value '@nothing.x'"},
        {"@time", "needs a member"},
        {"ConsoleProbe..count", "empty member"},
        {"ConsoleProbe.laps[x]", "bad index"},
        {"ConsoleProbe.laps[-1]", "bad index"},
        {"ConsoleProbe.laps[1", "bad index"},
        {"ConsoleProbe.pair[1].name", "empty reference"},
        {"ConsoleProbe.offset.w", "no member 'w'"},
        {"$", "no name at its start"},
        {"\"\"", "empty path"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_EQ(run(std::string("get ") + path), 2) << path;
        EXPECT_THAT(err.str(), StartsWith("line 1: ")) << path;
        EXPECT_THAT(err.str(), ::testing::HasSubstr(reason)) << path;
        EXPECT_EQ(out.str(), "") << path;
    }
}

}  // namespace
}  // namespace varno::test
