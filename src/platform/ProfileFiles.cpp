/*
 * Finds the home folder, checks and prepares the path of a profile, and renames a damaged file out
 * of the way. The path checks rest on exists(), which looks at the name itself and not at what a
 * link points to. keepAside() picks one free name, then gives it to the companions and the main
 * file. Failed renames and directory creation come back as false with a reason in `error`.
 */
#include "platform/ProfileFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace varno {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// A link to nothing counts as present. A status that cannot be read counts as absent, so
// isProfilePath() lets such a path through.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string freeName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string name = base;
    // With `p.corrupt-1700000000` taken, `p.corrupt-1700000000.1` is tried next, then `.2`.
    for (int n = 1; exists(name); ++n)
        name = base + "." + std::to_string(n);
    return name;
}

bool move(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = "cannot rename " + from + ": " + ec.message();
    return !ec;
}

std::string kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "is a directory";
        case fs::file_type::character:
        case fs::file_type::block:
            return "is a device";
        case fs::file_type::fifo:
            return "is a pipe";
        case fs::file_type::socket:
            return "is a socket";
        default:
            return "is not a regular file";
    }
}

}  // namespace

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return home;
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    // A user without an entry gives 0 with `found` null, hence both tests. The strings of `entry`
    // lie in `buffer`, so the folder has to be copied into the returned string.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || !fs::path(found->pw_dir).is_absolute())
        return "";
    return found->pw_dir;
}

bool isProfilePath(const std::string& path, std::string& error) {
    if (!exists(path)) return true;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before `ec`, because a missing target may set `ec` too and would then pass as usable.
    if (status.type() == fs::file_type::not_found) {
        error = "is a link to nothing";
        return false;
    }
    // Unreadable folders and the like are for the open to report.
    if (ec || status.type() == fs::file_type::regular) return true;
    error = kindOf(status.type());
    return false;
}

bool makeParentDirectories(const std::string& path, std::string& error) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) error = "cannot create " + parent.string() + ": " + ec.message();
    return !ec;
}

bool hasJournal(const std::string& path) {
    // -shm does not count: it only indexes the -wal and holds no values of its own.
    return exists(path + "-wal") || exists(path + "-journal");
}

bool keepAside(const std::string& path, std::string& aside, std::string& error) {
    aside = freeName(path);
    // The main file moves last: a journal left behind would be replayed into the fresh file.
    for (const char* suffix : kCompanions) {
        if (exists(path + suffix) && !move(path + suffix, aside + suffix, error)) return false;
    }
    return move(path, aside, error);
}

}  // namespace varno
