// The model table a renderer is handed: found by name, the stand-in last and for unknown names.
#include <gtest/gtest.h>

#include "platform/art/ModelSet.h"

namespace varno::art {
namespace {

ModelArt named(const char* name) {
    ModelArt art;
    art.name = name;
    return art;
}

TEST(ModelSet, ModelsAreFoundByNameAndTheStandInComesLast) {
    const ModelSet set({named("a"), named("b")}, named("stand-in"));
    ASSERT_EQ(set.models().size(), 3u);
    struct Case {
        const char* name;
        int index;
    };
    for (const Case& c :
         {Case{"a", 0}, Case{"b", 1}, Case{"c", -1}, Case{"", -1}, Case{"stand-in", -1}}) {
        EXPECT_EQ(set.indexOf(c.name), c.index) << c.name;
        EXPECT_EQ(set.find(c.name) != nullptr, c.index >= 0) << c.name;
    }
    EXPECT_EQ(set.missing().name, "stand-in");
    // Addresses are compared: missing() refers to the last entry itself, not to a copy.
    EXPECT_EQ(&set.missing(), &set.models().back());
}

TEST(ModelSet, AnEmptySetStillHasItsStandIn) {
    const ModelSet set({}, named("stand-in"));
    EXPECT_EQ(set.models().size(), 1u);
    EXPECT_EQ(set.find("stand-in"), nullptr);
}

TEST(ModelSet, TheFirstOfTwoModelsWithOneNameIsFound) {
    const ModelSet set({named("a"), named("a")}, named("stand-in"));
    EXPECT_EQ(set.indexOf("a"), 0);
}

}  // namespace
}  // namespace varno::art
