/*
 * Maps car and vehicle indices to stored key names through fixed tables. The views returned point
 * at string literals, so they stay valid for the whole run.
 */
#include "profile/ProfileKeys.h"

namespace varno::keys {
namespace {

// Spelled out rather than built at run time, so that a key costs no allocation to name.
constexpr std::size_t kFieldCount = static_cast<std::size_t>(CarKey::Purchased) + 1;

// Rows follow the car index and columns the order of CarKey, so a change to either order must be
// made here too. Purchased has to stay the last enumerator, since it sets the column count.
constexpr std::array<std::array<std::string_view, kFieldCount>, carCount> kCarKeys = {{
    {"DodgeAcc", "DodgeSpeed", "DodgeResist", "DodgeTurbo", "DodgePurchased"},
    {"MustangAcc", "MustangSpeed", "MustangResist", "MustangTurbo", "MustangPurchased"},
    {"CamaroAcc", "CamaroSpeed", "CamaroResist", "CamaroTurbo", "CamaroPurchased"},
    {"LambAcc", "LambSpeed", "LambResist", "LambTurbo", "LambPurchased"},
    {"BuggatiAcc", "BuggatiSpeed", "BuggatiResist", "BuggatiTurbo", "BuggatiPurchased"},
}};

// The index is compared as an int before the cast; a negative one would otherwise become a huge
// subscript.
template <std::size_t N>
std::string_view at(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)]
                                                     : std::string_view{};
}

}  // namespace

// The car is checked first because it picks the row: (3, Turbo) gives "LambTurbo", while car 5
// gives an empty key.
std::string_view carKey(int car, CarKey which) {
    if (car < 0 || car >= carCount) return {};
    return at(kCarKeys[static_cast<std::size_t>(car)], static_cast<int>(which));
}

std::string_view powerDurationKey(int vehicle) {
    return at(powerDurationKeys, vehicle);
}
std::string_view powerOwnedKey(int vehicle) {
    return at(powerOwnedKeys, vehicle);
}

}  // namespace varno::keys
