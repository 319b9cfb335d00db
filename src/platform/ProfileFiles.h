#pragma once
// The file-system side of the profile: its directory and keeping a damaged file aside.
#include <string>

namespace varno {

// $HOME when it is an absolute path, else the user's home folder in the password database when
// that is absolute, else empty: never the current folder.
std::string homeFolder();

// True when `path` names nothing yet or a regular file (through links); else false, with `error`
// saying what it is ("is a directory").
bool isProfilePath(const std::string& path, std::string& error);

// Creates the missing directories above `path`. False, with `error` set, when that fails.
bool makeParentDirectories(const std::string& path, std::string& error);

// A journal beside the file (-wal or -journal): values that may not be in the file itself yet.
bool hasJournal(const std::string& path);

// Renames `path` to `<path>.corrupt-<unix time>` (a counter is added when that name is taken)
// with its -wal, -shm and -journal files renamed alike, so that SQLite opens the kept copy with
// its journal. False, with `error` set, when a file cannot be moved.
bool keepAside(const std::string& path, std::string& aside, std::string& error);

}  // namespace varno
