#pragma once
// The persistent key-value store behind the Profile: 32-bit ints and 32-bit floats under
// case-sensitive string keys. A key never written reads 0 of either kind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

enum class StoredKind { None, Int, Float };

struct StoredValue {
    StoredKind kind = StoredKind::None;
    int i = 0;
    float f = 0.0f;
};

class ProfileStore {
public:
    virtual ~ProfileStore() = default;

    // Reads are served from memory. Reading a key with the other kind than it was stored with
    // reads 0 (the game never does it; outside tools might).
    virtual int getInt(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual StoredValue get(std::string_view key) const = 0;

    // A changed value is read back at once; an equal value touches nothing. Until holdWrites()
    // each change reaches the file before the call returns; from then on the changes wait for
    // commit().
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;

    // Deletes every key (a fresh install).
    virtual void clear() = 0;

    // Keys in sorted order, for tools and tests.
    virtual std::vector<std::string> keys() const = 0;

    // False once a write has failed (read-only or full disk); the values stay in memory.
    virtual bool writable() const = 0;

    // A moment outside the frame loop (scene loads) to fold the journal into the main file and
    // make room for the keys written for the first time in the frames to come.
    virtual void checkpoint() {}

    // From now on the changes are kept for commit(), so that the changes of one frame (a purchase,
    // a result, a level-up) reach the file together or not at all.
    virtual void holdWrites() {}
    // Sends the held changes to the file in one transaction, without waiting for a file another
    // program holds. True when nothing is left unsaved; a change that failed is kept for the
    // next commit. A commit with nothing to send touches no file.
    virtual bool commit() { return true; }
    // The last commit, at exit: waits a little for a file another program holds, and says in one
    // line what could not be saved. False when progress of this run is lost.
    virtual bool commitAtExit() { return commit(); }
};

// A store that lives in memory only, for tests: as far as they are concerned it saves every
// write, so writable() is true.
std::unique_ptr<ProfileStore> makeMemoryStore();

// The same as the fallback when no profile file can be used: nothing the player does is kept,
// and writable() says so (false) from the start.
std::unique_ptr<ProfileStore> makeUnsavedStore();

}  // namespace varno
