/*
 * Makes the list of stored states that the parameterized test plays through. A state joins a
 * function that writes the profile file with console lines for values a file cannot hold, the
 * outcome to expect and a hindrance that the test itself puts in place. Many are lists of Write
 * entries put in through the game's own store; others use raw bytes or SQL to get past its
 * setters. Building the list leaves the disk alone: files are written when the test calls `make`.
 */
#include "reliability/HostileStates.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "platform/Value.h"
#include "profile/ProfileKeys.h"
#include "reliability/GameKeys.h"

namespace varno::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// `isFloat` picks which of `i` and `f` is stored; the other is ignored, so one entry can carry
// both.
struct Write {
    std::string key;
    bool isFloat;
    int i = 0;
    float f = 0.0f;
};

// A profile holding `writes`, written by the game's own store. A NaN cannot reach a file: it is
// put in at launch instead.
HostileState withValues(std::string name, std::vector<Write> writes) {
    HostileState state{std::move(name)};
    for (const Write& w : writes)
        if (w.isFloat && std::isnan(w.f)) state.inGame += "profile set " + w.key + " float nan\n";
    // `writes` is captured by copy, since `make` runs after this call has returned. The store is
    // let go at the end of the lambda, before the test opens the game on the file.
    state.make = [writes](const std::string& path) {
        auto store = openProfileStore(path);
        for (const Write& w : writes) {
            if (w.isFloat) {
                store->setFloat(w.key, w.f);
            } else {
                store->setInt(w.key, w.i);
            }
        }
    };
    return state;
}

std::vector<Write> everyKeyAt(int i, float f) {
    std::vector<Write> writes;
    for (const GameKey& key : gameKeys())
        writes.push_back({key.name, key.isFloat, i, f});
    return writes;
}

// Each key at an extreme of its kind, drawn from `seed`.
std::vector<Write> mixed(unsigned seed) {
    static const std::vector<int> ints = {kIntMin, -1000000, -1, 0, 1, 5, 211, 100000000, kIntMax};
    static const std::vector<float> floats = {-kInf,        -FLT_MAX, -1.0f,      -0.0f, 0.0f,
                                              FLT_TRUE_MIN, 0.1f,     1.0000001f, 1.2f,  1e30f,
                                              FLT_MAX,      kInf,     kNaN};
    std::mt19937 random(seed);
    std::vector<Write> writes;
    // Each key draws an int and then a float, whatever its kind. Braces fix that order of
    // evaluation, so a seed gives the same profile on every run.
    for (const GameKey& key : gameKeys())
        writes.push_back({key.name, key.isFloat, ints[random() % ints.size()],
                          floats[random() % floats.size()]});
    return writes;
}

// The car chosen for the drive (an index in range) with every stat and every power vehicle's
// duration at `f`: the values the drive's speed model and timers are computed from.
std::vector<Write> drivenCarAt(int car, float f) {
    std::vector<Write> writes = {{"FisrtTimeVisit", false, 1}, {"cars", false, car}};
    for (keys::CarKey stat :
         {keys::CarKey::Acc, keys::CarKey::Speed, keys::CarKey::Resist, keys::CarKey::Turbo})
        writes.push_back({std::string(keys::carKey(car, stat)), true, 0, f});
    for (std::string_view key : keys::powerDurationKeys)
        writes.push_back({std::string(key), true, 0, f});
    return writes;
}

// Past the ends of their ranges by a little: indices, the mission ladder, flags.
std::vector<Write> justOutOfRange() {
    // For an int entry the third value counts; a float entry has an unused 0 there and its value
    // after it, such as 1.2000001 for petrol.
    return {
        {"FisrtTimeVisit", false, 1}, {"cars", false, 5},          {"MissionCount", false, 211},
        {"NewMission", false, 2},     {"Level", false, 100000},    {"CurrentXp", false, -1},
        {"spin", false, -3},          {"Spinstatus", false, 7},    {"Petrolstatus", false, -1},
        {"Login", false, 9},          {"Sound", false, 2},         {"petrol", true, 0, 1.2000001f},
        {"powercar1", true, 0, 1.1f}, {"DodgeAcc", true, 0, 1.1f}, {"monster", false, 0},
        {"DodgePurchased", false, 0}, {"coins", false, 0},         {"diamond", false, 0}};
}

std::vector<Write> beforeTheLadder() {
    return {{"FisrtTimeVisit", false, 1},
            {"MissionCount", false, 0},
            {"cars", false, -1},
            {"Level", false, -1},
            {"NewMission", false, 1}};
}

