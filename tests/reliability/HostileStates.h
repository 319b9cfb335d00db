#pragma once
// The table of damaged stored states the game must survive: every key at extremes, keys of the
// other kind, unknown keys, damaged files, files of another layout, and a profile that cannot be
// written (read-only, a full disk, no folder for it).
#include <functional>
#include <string>
#include <vector>

namespace varno::test {

// What the store makes of the state.
enum class Expect {
    Kept,        // read as it is; the game's writes are saved
    SetAside,    // kept aside as damaged; the game starts from a fresh profile, which is saved
    Repaired,    // a played profile with small damage: mended in place, every good row kept
    NotSaved,    // read, but writes fail until the hindrance is lifted; then all are saved
    MemoryOnly,  // no file can be used at all: the game plays on from memory
};

// What stands in the way of saving while the game plays.
enum class Hindrance {
    None,
    ReadOnlyFile,    // the file is write-protected from the launch on
    ReadOnlyFolder,  // its folder is write-protected from the launch on
    FullDisk,        // no file may grow once the game has opened the profile
};

struct HostileState {
    std::string name;
    // Leaves the profile at `path` (inside a fresh folder) as the game finds it at launch.
    std::function<void(const std::string& path)> make;
    // Console lines run at launch, before the menu: values that no file can hold (a NaN).
    std::string inGame;
    Expect expect = Expect::Kept;
    Hindrance hindrance = Hindrance::None;
    // The profile's place inside the fresh folder.
    std::string file = "profile.db";
};

std::vector<HostileState> hostileStates();

}  // namespace varno::test
