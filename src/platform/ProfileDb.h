#pragma once
// One SQLite connection to a profile file. The upsert that every changed value runs is prepared
// once and binds the key without copying it. Failures return false and leave their reason in
// error(); nothing throws.
#include <memory>
#include <string>
#include <string_view>

#include "platform/ProfileStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace varno {

class ProfileDb {
public:
    // Opens the file for reading and writing, creating it when missing; a write-protected file
    // opens for reading only. Null, with `error` set, when no file can be opened.
    static std::unique_ptr<ProfileDb> open(const std::string& path, std::string& error);

    // Opens the file for reading only, as a file that nothing changes: no locks, no journal. For
    // a file whose folder cannot be written (SQLite cannot read it otherwise), and only right
    // while no journal lies beside it.
    static std::unique_ptr<ProfileDb> openUnchanging(const std::string& path, std::string& error);

    // open() and prepare(): a connection ready for writes, or null with `error` set.
    static std::unique_ptr<ProfileDb> connect(const std::string& path, std::string& error);

    ProfileDb(const ProfileDb&) = delete;
    ProfileDb& operator=(const ProfileDb&) = delete;
    ~ProfileDb();

    sqlite3* handle() const { return db_; }
    bool readOnly() const;

    // WAL journal, synchronous=NORMAL, automatic checkpoints off, the table, the upsert.
    bool prepare();

    // A NaN cannot be stored (SQLite has none): the row keeps its value and the call succeeds.
    bool upsert(std::string_view key, const StoredValue& value);
    bool remove(std::string_view key);
    bool deleteAll();
    bool begin();
    bool commit();
    void rollback();

    // How long a write waits for a file another connection holds before it fails.
    void setWait(int milliseconds);

    // A passive checkpoint: folds what it can of the journal into the file without waiting.
    void checkpoint();

    const std::string& error() const { return error_; }
    // The last failure was SQLite refusing the file's tables (an index or view named profile,
    // a table the upsert does not fit), not a failing disk.
    bool refusedSchema() const;

private:
    explicit ProfileDb(sqlite3* db) : db_(db) {}
    bool exec(const char* sql);
    bool step(sqlite3_stmt* statement);
    bool fail();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string error_;
    int errorCode_ = 0;
};

}  // namespace varno
