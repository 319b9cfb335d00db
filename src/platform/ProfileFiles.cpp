#include "platform/ProfileFiles.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace varno {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string freeName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string name = base;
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

}  // namespace

bool makeParentDirectories(const std::string& path, std::string& error) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) error = "cannot create " + parent.string() + ": " + ec.message();
    return !ec;
}

bool hasJournal(const std::string& path) {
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
