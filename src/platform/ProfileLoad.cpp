#include "platform/ProfileLoad.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace varno {
namespace {

class Query {
public:
    Query(sqlite3* db, const char* sql) : db_(db) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(statement_); }

    // True while there is a row; afterwards failed() tells an error from the end.
    bool next() {
        if (rc_ == SQLITE_OK || rc_ == SQLITE_ROW) rc_ = sqlite3_step(statement_);
        return rc_ == SQLITE_ROW;
    }
    bool failed() const { return rc_ != SQLITE_DONE; }
    LoadResult fault() const { return faultOf(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)); }

    std::string_view text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        if (!chars) return {};
        return {chars, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }
    int type(int column) const { return sqlite3_column_type(statement_, column); }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int rc_;
};

LoadResult damaged(std::string what) {
    return {LoadFault::Damaged, std::move(what)};
}

// The profile table and its key index only: damage in other tables of the file (the local game
// service keeps its own there) is no reason to set the player's progress aside.
LoadResult checkIntegrity(sqlite3* db) {
    Query check(db, "PRAGMA quick_check(profile)");
    if (!check.next()) return check.fault();
    if (check.text(0) != "ok") return damaged(std::string(check.text(0)));
    return {};
}

struct Column {
    std::string name;
    std::string type;
    bool primary;
};

bool named(const Column& column, const char* name) {
    return sqlite3_stricmp(column.name.c_str(), name) == 0;
}

// The columns in order, and a text key as the only primary key (an INTEGER key would be the rowid
// and refuse text): what the upsert needs.
bool fitsTheUpsert(const std::vector<Column>& columns) {
    return columns.size() == 3 && named(columns[0], "key") && named(columns[1], "kind") &&
           named(columns[2], "value") && columns[0].primary && !columns[1].primary &&
           !columns[2].primary && sqlite3_stricmp(columns[0].type.c_str(), "TEXT") == 0;
}

// `present` is false when there is no profile table yet.
LoadResult checkColumns(sqlite3* db, bool& present) {
    Query info(db, "PRAGMA table_info(profile)");
    std::vector<Column> columns;
    while (info.next())
        columns.push_back(
            {std::string(info.text(1)), std::string(info.text(2)), info.integer(5) != 0});
    if (info.failed()) return info.fault();
    present = !columns.empty();
    if (!present || fitsTheUpsert(columns)) return {};
    std::string list;
    for (const auto& column : columns)
        list += (list.empty() ? "" : ", ") + column.name;
    return damaged("its profile table has other columns: " + list);
}

float narrowed(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        return std::copysign(std::numeric_limits<float>::infinity(), value);
    return static_cast<float>(value);
}

bool readValue(const Query& row, std::string_view kind, ProfileMap& into) {
    const std::string_view key = row.text(0);
    const int type = row.type(2);
    if (kind == "int") {
        const sqlite3_int64 value = row.integer(2);
        if (type != SQLITE_INTEGER || value < INT32_MIN || value > INT32_MAX) return false;
        into.setInt(key, static_cast<int>(value));
        return true;
    }
    if (type == SQLITE_NULL) {
        // SQLite reads a stored NaN back as NULL.
        into.setFloat(key, std::numeric_limits<float>::quiet_NaN());
    } else if (type == SQLITE_INTEGER) {
        into.setFloat(key, static_cast<float>(row.integer(2)));
    } else if (type == SQLITE_FLOAT) {
        into.setFloat(key, narrowed(row.real(2)));
    } else {
        return false;
    }
    return true;
}

LoadResult readRows(sqlite3* db, ProfileMap& into) {
    Query rows(db, "SELECT key, kind, value FROM profile");
    while (rows.next()) {
        const std::string key(rows.text(0));
        const std::string_view kind = rows.text(1);
        if (kind != "int" && kind != "float")
            return damaged("key '" + key + "' has kind '" + std::string(kind) + "'");
        if (!readValue(rows, kind, into))
            return damaged("key '" + key + "' of kind " + std::string(kind) + " holds '" +
                           std::string(rows.text(2).substr(0, 40)) + "'");
    }
    return rows.failed() ? rows.fault() : LoadResult{};
}

}  // namespace

LoadResult faultOf(int code, std::string what) {
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return {LoadFault::Damaged, std::move(what)};
    if (code == SQLITE_READONLY_DIRECTORY) return {LoadFault::FolderNotWritable, std::move(what)};
    return {LoadFault::Unreadable, std::move(what)};
}

LoadResult loadProfile(sqlite3* db, ProfileMap& into) {
    bool present = false;
    if (auto result = checkColumns(db, present); result.fault != LoadFault::None) return result;
    if (!present) return {};
    if (auto result = checkIntegrity(db); result.fault != LoadFault::None) return result;
    return readRows(db, into);
}

}  // namespace varno