// Every int key holding a float and every float key an int.
std::vector<Write> otherKinds() {
    std::vector<Write> writes;
    // The kind is turned round: coins holds the float 3.5 and petrol the int 7.
    for (const GameKey& key : gameKeys())
        writes.push_back({key.name, !key.isFloat, 7, 3.5f});
    return writes;
}

// A played profile, then keys no version of the game knows: odd names of both kinds.
std::vector<Write> unknownKeys() {
    std::vector<Write> writes = everyKeyAt(3, 0.5f);
    // Each name goes in twice, as an int and, with "Float" added, as a float. The name with a
    // quote and a DROP TABLE is handed to the store's setters like any other key.
    for (const std::string& name :
         {std::string("COINS"), std::string("coins "), std::string(" coins"),
          std::string(4000, 'k'), std::string("'); DROP TABLE profile; --"),
          std::string("\xC3\xA9t\xC3\xA9"), std::string("key\twith\ttabs"), std::string("Dodge"),
          std::string("powercar0"), std::string("powercar5")}) {
        writes.push_back({name, false, kIntMax});
        writes.push_back({name + "Float", true, 0, -kInf});
    }
    // Even numbers are ints and odd ones floats: unknown2 holds 2 and unknown3 holds 0.75.
    for (int n = 0; n < 500; ++n)
        writes.push_back({"unknown" + std::to_string(n), n % 2 == 1, n, 0.25f * n});
    return writes;
}

void withSql(const std::string& path, const std::string& sql) {
    OutsideReader(path).exec(sql);
}

// `value` has no declared type, so SQLite keeps what it is given: the plain 2 that
// ADamagedKeyIndex puts in a float row stays an integer.
const std::string kProfileTable =
    "CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float')), value NOT NULL);";

void played(const std::string& path) {
    auto store = openProfileStore(path);
    for (const Write& w : everyKeyAt(2, 0.4f)) {
        if (w.isFloat) {
            store->setFloat(w.key, w.f);
        } else {
            store->setInt(w.key, w.i);
        }
    }
    // Rows to tell a repair from a loss: after a repair the test looks up filler1999 and expects
    // 1999.
    for (int n = 0; n < 2000; ++n)
        store->setInt("filler" + std::to_string(n), n);
    // The Truncated state reads and halves the main file alone, so the rows have to be there and
    // not still in the journal.
    store->checkpoint();
}

HostileState damaged(std::string name, std::function<void(const std::string&)> make) {
    return {std::move(name), std::move(make), "", Expect::SetAside};
}

// A played profile (see played()) with one kind of small damage done by `sql`.
HostileState repaired(std::string name, std::string sql) {
    return {std::move(name),
            [sql](const std::string& path) {
                // Comes first, because the UPDATE statements in `sql` need rows to change.
                played(path);
                withSql(path, sql);
            },
            "", Expect::Repaired};
}

// The file itself holds ordinary values. The test puts the hindrance in place, before launch for
// the read-only kinds and after it for the full disk. With NotSaved it then lifts the hindrance
// and expects the next write to make the store writable again.
HostileState hindered(std::string name, Hindrance hindrance, Expect expect = Expect::NotSaved) {
    HostileState state = withValues(std::move(name), everyKeyAt(4, 0.6f));
    state.expect = expect;
    state.hindrance = hindrance;
    return state;
}

}  // namespace

