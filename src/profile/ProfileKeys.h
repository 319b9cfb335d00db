#pragma once
// Every Profile key, letter for letter as stored ("FisrtTimeVisit", "Lamb" and "Buggati" are the
// keys' own forms), with the kind it is read and written with, and the first-visit defaults.
#include <array>
#include <string_view>

namespace varno::keys {

inline constexpr std::string_view coins = "coins";                    // int
inline constexpr std::string_view diamond = "diamond";                // int
inline constexpr std::string_view cars = "cars";                      // int, car index 0..4
inline constexpr std::string_view FisrtTimeVisit = "FisrtTimeVisit";  // int, 1 once initialised
inline constexpr std::string_view MissionCount = "MissionCount";      // int, 1..210
inline constexpr std::string_view NewMission = "NewMission";          // int, 0 or 1
inline constexpr std::string_view CurrentXp = "CurrentXp";            // int
inline constexpr std::string_view Level = "Level";                    // int
inline constexpr std::string_view Best = "Best";                      // int, metres
inline constexpr std::string_view Distance = "Distance";              // int, metres
inline constexpr std::string_view Destroyer = "Destroyer";            // int
inline constexpr std::string_view Login = "Login";                    // int, 0 or 1
inline constexpr std::string_view Sound = "Sound";                    // int, 1 = sound off
inline constexpr std::string_view spin = "spin";                      // int
inline constexpr std::string_view SpinTime = "SpinTime";              // int, epoch seconds
inline constexpr std::string_view Spinstatus = "Spinstatus";          // int, 0 or 1
inline constexpr std::string_view petrol = "petrol";                  // float, 1.0 = full
inline constexpr std::string_view PetrolTime = "PetrolTime";          // int, epoch seconds
inline constexpr std::string_view Petrolstatus = "Petrolstatus";      // int, 0 or 1

inline constexpr int carCount = 5;
inline constexpr int powerVehicleCount = 4;

// Car prefixes by car index.
inline constexpr std::array<std::string_view, carCount> carPrefixes = {"Dodge", "Mustang", "Camaro",
                                                                       "Lamb", "Buggati"};

// The four float stats and the int owned flag of a car: `<prefix>Acc` .. `<prefix>Purchased`.
enum class CarKey { Acc, Speed, Resist, Turbo, Purchased };

// The key of one car's stat or owned flag; empty (a key the stores ignore) for a car index
// outside 0..4.
std::string_view carKey(int car, CarKey which);

// By power-vehicle index 0..3 (monster truck, tank, bike, jet): the float duration-upgrade key
// and the int owned flag.
inline constexpr std::array<std::string_view, powerVehicleCount> powerDurationKeys = {
    "powercar1", "powercar2", "powercar3", "powercar4"};
inline constexpr std::array<std::string_view, powerVehicleCount> powerOwnedKeys = {
    "monster", "tank", "bike", "jet"};

// Empty for an index outside 0..3.
std::string_view powerDurationKey(int vehicle);
std::string_view powerOwnedKey(int vehicle);

// First-visit defaults.
struct CarDefaults {
    float acc;
    float speed;
    float resist;
    float turbo;
    int purchased;
};

inline constexpr std::array<CarDefaults, carCount> firstVisitCars = {{
    {0.2f, 0.1f, 0.2f, 0.2f, 1},  // Dodge: owned from the start
    {0.3f, 0.2f, 0.3f, 0.2f, 0},  // Mustang
    {0.3f, 0.4f, 0.4f, 0.3f, 0},  // Camaro
    {0.5f, 0.6f, 0.2f, 0.6f, 0},  // Lamb
    {0.5f, 0.6f, 0.2f, 0.6f, 0},  // Buggati
}};
inline constexpr float firstVisitPowerDuration = 0.1f;
inline constexpr std::array<int, powerVehicleCount> firstVisitPowerOwned = {1, 0, 0, 0};
inline constexpr int firstVisitCoins = 1000;
inline constexpr int firstVisitDiamond = 10;
inline constexpr int firstVisitMissionCount = 1;

}  // namespace varno::keys
