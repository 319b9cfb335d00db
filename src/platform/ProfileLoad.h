#pragma once
// Reading a profile file into memory. A damaged file (not a database, corrupt pages, another
// table layout, a row that is not an int or a float) is told apart from a file that cannot be
// read just now (locked, an I/O error), which must be left alone.
#include <string>
#include <vector>

#include "platform/ProfileMap.h"

struct sqlite3;

namespace varno {

// FolderNotWritable: SQLite cannot make the journal's index beside the file, which it needs to read
// a journaled file; the file itself may be fine (a read-only folder or disk).
enum class LoadFault { None, Damaged, Unreadable, FolderNotWritable };

struct LoadResult {
    LoadFault fault = LoadFault::None;
    std::string what;                  // the reason, for the log
    std::vector<std::string> repairs;  // what was mended, for the log
    std::vector<std::string> dropped;  // keys whose rows the file is to lose
};

// Checks the file and reads every row of the profile table into `into`. A missing table is no
// fault (a fresh file). Rows of the other kind than a key is used with are kept as they are.
// Small damage is mended instead: a key index that can be rebuilt is rebuilt in the file; a row
// that holds a number in another form (text, an int beyond 32 bits, a whole REAL in an int) is
// read as that number, clamped to the int range, and listed among the changes of `into` so
// that the store writes it back in its own form; a row that holds no number of its kind, or is
// of another kind, is dropped. Every other row is kept.
LoadResult loadProfile(sqlite3* db, ProfileMap& into);

// The fault of a failed SQLite call, by its extended result code.
LoadResult faultOf(int code, std::string what);

}  // namespace varno