// The names become test names, so they must be unique and made of letters, digits and underscores.
std::vector<HostileState> hostileStates() {
    // Entries in bare braces give name, maker, console lines, expected outcome, hindrance and
    // file, in that order. NoFolderForIt uses them all: for "blocked/profile.db" its maker writes
    // a plain file named blocked where the folder would have to be, so no profile can be opened
    // there.
    std::vector<HostileState> states = {
        withValues("EveryKeyAtTheLargest", everyKeyAt(kIntMax, FLT_MAX)),
        withValues("EveryKeyAtTheSmallest", everyKeyAt(kIntMin, -FLT_MAX)),
        withValues("EveryKeyNegative", everyKeyAt(-1, -1.0f)),
        withValues("EveryKeyHuge", everyKeyAt(1000000000, 1e30f)),
        withValues("EveryKeyInfinite", everyKeyAt(kIntMax, kInf)),
        withValues("EveryKeyMinusInfinite", everyKeyAt(kIntMin, -kInf)),
        withValues("EveryKeyNaN", everyKeyAt(1, kNaN)),
        withValues("EveryKeyNaNAndTheLargestInts", everyKeyAt(kIntMax, kNaN)),
        withValues("EveryKeyTiny", everyKeyAt(1, FLT_TRUE_MIN)),
        withValues("EveryKeyMinusZero", everyKeyAt(1, -0.0f)),
        withValues("JustOutOfRange", justOutOfRange()),
        withValues("BeforeTheMissionLadder", beforeTheLadder()),
        withValues("KeysOfTheOtherKind", otherKinds()),
        withValues("UnknownKeys", unknownKeys()),
        {"FloatsBeyondSinglePrecision",
         [](const std::string& path) {
             // 1e300 fits a double but not a float; 9e999 is beyond a double too, and SQLite reads
             // it as infinity.
             withSql(path, kProfileTable +
                               "INSERT INTO profile VALUES('FisrtTimeVisit','int',1),"
                               "('petrol','float',1e300),('DodgeAcc','float',-1e300),"
                               "('DodgeSpeed','float',9e999),('powercar1','float',12),"
                               "('coins','int',2147483647),('diamond','int',-2147483648);");
         }},
        {"AnEmptyFile", [](const std::string& path) { writeBytes(path, ""); }},
        {"AnotherTableOnly",
         [](const std::string& path) { withSql(path, "CREATE TABLE scores(name, points);"); }},
        damaged("Truncated",
                [](const std::string& path) {
                    played(path);
                    const std::string bytes = readBytes(path);
                    // SQLite's header is in the half that stays, so the file still begins like a
                    // database while its later pages are gone.
                    writeBytes(path, bytes.substr(0, bytes.size() / 2));
                }),
        damaged("AnotherSchema",
                [](const std::string& path) {
                    withSql(path,
                            "CREATE TABLE profile(name TEXT, score INTEGER);"
                            "INSERT INTO profile VALUES('coins', 5);");
                }),
        damaged("NotADatabase",
                [](const std::string& path) { writeBytes(path, "{\"coins\": 1000}\n"); }),
        repaired("AnIntHoldingAFraction", "UPDATE profile SET value = 5.5 WHERE key = 'coins';"),
        repaired("ANumberStoredAsText",
                 "UPDATE profile SET value = '250' WHERE key = 'diamond';"
                 "UPDATE profile SET value = '0.75' WHERE key = 'petrol';"),
        repaired("AnIntOf64Bits", "UPDATE profile SET value = 9000000000 WHERE key = 'coins';"),
        repaired("AStrayRowOfAnotherKind",
                 "PRAGMA ignore_check_constraints = ON;"
                 "INSERT INTO profile VALUES('Stray', 'text', 'nine');"
                 "UPDATE profile SET kind = 'blob', value = X'00FF' WHERE key = 'CurrentXp';"),
        {"ADamagedKeyIndex",
         [](const std::string& path) {
             std::string rows =
                 kProfileTable + "INSERT INTO profile VALUES('FisrtTimeVisit','int',1)";
             // FisrtTimeVisit is in `rows` already; a second row with the same primary key would
             // fail the whole INSERT.
             for (const GameKey& key : gameKeys())
                 if (key.name != "FisrtTimeVisit")
                     rows += ",('" + key.name + "','" + (key.isFloat ? "float" : "int") + "',2)";
             for (int n = 0; n < 2000; ++n)
                 rows += ",('filler" + std::to_string(n) + "','int'," + std::to_string(n) + ")";
             makeWithEmptiedKeyIndex(path, rows + ";");
         },
         "", Expect::Repaired},
        hindered("ReadOnlyFile", Hindrance::ReadOnlyFile),
        hindered("ReadOnlyFolder", Hindrance::ReadOnlyFolder),
        hindered("FullDisk", Hindrance::FullDisk),
        {"NoFolderForIt",
         [](const std::string& path) { writeBytes(path.substr(0, path.rfind('/')), ""); }, "",
         Expect::MemoryOnly, Hindrance::None, "blocked/profile.db"},
    };
    const std::vector<std::pair<const char*, float>> statExtremes = {
        {"Negative", -1.0f}, {"Huge", 1e30f},          {"Largest", FLT_MAX},
        {"Infinite", kInf},  {"MinusInfinite", -kInf}, {"NaN", kNaN}};
    for (std::size_t e = 0; e < statExtremes.size(); ++e) {
        // The extremes go to the cars in turn; the modulo starts again at car 0 when there are
        // more extremes than cars.
        const int car = static_cast<int>(e) % keys::carCount;
        states.push_back(withValues(std::string("DrivenCarStats") + statExtremes[e].first,
                                    drivenCarAt(car, statExtremes[e].second)));
    }
    // Fixed seeds, so that a failure in MixedExtremes3 comes back with the same values on the next
    // run.
    for (unsigned seed = 1; seed <= 8; ++seed)
        states.push_back(withValues("MixedExtremes" + std::to_string(seed), mixed(seed)));
    return states;
}

}  // namespace varno::test
