#pragma once
// Helpers for tests that use real profile files: a temporary directory, raw file access, an
// outside SQLite reader, and file permissions that hold even for root.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <linux/capability.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace varno::test {

// A fresh directory under /tmp, removed with everything in it.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/varno-profile-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr) << "mkdtemp failed";
        path_ = made ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files in `dir` whose names start with `prefix`.
inline std::vector<std::string> filesStartingWith(const std::string& dir,
                                                  const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) out.push_back(entry.path().string());
    }
    return out;
}

// A second connection, as an outside tool would open the file.
class OutsideReader {
public:
    explicit OutsideReader(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr),
                  SQLITE_OK)
            << "cannot open " << path;
    }
    ~OutsideReader() { sqlite3_close_v2(db_); }
    OutsideReader(const OutsideReader&) = delete;
    OutsideReader& operator=(const OutsideReader&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

    // The rows of a query, each row's columns joined with '|' as the sqlite3 shell prints them.
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = sqlite3_column_text(statement, c);
                row +=
                    (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
            out.push_back(row);
        }
        sqlite3_finalize(statement);
        return out;
    }

    std::string one(const std::string& sql) {
        const auto all = rows(sql);
        return all.empty() ? std::string("<no row>") : all.front();
    }

private:
    sqlite3* db_ = nullptr;
};

// Runs `sql` on a fresh file, then leaves the profile table's key index empty though its pages
// are sound (the index is swapped with that of an empty table): every row is missing from it,
// and a rebuild from the rows mends it.
inline void makeWithEmptiedKeyIndex(const std::string& path, const std::string& sql) {
    OutsideReader file(path);
    file.exec(sql + "CREATE TABLE spare(key TEXT PRIMARY KEY);");
    const std::string ours =
        file.one("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_profile_1'");
    const std::string spare =
        file.one("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_spare_1'");
    file.exec(
        "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = CASE name WHEN "
        "'sqlite_autoindex_profile_1' THEN " +
        spare + " ELSE " + ours +
        " END WHERE name IN ('sqlite_autoindex_profile_1', 'sqlite_autoindex_spare_1');");
}

// While alive, file permissions bind this thread even when it runs as root (the test machines
// do): the capabilities that bypass them are dropped from the effective set and restored after.
class PermissionsEnforced {
public:
    PermissionsEnforced() {
        if (::geteuid() != 0) return;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        EXPECT_EQ(::syscall(SYS_capget, &header_, saved_), 0) << "capget failed";
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        EXPECT_EQ(::syscall(SYS_capset, &header_, lowered), 0) << "capset failed";
        active_ = true;
    }
    ~PermissionsEnforced() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// How many log lines written since the last call contain `text`.
inline int logLinesWith(const std::string& text) {
    int count = 0;
    for (const auto& line : log::takeRecent())
        count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace varno::test
