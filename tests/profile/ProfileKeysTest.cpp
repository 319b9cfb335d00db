/*
 * Pins the exact text of the profile keys. Values are stored under these strings, so a changed
 * spelling would leave what a profile already holds unread. The literals are therefore repeated
 * here instead of being taken from the key tables, and the remaining tests cover indices out of
 * range and clashes between keys.
 */
#include "profile/ProfileKeys.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace varno {
namespace {

using keys::CarKey;

// A car's index is its place in the prefix table, so the order matters as much as the spelling:
// car 3 with Turbo must give "LambTurbo".
TEST(ProfileKeys, CarKeysJoinThePrefixAndTheField) {
    const char* prefixes[] = {"Dodge", "Mustang", "Camaro", "Lamb", "Buggati"};
    const std::pair<CarKey, const char*> fields[] = {{CarKey::Acc, "Acc"},
                                                     {CarKey::Speed, "Speed"},
                                                     {CarKey::Resist, "Resist"},
                                                     {CarKey::Turbo, "Turbo"},
                                                     {CarKey::Purchased, "Purchased"}};
    for (int car = 0; car < 5; ++car) {
        EXPECT_EQ(keys::carPrefixes[static_cast<std::size_t>(car)], prefixes[car]);
        for (const auto& [field, suffix] : fields)
            EXPECT_EQ(keys::carKey(car, field), std::string(prefixes[car]) + suffix)
                << "car " << car;
    }
}

TEST(ProfileKeys, PowerVehicleKeysByIndex) {
    const char* durations[] = {"powercar1", "powercar2", "powercar3", "powercar4"};
    const char* owned[] = {"monster", "tank", "bike", "jet"};
    for (int vehicle = 0; vehicle < 4; ++vehicle) {
        EXPECT_EQ(keys::powerDurationKey(vehicle), durations[vehicle]);
        EXPECT_EQ(keys::powerOwnedKey(vehicle), owned[vehicle]);
    }
}

TEST(ProfileKeys, IndicesOutOfRangeGiveAnEmptyKey) {
    // -1 and 5 lie just outside the five cars; the int limits would expose a check that does
    // arithmetic on the index first.
    for (const int car : {-1, 5, INT_MIN, INT_MAX})
        EXPECT_TRUE(keys::carKey(car, CarKey::Acc).empty()) << "car " << car;
    // Purchased is the last field, with value 4, so 5 is the first value past it.
    EXPECT_TRUE(keys::carKey(0, static_cast<CarKey>(5)).empty());
    EXPECT_TRUE(keys::carKey(0, static_cast<CarKey>(-1)).empty());
    for (const int vehicle : {-1, 4, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(keys::powerDurationKey(vehicle).empty()) << "vehicle " << vehicle;
        EXPECT_TRUE(keys::powerOwnedKey(vehicle).empty()) << "vehicle " << vehicle;
    }
}

TEST(ProfileKeys, EveryKeyIsDistinct) {
    std::set<std::string_view> all = {
        keys::coins,        keys::diamond,    keys::cars,        keys::FisrtTimeVisit,
        keys::MissionCount, keys::NewMission, keys::CurrentXp,   keys::Level,
        keys::Best,         keys::Distance,   keys::Destroyer,   keys::Login,
        keys::Sound,        keys::spin,       keys::SpinTime,    keys::Spinstatus,
        keys::petrol,       keys::PetrolTime, keys::Petrolstatus};
    // The count starts from the set's size, so two equal names in the list would make it start
    // below 19 and fail the last check.
    std::size_t count = all.size();
    // `count` rises with every insertion tried, while the set grows only for a new key; a
    // duplicate leaves the set behind.
    for (int car = 0; car < keys::carCount; ++car)
        for (int field = 0; field <= static_cast<int>(CarKey::Purchased); ++field, ++count)
            all.insert(keys::carKey(car, static_cast<CarKey>(field)));
    for (int vehicle = 0; vehicle < keys::powerVehicleCount; ++vehicle, count += 2) {
        all.insert(keys::powerDurationKey(vehicle));
        all.insert(keys::powerOwnedKey(vehicle));
    }
    EXPECT_EQ(all.size(), count);
    EXPECT_EQ(count, 19u + 25u + 8u);
}

}  // namespace
}  // namespace varno
