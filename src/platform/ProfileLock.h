#pragma once
// One process owns a profile: an advisory lock on the file, held while the lock lives, that a
// second process (or a second store of this one) cannot take. Outside tools that read the file
// through SQLite are not hindered: its own locks are of another kind.
#include <string>

namespace varno {

class ProfileLock {
public:
    enum class State {
        Owned,     // this lock holds the file
        InUse,     // another process (or store) holds it
        Unlocked,  // no file to lock (it cannot be opened or created): nothing can own it
    };

    // Locks `path`, creating an empty file when none is there (SQLite takes an empty file as a
    // fresh profile). Never blocks.
    explicit ProfileLock(const std::string& path);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    State state() const { return state_; }

private:
    // Closing another descriptor of the file would drop SQLite's own locks on it, so this one
    // stays open until the lock ends, after every SQLite connection of the store has closed.
    int fd_ = -1;
    State state_ = State::Unlocked;
};

}  // namespace varno
