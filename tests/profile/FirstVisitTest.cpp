/*
 * Checks what a new profile is filled with and how the game tells that it still needs filling. The
 * order and kind of the writes are compared through a store that records them on their way to a
 * memory store. The flag is then probed with a wrong key and a wrong kind, and last the defaults
 * go through a real file that is closed, reopened and also read with plain SQL.
 */
#include "profile/FirstVisit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"

namespace varno {
namespace {

// One recorded set call. The kind is part of the comparison, so an int 1 and a float 1.0 under the
// same key are different writes.
struct Write {
    std::string key;
    StoredKind kind;
    float value;  // ints here are small enough to compare as floats

    bool operator==(const Write&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Write`; without it a failed comparison prints raw bytes.
void PrintTo(const Write& w, std::ostream* os) {
    *os << w.key << (w.kind == StoredKind::Int ? " int " : " float ") << w.value;
}

// A memory store that also records every write in order.
class RecordingStore final : public ProfileStore {
public:
    int getInt(std::string_view key) const override { return inner_->getInt(key); }
    float getFloat(std::string_view key) const override { return inner_->getFloat(key); }
    StoredValue get(std::string_view key) const override { return inner_->get(key); }
    void setInt(std::string_view key, int value) override {
        // The key is copied because a string_view need not outlive the call, while the record is
        // read after all writes are done.
        writes.push_back({std::string(key), StoredKind::Int, static_cast<float>(value)});
        inner_->setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        writes.push_back({std::string(key), StoredKind::Float, value});
        inner_->setFloat(key, value);
    }
    // Clearing empties the inner store only; the recorded writes stay.
    void clear() override { inner_->clear(); }
    std::vector<std::string> keys() const override { return inner_->keys(); }
    bool writable() const override { return true; }

    std::vector<Write> writes;

private:
    std::unique_ptr<ProfileStore> inner_ = makeMemoryStore();
};

constexpr StoredKind I = StoredKind::Int;
constexpr StoredKind F = StoredKind::Float;

TEST(FirstVisit, WritesTheDefaultTablesInTheirOrder) {
    // The table has 37 rows, each with a different key: coins, 25 for the cars, 4 durations,
    // diamond, 4 power vehicles, the flag and the mission count. A new default needs its row here,
    // in its place, and a new key count in the restart test below.
    const std::vector<Write> expected = {
        {"coins", I, 1000},
        {"DodgeAcc", F, 0.2f},
        {"DodgeSpeed", F, 0.1f},
        {"DodgeResist", F, 0.2f},
        {"DodgeTurbo", F, 0.2f},
        {"DodgePurchased", I, 1},
        {"MustangAcc", F, 0.3f},
        {"MustangSpeed", F, 0.2f},
        {"MustangResist", F, 0.3f},
        {"MustangTurbo", F, 0.2f},
        {"MustangPurchased", I, 0},
        {"CamaroAcc", F, 0.3f},
        {"CamaroSpeed", F, 0.4f},
        {"CamaroResist", F, 0.4f},
        {"CamaroTurbo", F, 0.3f},
        {"CamaroPurchased", I, 0},
        {"LambAcc", F, 0.5f},
        {"LambSpeed", F, 0.6f},
        {"LambResist", F, 0.2f},
        {"LambTurbo", F, 0.6f},
        {"LambPurchased", I, 0},
        {"BuggatiAcc", F, 0.5f},
        {"BuggatiSpeed", F, 0.6f},
        {"BuggatiResist", F, 0.2f},
        {"BuggatiTurbo", F, 0.6f},
        {"BuggatiPurchased", I, 0},
        {"powercar1", F, 0.1f},
        {"powercar2", F, 0.1f},
        {"powercar3", F, 0.1f},
        {"powercar4", F, 0.1f},
        {"diamond", I, 10},
        {"monster", I, 1},
        {"tank", I, 0},
        {"bike", I, 0},
        {"jet", I, 0},
        {"FisrtTimeVisit", I, 1},
        {"MissionCount", I, 1},
    };
    RecordingStore store;
    writeFirstVisitDefaults(store);
    // This has to stop the test on a mismatch, since the loop indexes the recorded writes by the
    // expected size and would run past a shorter list.
    ASSERT_EQ(store.writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(store.writes[i], expected[i]) << "write " << i;
}

TEST(FirstVisit, IsNeededUntilTheFlagIsSetAndNeverAgain) {
    auto store = makeMemoryStore();
    EXPECT_TRUE(needsFirstVisit(*store));
    store->setInt("FirstTimeVisit", 1);  // the correct spelling is not the key's
    EXPECT_TRUE(needsFirstVisit(*store));
    store->setFloat("FisrtTimeVisit", 1.0f);  // the flag is an int
    EXPECT_TRUE(needsFirstVisit(*store));
    // The key already holds a float here, so this also shows that an int written later takes its
    // place.
    store->setInt("FisrtTimeVisit", 1);
    EXPECT_FALSE(needsFirstVisit(*store));
}

TEST(FirstVisit, AFreshProfileFileKeepsTheDefaultsAcrossRestarts) {
    test::TempDir dir;
    const std::string path = dir.file("profile.db");
    {
        // The scope destroys the first store before the file is opened again, so the values
        // checked below come from the file.
        auto store = openProfileStore(path);
        ASSERT_TRUE(needsFirstVisit(*store));
        writeFirstVisitDefaults(*store);
        EXPECT_FALSE(needsFirstVisit(*store));
    }
    auto store = openProfileStore(path);
    EXPECT_FALSE(needsFirstVisit(*store)) << "a restart must not write the defaults again";
    EXPECT_EQ(store->getInt("coins"), 1000);
    EXPECT_EQ(store->getInt("diamond"), 10);
    EXPECT_EQ(store->getInt("DodgePurchased"), 1);
    EXPECT_EQ(store->getInt("monster"), 1);
    EXPECT_EQ(store->getFloat("CamaroSpeed"), 0.4f);
    EXPECT_EQ(store->getInt("MissionCount"), 1);
    EXPECT_EQ(store->getInt("cars"), 0) << "not written: the Dodge";
    EXPECT_EQ(store->getFloat("petrol"), 0.0f) << "not written: filled by the menu's timer";
    // One key for each row of the default table; the reads of "cars" and "petrol" above must not
    // have created any.
    EXPECT_EQ(store->keys().size(), 37u);
    test::OutsideReader outside(path);
    EXPECT_EQ(
        outside.one("SELECT kind || ' ' || typeof(value) FROM profile WHERE key = 'LambTurbo'"),
        "float real");
    // The kind is stored beside the value, so an int flag can be told from a float without
    // guessing from the number.
    EXPECT_EQ(outside.one("SELECT kind || ' ' || value FROM profile WHERE key = 'DodgePurchased'"),
              "int 1");
}

}  // namespace
}  // namespace varno
