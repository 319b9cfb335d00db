#pragma once
// The Profile in an SQLite file that outside tools may read:
//   CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL,
//                        kind TEXT NOT NULL CHECK(kind IN ('int','float')), value NOT NULL)
// ints as INTEGER, floats as REAL holding the single-precision value. Reads come from memory,
// loaded at open. A changed value is upserted before the setter returns, or, once writes are
// held, with every other change at the next commit, in one transaction (WAL journal,
// synchronous=NORMAL: a commit survives the process being killed); an equal value touches
// nothing. The journal is folded into the file only by checkpoint(), never during a write.
//
// A write that fails keeps the value in memory, logs one warning and makes writable() false;
// every later write (or commit) tries again to save all that is missing, and writable() turns
// true again once that succeeds. A NaN is held in memory only (SQLite cannot store one); the file
// keeps the key's previous value. Rows of unknown keys, or of the other kind than the game reads a
// key with, stay in the file as they are.
#include <memory>
#include <string>

#include "platform/ProfileStore.h"

namespace varno {

struct ProfileOpening {
    std::unique_ptr<ProfileStore> store;  // null when the profile is refused
    std::string refusal;                  // why, in one line naming the profile
    bool inUse = false;                   // refused because another owns it
};

// Opens the profile at `path`, creating it and its missing directories, and owns it while the
// store lives: no other process (or store) can open it meanwhile. Refused, and left untouched,
// when another owns it or the path names something that is not a regular file. Otherwise it
// never fails:
// - small damage is repaired in the file, the rest kept, and one warning says what was mended
//   (see loadProfile);
// - a file that cannot be read as a profile (not a database, truncated, another table layout,
//   a row neither int nor float) is renamed to `<path>.corrupt-<unix time>` with its -wal and
//   -shm files, one warning names the file and the fault, and a fresh profile starts at `path`;
// - a read-only file, or a file in a read-only folder with no journal beside it, is read, and its
//   store starts with writable() false;
// - when no file can be opened or created, one warning is logged and a store kept in memory
//   returned, whose writable() is false: nothing the player does can be saved.
ProfileOpening openProfile(const std::string& path);

// openProfile() for tools and tests: a refused profile gives a store kept in memory, whose
// writable() is false, and one warning with the reason.
std::unique_ptr<ProfileStore> openProfileStore(const std::string& path);

// VARNO_PROFILE if set, else $XDG_DATA_HOME/varno/profile.db, else
// HOME/.local/share/varno/profile.db with HOME the user's home folder (see homeFolder()); empty
// when there is none. Empty variables and a relative XDG_DATA_HOME are ignored.
std::string defaultProfilePath();

}  // namespace varno
