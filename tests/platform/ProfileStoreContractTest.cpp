// What every ProfileStore promises, checked on the memory store and on the file store alike.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/MemoryTextStorage.h"
#include "platform/ProfileStore.h"
#include "platform/ProfileTestFiles.h"
#include "platform/SqliteStore.h"
#include "platform/TextProfileStore.h"

namespace varno {
namespace {

// Runs one set of checks against three ProfileStore implementations, so that a difference between
// them shows up as a failure under one store's name. A StoreKind pairs a label with a factory, and
// the fixture calls that factory with its own temporary directory each time a test object is
// built, so no test sees another's values. The test bodies then work through the ProfileStore
// interface alone. Where == is too weak to tell two floats apart, they compare bit patterns
// through bits(). The suite instantiation at the end supplies the factories, so a further store is
// put under the same checks by adding one entry there.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<ProfileStore>(const test::TempDir&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StoreKind; without it a failure would print the struct as raw bytes.
void PrintTo(const StoreKind& c, std::ostream* os) {
    *os << c.name;
}

class ProfileStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before store_: members are built in declaration order and destroyed in
    // reverse, so the factory gets a finished directory and the store is gone before the directory
    // is removed.
    test::TempDir dir_;
    std::unique_ptr<ProfileStore> store_ = GetParam().make(dir_);
};

// Tells 0.0f from -0.0f, which == calls equal.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST_P(ProfileStoreContract, MissingKeysReadZeroOfEitherKind) {
    EXPECT_EQ(store_->getInt("coins"), 0);
    EXPECT_EQ(bits(store_->getFloat("coins")), bits(0.0f));
    // A 0 from getInt could also be a stored zero; only the kind tells a missing key apart. The
    // empty key list then shows that the reads above created nothing.
    EXPECT_EQ(store_->get("coins").kind, StoredKind::None);
    EXPECT_TRUE(store_->keys().empty());
}

TEST_P(ProfileStoreContract, KindsAreKeptApart) {
    store_->setInt("coins", 1000);
    store_->setFloat("petrol", 0.6f);
    EXPECT_EQ(store_->getInt("coins"), 1000);
    EXPECT_EQ(store_->getFloat("coins"), 0.0f) << "an int read as a float must read 0";
    EXPECT_EQ(store_->getFloat("petrol"), 0.6f);
    EXPECT_EQ(store_->getInt("petrol"), 0) << "a float read as an int must read 0";

    const StoredValue coins = store_->get("coins");
    EXPECT_EQ(coins.kind, StoredKind::Int);
    EXPECT_EQ(coins.i, 1000);
    const StoredValue petrol = store_->get("petrol");
    EXPECT_EQ(petrol.kind, StoredKind::Float);
    EXPECT_EQ(petrol.f, 0.6f);
}

TEST_P(ProfileStoreContract, WritingTheOtherKindReplacesTheValue) {
    store_->setInt("coins", 7);
    store_->setFloat("coins", 2.5f);
    // One key holds one value of one kind, so the int 7 must be gone and not merely hidden behind
    // the float.
    EXPECT_EQ(store_->get("coins").kind, StoredKind::Float);
    EXPECT_EQ(store_->getInt("coins"), 0);
    EXPECT_EQ(store_->getFloat("coins"), 2.5f);
}

TEST_P(ProfileStoreContract, KeysAreCaseSensitive) {
    store_->setInt("Level", 3);
    EXPECT_EQ(store_->getInt("level"), 0);
    EXPECT_EQ(store_->getInt("LEVEL"), 0);
    EXPECT_EQ(store_->getInt("Level"), 3);
}

TEST_P(ProfileStoreContract, FloatSumsStaySinglePrecision) {
    store_->setFloat("DodgeAcc", 0.2f);
    // Each sum has to be rounded to float before it is stored. In single precision 0.2f plus eight
    // times 0.1f ends one step above 1, at 1.0000001f; carried in double the total is about
    // 1.000000015, which would round to exactly 1.0f.
    for (int i = 0; i < 8; ++i)
        store_->setFloat("DodgeAcc", store_->getFloat("DodgeAcc") + 0.1f);
    EXPECT_EQ(bits(store_->getFloat("DodgeAcc")), bits(1.0000001f))
        << "read " << store_->getFloat("DodgeAcc");
    EXPECT_NE(store_->getFloat("DodgeAcc"), 1.0f);
}

TEST_P(ProfileStoreContract, ExtremeValuesReadBackBitForBit) {
    store_->setInt("min", INT_MIN);
    store_->setInt("max", INT_MAX);
    store_->setFloat("negativeZero", -0.0f);
    // The smallest positive float is subnormal: a store that flushes such values to zero, or
    // writes too few decimal digits, fails here.
    store_->setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store_->setFloat("huge", -std::numeric_limits<float>::max());
    store_->setFloat("infinite", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store_->getInt("min"), INT_MIN);
    EXPECT_EQ(store_->getInt("max"), INT_MAX);
    EXPECT_EQ(bits(store_->getFloat("negativeZero")), bits(-0.0f));
    EXPECT_EQ(bits(store_->getFloat("tiny")), bits(std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(bits(store_->getFloat("huge")), bits(-std::numeric_limits<float>::max()));
    EXPECT_EQ(bits(store_->getFloat("infinite")), bits(std::numeric_limits<float>::infinity()));
}

TEST_P(ProfileStoreContract, ValuesCompareBitForBit) {
    store_->setFloat("petrol", 0.0f);
    // The second write equals the first under ==, so a store that skips unchanged values by
    // comparing floats that way would keep 0.0f.
    store_->setFloat("petrol", -0.0f);
    EXPECT_EQ(bits(store_->getFloat("petrol")), bits(-0.0f)) << "-0 equals 0 but is a change";
}

TEST_P(ProfileStoreContract, KeysAreSortedAndClearRemovesThemAll) {
    store_->setInt("spin", 1);
    store_->setFloat("petrol", 1.0f);
    store_->setInt("Best", 1200);
    // The writes came in the order spin, petrol, Best, and ints and floats share the one sorted
    // list.
    EXPECT_EQ(store_->keys(), (std::vector<std::string>{"Best", "petrol", "spin"}));
    store_->clear();
    EXPECT_TRUE(store_->keys().empty());
    EXPECT_EQ(store_->getInt("spin"), 0);
    store_->setInt("spin", 2);
    EXPECT_EQ(store_->getInt("spin"), 2) << "the store keeps working after a clear";
}

TEST_P(ProfileStoreContract, AnEmptyKeyNamesNothing) {
    // Writes under an empty key are dropped without a trace, and the store must not take them for
    // a failed write: it stays writable.
    store_->setInt("", 5);
    store_->setFloat("", 5.0f);
    EXPECT_EQ(store_->getInt(""), 0);
    EXPECT_TRUE(store_->keys().empty());
    EXPECT_TRUE(store_->writable());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ProfileStoreContract,
    ::testing::Values(StoreKind{"Memory", [](const test::TempDir&) { return makeMemoryStore(); }},
                      StoreKind{"Sqlite",
                                [](const test::TempDir& dir) {
                                    return openProfileStore(dir.file("p.db"));
                                }},
                      StoreKind{"Text",
                                [](const test::TempDir&) {
                                    // Static so that the storage outlives this lambda, which
                                    // returns a store opened on it. Being shared by all the tests
                                    // of this kind, it is emptied first so that each starts
                                    // without saved text.
                                    static test::MemoryTextStorage storage;
                                    storage.texts.clear();
                                    return openTextProfileStore(storage, "profile", 0);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varno
