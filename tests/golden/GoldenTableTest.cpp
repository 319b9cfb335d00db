// The stored checkpoints read back as written, edited or broken lines are refused with their
// reason, and a drift is reported at its first checkpoint with the parts and counters that moved.
#include "golden/GoldenTable.h"

#include <gtest/gtest.h>

#include "platform/ProfileTestFiles.h"

namespace varno::test {
namespace {

// Figures follow from the frame, so different frames give different counters: frame 500 has 5
// coins and a distance of about 50. The time and distance are often not exact in binary, which
// puts the written precision to the test. The digest comes last, once the figures are set.
Checkpoint checkpoint(long frame, std::uint64_t profile = 1, std::uint64_t positions = 2) {
    Checkpoint c;
    c.frame = frame;
    c.state.profile = profile;
    c.state.positions = positions;
    c.state.figures.scene = 1;
    c.state.figures.frames = frame;
    c.state.figures.time = frame / 60.0;
    c.state.figures.distance = 0.1f * static_cast<float>(frame);
    c.state.figures.coins = static_cast<int>(frame / 100);
    c.state.figures.tally.results = 1;
    c.state.counters = countersDigest(c.state.figures);
    return c;
}

// Works on a copy and renews the digest, since describeDrift looks at the figures only when the
// counters digests differ.
Checkpoint withCoins(Checkpoint c, int coins) {
    c.state.figures.coins = coins;
    c.state.counters = countersDigest(c.state.figures);
    return c;
}

TEST(GoldenTable, CheckpointsReadBackAsWrittenWithTheirFiguresExact) {
    TempDir dir;
    // The last checkpoint holds the two extremes of a digest, all bits set and zero, the latter
    // relying on the padding.
    const std::vector<Checkpoint> written = {checkpoint(500), checkpoint(1000, 7, 9),
                                             checkpoint(1037, 0xffffffffffffffffull, 0)};
    ASSERT_TRUE(writeGoldenTable(dir.file("t.txt"), {"how to make it", "why"}, written));
    // rfind from position 0 can match only at the start, so this is a prefix test; it pins the
    // header form and the first word of a line.
    EXPECT_EQ(readBytes(dir.file("t.txt")).rfind("# how to make it\n# why\nframe=500 ", 0), 0u);
    const GoldenTable read = readGoldenTable(dir.file("t.txt"));
    ASSERT_TRUE(read.found);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.checkpoints.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read.checkpoints[i].frame, written[i].frame);
        EXPECT_EQ(read.checkpoints[i].state.hash(), written[i].state.hash());
        // Digesting the figures that were read, rather than comparing the stored digests, shows a
        // loss in even the last bit of a float.
        EXPECT_EQ(countersDigest(read.checkpoints[i].state.figures), written[i].state.counters)
            << "the figures should read back bit for bit";
    }
    EXPECT_EQ(describeDrift(written, read.checkpoints), "");
}

TEST(GoldenTable, BrokenOrEditedLinesAreRefusedWithTheirReason) {
    const std::string good = formatCheckpoint(checkpoint(500));
    // `from` has to occur in the good line: otherwise find gives npos and replace throws.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        return s.replace(s.find(from), from.size(), to);
    };
    const struct {
        std::string line, reason;
    } cases[] = {
        {"frame=500 hash", "`hash` is not key=value"},
        {replaced("profile=", "profile=zz"), "no hexadecimal `profile`"},
        {replaced("frame=500", "frame="), "no frame number"},
        {replaced("profile=0000000000000001", "profile=0000000000000003"),
         "the hash is not the one its parts give (edited by hand?)"},
    };
    // Each line breaks at a different stage: splitting into words, reading a digest, reading the
    // frame, and comparing the hash. In the last case every word is well formed, but profile 3 no
    // longer gives the hash written for profile 1.
    for (const auto& c : cases) {
        Checkpoint out;
        std::string error;
        EXPECT_FALSE(parseCheckpoint(c.line, out, error)) << c.line;
        EXPECT_EQ(error, c.reason) << c.line;
    }
    TempDir dir;
    writeBytes(dir.file("t.txt"), "# header\n" + good + "\n\nframe=1000\n");
    const GoldenTable table = readGoldenTable(dir.file("t.txt"));
    EXPECT_EQ(table.error, dir.file("t.txt") + ":4: no hexadecimal `hash`");
    EXPECT_FALSE(readGoldenTable(dir.file("missing.txt")).found);
}

TEST(GoldenTable, ADriftIsNamedAtItsFirstCheckpointWithThePartsThatMoved) {
    const std::vector<Checkpoint> stored = {checkpoint(500), checkpoint(1000), checkpoint(1500)};
    // Copies the stored run and replaces one checkpoint, leaving the others equal.
    const auto changed = [&stored](std::size_t i, const Checkpoint& c) {
        std::vector<Checkpoint> run = stored;
        run[i] = c;
        return run;
    };
    // The reports are compared whole, wording included. When a checkpoint moves to another frame
    // it counts twice, once for each side: 999 in place of 1000 makes 2 of 4, although both lists
    // hold three. In the second case frame 1500 differs in every part, yet only frame 1000 is
    // described.
    const struct {
        const char* what;
        std::vector<Checkpoint> run;
        std::string report;
    } cases[] = {
        {"the Profile", changed(1, checkpoint(1000, 5)),
         "first drift at frame 1000: Profile; 1 of 3 checkpoints differ"},
        {"the positions and later everything",
         {checkpoint(500), checkpoint(1000, 1, 6), withCoins(checkpoint(1500, 4, 4), 99)},
         "first drift at frame 1000: positions; 2 of 3 checkpoints differ"},
        {"a counter", changed(0, withCoins(checkpoint(500), 8)),
         "first drift at frame 500: counters (stored -> now: coins 5 -> 8); 1 of 3 checkpoints "
         "differ"},
        {"a scene load a frame early", changed(1, checkpoint(999)),
         "first drift at frame 999: the run took a checkpoint there, none is stored; 2 of 4 "
         "checkpoints differ"},
        {"a scene load a frame late, the rest the same", changed(1, checkpoint(1001)),
         "first drift at frame 1000: a checkpoint is stored there, the run took none; 2 of 4 "
         "checkpoints differ"},
        {"a shorter run",
         {checkpoint(500), checkpoint(1000)},
         "first drift at frame 1500: a checkpoint is stored there, the run took none; 1 of 3 "
         "checkpoints differ"},
        {"a longer run",
         {checkpoint(500), checkpoint(1000), checkpoint(1500), checkpoint(2000)},
         "first drift at frame 2000: the run took a checkpoint there, none is stored; 1 of 4 "
         "checkpoints differ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeDrift(stored, c.run), c.report) << c.what;
}

}  // namespace
}  // namespace varno::test
