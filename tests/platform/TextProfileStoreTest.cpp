// The Profile kept whole under one storage key: it survives reopening, each change is one whole
// write, damaged text is kept aside for a fresh profile, and a refused write is retried.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/MemoryTextStorage.h"
#include "platform/ProfileMap.h"
#include "platform/ProfileText.h"
#include "platform/TextProfileStore.h"

namespace varno {
namespace {

// Drives the profile store over a storage in memory that the fixture owns. Each open() builds a
// new store on the same storage_, so a second one sees only what the first has written there, much
// like a restart. Tests change values through a store, then look at storage_.texts and
// storage_.writes or reopen and read back; storage_.refuse makes writes fail. The log is silenced
// and its earlier lines are dropped before each test, so warnings() reports on that test alone.
class TextProfileStoreTest : public ::testing::Test {
protected:
    TextProfileStoreTest() {
        log::setQuiet(true);
        log::takeRecent();
    }
    ~TextProfileStoreTest() override { log::setQuiet(false); }

    // The number ends up in the key of a copy kept aside, "profile.corrupt-1234"; fixing it here
    // makes that key predictable.
    std::unique_ptr<ProfileStore> open() { return openTextProfileStore(storage_, "profile", 1234); }

    // Takes the lines out of the log, so a test that checks them more than once keeps the result
    // in a local.
    static std::string warnings() {
        std::string all;
        for (const std::string& line : log::takeRecent())
            all += line + "\n";
        return all;
    }

    test::MemoryTextStorage storage_;
};

TEST_F(TextProfileStoreTest, ValuesSurviveReopening) {
    {
        // The inner scope destroys this store before the next opens, so the values read below can
        // only come from the storage.
        auto store = open();
        store->setInt("coins", 250);
        store->setFloat("petrol", 0.25f);
    }
    auto again = open();
    EXPECT_EQ(again->getInt("coins"), 250);
    EXPECT_EQ(again->getFloat("petrol"), 0.25f);
    EXPECT_TRUE(again->writable());
    EXPECT_EQ(warnings(), "");
}

TEST_F(TextProfileStoreTest, EachChangeIsOneWholeWriteAndAnEqualValueNone) {
    auto store = open();
    store->setInt("coins", 10);
    store->setInt("cars", 2);
    EXPECT_EQ(storage_.writes, 2);
    store->setInt("coins", 10);
    EXPECT_EQ(storage_.writes, 2) << "an equal value must touch nothing";

    // Decodes the stored text itself instead of asking the store, which would answer from memory.
    // Finding coins beside cars shows that the second write carried the whole profile, not just
    // the change.
    ProfileMap stored;
    std::string fault;
    ASSERT_TRUE(decodeProfile(storage_.texts.at("profile"), stored, fault)) << fault;
    EXPECT_EQ(stored.getInt("coins"), 10);
    EXPECT_EQ(stored.getInt("cars"), 2);
}

TEST_F(TextProfileStoreTest, ClearStoresAFreshInstall) {
    auto store = open();
    store->setInt("coins", 10);
    store->clear();
    // An empty profile is stored as its header line alone; the key stays in place.
    EXPECT_EQ(storage_.texts.at("profile"), "varno-profile 1\n");
    EXPECT_EQ(open()->getInt("coins"), 0);
}

TEST_F(TextProfileStoreTest, DamagedTextIsKeptAsideForAFreshProfile) {
    const std::string damaged = "varno-profile 1\ni 5 coins\ni 9";
    storage_.texts["profile"] = damaged;
    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 0) << "a damaged profile starts fresh";
    EXPECT_TRUE(store->writable());
    EXPECT_EQ(storage_.texts.at("profile.corrupt-1234"), damaged);
    const std::string said = warnings();
    EXPECT_NE(said.find("profile is damaged (line 3 is cut short); kept it as "
                        "profile.corrupt-1234"),
              std::string::npos)
        << said;

    store->setInt("coins", 3);
    EXPECT_EQ(open()->getInt("coins"), 3) << "the fresh profile replaces the damaged text";
    EXPECT_EQ(storage_.texts.at("profile.corrupt-1234"), damaged) << "the kept copy stays";
}

TEST_F(TextProfileStoreTest, DamagedTextThatCannotBeKeptAsideIsSaid) {
    storage_.texts["profile"] = "garbage";
    // Set before open(), because the damaged text is put aside while the store is being opened.
    storage_.refuse = true;
    auto store = open();
    EXPECT_EQ(store->keys().size(), 0u);
    EXPECT_NE(warnings().find("could not be kept aside"), std::string::npos);
}

TEST_F(TextProfileStoreTest, ARefusedWriteIsToldOnceAndRetried) {
    auto store = open();
    storage_.refuse = true;
    store->setInt("coins", 1);
    // A second refused write, needed to show that the warning is not repeated.
    store->setInt("coins", 2);
    EXPECT_FALSE(store->writable());
    EXPECT_EQ(store->getInt("coins"), 2) << "the value stays in memory";
    const std::string said = warnings();
    EXPECT_NE(said.find("progress cannot be saved"), std::string::npos) << said;
    // The first and the last match at one position mean exactly one match; the check above has
    // ruled out none.
    EXPECT_EQ(said.find("progress cannot be saved"), said.rfind("progress cannot be saved"))
        << "told once: " << said;

    storage_.refuse = false;
    // No call asks for a retry: the next change writes the whole profile, so coins goes out
    // together with gems.
    store->setInt("gems", 1);
    EXPECT_TRUE(store->writable());
    auto again = open();
    EXPECT_EQ(again->getInt("coins"), 2) << "the retry saves what was missing too";
    EXPECT_EQ(again->getInt("gems"), 1);
}

TEST_F(TextProfileStoreTest, HeldWritesReachTheStorageTogetherInOneWrite) {
    auto store = open();
    store->holdWrites();
    store->setInt("coins", 400);  // a purchase: the price paid and the car owned
    store->setInt("car2", 1);
    EXPECT_EQ(storage_.writes, 0) << "held changes wait for the commit";
    EXPECT_EQ(store->getInt("coins"), 400) << "a held change is read back at once";
    // A second store on the same storage while the first still holds its changes: it sees what a
    // restart at this moment would find.
    EXPECT_EQ(open()->getInt("coins"), 0) << "nothing of the purchase is stored before the commit";

    EXPECT_TRUE(store->commit());
    EXPECT_EQ(storage_.writes, 1);
    auto again = open();
    EXPECT_EQ(again->getInt("coins"), 400);
    EXPECT_EQ(again->getInt("car2"), 1);

    // Having nothing to send counts as success, so the result is true although no write is made.
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(storage_.writes, 1) << "a commit with nothing to send writes nothing";
}

TEST_F(TextProfileStoreTest, ACommitThatFailsKeepsTheChangesForTheNext) {
    auto store = open();
    store->holdWrites();
    store->setInt("coins", 400);
    // The held setInt has not touched the storage, so the refusal first shows at commit().
    storage_.refuse = true;
    EXPECT_FALSE(store->commit());
    EXPECT_FALSE(store->writable());
    storage_.refuse = false;
    // An empty commit also returns true, so this result alone does not prove that the change was
    // kept; the value read after reopening does.
    EXPECT_TRUE(store->commit());
    EXPECT_TRUE(store->writable());
    EXPECT_EQ(open()->getInt("coins"), 400);
}

}  // namespace
}  // namespace varno
