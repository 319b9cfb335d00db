#include "platform/ProfileLoad.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/StdCompat.h"
#include "platform/Value.h"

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

bool indexIsSound(sqlite3* db, LoadResult& result) {
    // The full check: the quick one takes an index that lost its entries for a sound one.
    Query check(db, "PRAGMA integrity_check(profile)");
    if (!check.next()) {
        result = check.fault();
        return false;
    }
    if (check.text(0) == "ok") return true;
    result = damaged(log::printable(check.text(0), 200));
    return false;
}

// The profile table and its key index only: damage in other tables of the file (the local game
// service keeps its own there) is no reason to set the player's progress aside. An index whose
// pages are sound but whose entries are wrong is rebuilt from the rows.
LoadResult checkIntegrity(sqlite3* db) {
    // A row against the table's constraints is for readRows to mend, not damage to the file.
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    LoadResult result;
    const bool sound = indexIsSound(db, result);
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    if (sound) return result;
    if (sqlite3_exec(db, "REINDEX profile", nullptr, nullptr, nullptr) != SQLITE_OK) return result;
    LoadResult after;
    if (!indexIsSound(db, after)) return result;
    after.repairs.push_back("rebuilt its key index");
    return after;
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

int clamped(double value) {
    return static_cast<int>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

// The number a text reads as, spaces around it allowed.
std::optional<double> numberIn(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    double value = 0.0;
    const auto [end, ec] = compat::floatFromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A row's value as the game reads it, or none; `converted` when the file holds it in another
// form than the store writes.
std::optional<StoredValue> intValue(const Query& row, bool& converted) {
    std::optional<double> number;
    switch (row.type(2)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = row.integer(2);
            if (value >= INT32_MIN && value <= INT32_MAX)
                return StoredValue{StoredKind::Int, static_cast<int>(value), 0.0f};
            converted = true;
            return StoredValue{StoredKind::Int, value < 0 ? INT32_MIN : INT32_MAX, 0.0f};
        }
        case SQLITE_FLOAT:
            number = row.real(2);
            break;
        case SQLITE_TEXT:
            number = numberIn(row.text(2));
            break;
        default:
            break;
    }
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
    converted = true;
    return StoredValue{StoredKind::Int, clamped(*number), 0.0f};
}

std::optional<StoredValue> floatValue(const Query& row, bool& converted) {
    switch (row.type(2)) {
        case SQLITE_NULL:  // SQLite reads a stored NaN back as NULL
            return StoredValue{StoredKind::Float, 0, std::numeric_limits<float>::quiet_NaN()};
        case SQLITE_INTEGER:
            return StoredValue{StoredKind::Float, 0, static_cast<float>(row.integer(2))};
        case SQLITE_FLOAT:
            return StoredValue{StoredKind::Float, 0, narrowed(row.real(2))};
        case SQLITE_TEXT:
            if (const auto number = numberIn(row.text(2))) {
                converted = true;
                return StoredValue{StoredKind::Float, 0, narrowed(*number)};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void put(ProfileMap& into, std::string_view key, const StoredValue& value) {
    if (value.kind == StoredKind::Int) {
        into.setInt(key, value.i);
    } else {
        into.setFloat(key, value.f);
    }
}

std::string shown(const StoredValue& value) {
    return value.kind == StoredKind::Int ? std::to_string(value.i) : formatFloat(value.f);
}

// Mended rows are put in after the sound ones have been forgotten as changes, so that only they
// are written back.
LoadResult readRows(sqlite3* db, ProfileMap& into) {
    Query rows(db, "SELECT key, kind, value FROM profile");
    LoadResult result;
    std::vector<std::pair<std::string, StoredValue>> mended;
    while (rows.next()) {
        const std::string key(rows.text(0));
        const std::string_view kind = rows.text(1);
        const std::string held = "key '" + log::printable(key) + "' of kind '" +
                                 log::printable(kind) + "' held '" + log::printable(rows.text(2)) +
                                 "'";
        bool converted = false;
        std::optional<StoredValue> value;
        if (kind == "int") value = intValue(rows, converted);
        if (kind == "float") value = floatValue(rows, converted);
        if (!value) {
            result.dropped.push_back(key);
            result.repairs.push_back("dropped " + held);
        } else if (converted) {
            mended.emplace_back(key, *value);
            result.repairs.push_back(held + ", now " + shown(*value));
        } else {
            put(into, key, *value);
        }
    }
    if (rows.failed()) return rows.fault();
    into.forgetChanges();
    for (const auto& [key, value] : mended)
        put(into, key, value);
    return result;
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
    LoadResult checked = checkIntegrity(db);
    if (checked.fault != LoadFault::None) return checked;
    LoadResult result = readRows(db, into);
    result.repairs.insert(result.repairs.begin(), checked.repairs.begin(), checked.repairs.end());
    return result;
}

}  // namespace varno
