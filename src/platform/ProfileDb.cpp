/*
 * Stores a profile's typed values as rows of one SQLite table, written through two statements
 * compiled once per connection. An opener yields a connection whose statements are still null;
 * prepare() must succeed before upsert() or remove() is called. Failures of a live connection go
 * through fail(), which keeps code and text until the next failure, while the openers write theirs
 * to the caller's string.
 */
#include "platform/ProfileDb.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace varno {
namespace {

// An existing table passes whatever its columns; one that does not fit shows up when the upsert is
// compiled. The value column has no type, so numbers stay as bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS profile(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float')), value NOT NULL)";

constexpr const char* kUpsert =
    "INSERT INTO profile(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

constexpr const char* kRemove = "DELETE FROM profile WHERE key = ?1";

// Long enough to outwait another connection's short write.
constexpr int kBusyTimeoutMs = 250;

// SQLite's words, with the system's reason when a file operation failed.
std::string describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The low byte of an extended code is its primary code: 266 (a failed read) & 0xff gives 10,
    // SQLITE_IOERR.
    const int primary = code & 0xff;
    const int system = db ? sqlite3_system_errno(db) : 0;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && system != 0)
        text += std::string(" (") + std::strerror(system) + ")";
    return text;
}

// The path as a file: URI, with the characters that URIs give a meaning escaped.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // For example, "a?b" becomes "file:a%3Fb"; left bare, the question mark would end the path
        // and start the parameters.
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

std::unique_ptr<ProfileDb> ProfileDb::openUnchanging(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2((fileUri(path) + "?immutable=1").c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db, rc);
        // A failed open usually still hands back a handle, which holds the message and must be
        // closed after it is read; closing null does nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<ProfileDb>(new ProfileDb(db));
}

std::unique_ptr<ProfileDb> ProfileDb::open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db, rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be a profile, closing must not fold or delete its journal: a
    // damaged file is kept aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return std::unique_ptr<ProfileDb>(new ProfileDb(db));
}

std::unique_ptr<ProfileDb> ProfileDb::connect(const std::string& path, std::string& error) {
    auto db = open(path, error);
    if (!db) return nullptr;
    // SQLite reports success even when it falls back to reading only, so this has to be asked.
    if (db->readOnly()) {
        error = "the file is read-only";
        return nullptr;
    }
    if (!db->prepare()) {
        error = db->error();
        return nullptr;
    }
    return db;
}

ProfileDb::~ProfileDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close_v2(db_);
}

bool ProfileDb::readOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

bool ProfileDb::refusedSchema() const {
    return (errorCode_ & 0xff) == SQLITE_ERROR;
}

// The table and the upsert come first, so that a file whose tables SQLite refuses is left as it
// was found (it is kept aside unchanged).
bool ProfileDb::prepare() {
    if (!exec(kCreateTable)) return false;
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    // If the first compile below fails, remove_ would otherwise still point at a freed statement,
    // which the destructor would finalize again.
    upsert_ = remove_ = nullptr;
    if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, kRemove, -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) !=
            SQLITE_OK)
        return fail();
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
        !exec("PRAGMA wal_autocheckpoint=0"))
        return false;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

bool ProfileDb::upsert(std::string_view key, const StoredValue& value) {
    if (value.kind == StoredKind::None) return true;
    // SQLite binds a NaN as NULL, which the NOT NULL column would refuse.
    if (value.kind == StoredKind::Float && std::isnan(value.f)) return true;
    // SQLITE_STATIC leaves the bytes with the caller; step() drops the binding before returning,
    // so the key need only outlive this call.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value.kind == StoredKind::Int) {
        sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, value.i);
    } else {
        sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value.f));
    }
    return step(upsert_);
}

// Removing a key that has no row also succeeds.
bool ProfileDb::remove(std::string_view key) {
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return step(remove_);
}

bool ProfileDb::deleteAll() {
    return exec("DELETE FROM profile");
}
bool ProfileDb::begin() {
    // IMMEDIATE takes the write lock now, so a busy file fails here and not halfway through the
    // writes.
    return exec("BEGIN IMMEDIATE");
}
bool ProfileDb::commit() {
    return exec("COMMIT");
}

void ProfileDb::rollback() {
    // SQLite may already have rolled back by itself after an error, which turns autocommit on
    // again. The result is ignored, so error() keeps the earlier reason.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void ProfileDb::setWait(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void ProfileDb::checkpoint() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool ProfileDb::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
}

bool ProfileDb::step(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE || fail();
    // Done after a failure too: a statement not reset refuses new bindings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool ProfileDb::fail() {
    errorCode_ = sqlite3_extended_errcode(db_);
    error_ = describe(db_, errorCode_);
    return false;
}

}  // namespace varno
