/*
 * Keeps the sign-in answer, best scores and highest progress in memory and copies them to SQLite
 * whenever one changes. A call goes to session_ first; the session's signed-in state then decides
 * whether the report counts, and a changed record goes through save(), which writes the whole set
 * in one transaction. The constructor loads the kept records, and if opening or loading fails
 * file_ stays null until a later save() opens it again. The saving_ flag limits the log to one
 * line when saving stops and one when it works again.
 */
#include "platform/SqliteGameServices.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace varno {
namespace {

// Run at every open, hence IF NOT EXISTS. The primary keys are also what the ON CONFLICT(id)
// clauses in File::save() match on.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS service_signin(id INTEGER PRIMARY KEY CHECK(id = 1), "
    "signed_in INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS leaderboard(id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievement(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL);";

// Checkpoints stay with the profile's scene-load moments, never inside a frame's write.
constexpr const char* kJournal =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;";

// Long enough to outwait the profile connection's short write, short enough not to freeze a frame.
constexpr int kBusyTimeoutMs = 250;

// Owns one prepared statement. A failed prepare or step clears ok_, and row() then steps no
// further, so a caller may loop first and ask ok() once at the end.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    // False means either the end of the rows or an error; only ok() tells them apart.
    bool row() {
        if (!ok_) return false;
        const int rc = sqlite3_step(s_);
        ok_ = rc == SQLITE_ROW || rc == SQLITE_DONE;
        return rc == SQLITE_ROW;
    }
    // Runs a statement that returns no rows, with its parameters bound from 1 on.
    template <class... T>
    bool run(const T&... values) {
        // The comma fold runs left to right, so run(id, value) binds id to ?1 and value to ?2.
        int i = 0;
        (bind(++i, values), ...);
        row();
        // Without the reset, the next run() on this statement could not bind new values.
        sqlite3_reset(s_);
        return ok_;
    }
    std::string text(int column) const {
        // The text is fetched before its length, because sqlite3_column_bytes then counts the
        // bytes of that same UTF-8 form. A NULL column gives an empty string.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return chars ? std::string(chars, sqlite3_column_bytes(s_, column)) : std::string();
    }
    // Column types in SQLite are only a preference, so text can sit in an INTEGER column. Ask
    // before reading the value, since a conversion makes the reported type meaningless.
    bool isNumber(int column) const {
        const int type = sqlite3_column_type(s_, column);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(s_, column); }
    double real(int column) const { return sqlite3_column_double(s_, column); }

private:
    void bind(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    // Integers must arrive as std::int64_t: a plain int would convert equally well to double and
    // make the call ambiguous.
    void bind(int i, std::int64_t v) { sqlite3_bind_int64(s_, i, v); }
    void bind(int i, double v) { sqlite3_bind_double(s_, i, v); }

    sqlite3_stmt* s_ = nullptr;
    bool ok_ = false;
};

}  // namespace

// The service's connection to the profile file.
class SqliteGameServices::File {
public:
    static std::unique_ptr<File> open(const std::string& path, std::string& error) {
        sqlite3* db = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Wrapped before rc is checked, because a failed open usually still yields a handle that
        // has to be closed and that holds the error message.
        std::unique_ptr<File> file(new File(db));
        if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (rc == SQLITE_OK && file->exec(kJournal) && file->exec(kSchema)) return file;
        error = file->reason();
        return nullptr;
    }
    ~File() { sqlite3_close_v2(db_); }

    // Rows whose values are not numbers are skipped.
    bool load(Records& into, std::string& error) {
        // Rows read before a failure stay in `into`.
        Statement signin(db_, "SELECT signed_in FROM service_signin WHERE id = 1");
        while (signin.row())
            into.signedIn = signin.integer(0) != 0;
        Statement scores(db_, "SELECT id, score FROM leaderboard");
        while (scores.row())
            if (scores.isNumber(1)) into.scores[scores.text(0)] = scores.integer(1);
        Statement progress(db_, "SELECT id, percent FROM achievement");
        while (progress.row())
            if (progress.isNumber(1)) into.progress[progress.text(0)] = progress.real(1);
        if (signin.ok() && scores.ok() && progress.ok()) return true;
        error = reason();
        return false;
    }

    // Everything in one transaction: the records reach the file together or not at all. A kept
    // score or progress is never lowered, also by records that could not be read at open.
    bool save(const Records& records, std::string& error) {
        Statement signin(db_,
                         "INSERT INTO service_signin(id, signed_in) VALUES(1, ?1) "
                         "ON CONFLICT(id) DO UPDATE SET signed_in = excluded.signed_in");
        Statement score(db_,
                        "INSERT INTO leaderboard(id, score) VALUES(?1, ?2) "
                        "ON CONFLICT(id) DO UPDATE SET score = max(score, excluded.score)");
        Statement percent(db_,
                          "INSERT INTO achievement(id, percent) VALUES(?1, ?2) "
                          "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)");
        // BEGIN IMMEDIATE takes the write lock up front, so waiting for another connection happens
        // here and not halfway through the upserts. After the first failure the remaining steps
        // are skipped.
        bool ok = signin.ok() && score.ok() && percent.ok() && exec("BEGIN IMMEDIATE");
        ok = ok && signin.run(std::int64_t{records.signedIn ? 1 : 0});
        for (const auto& [id, value] : records.scores)
            ok = ok && score.run(id, value);
        for (const auto& [id, value] : records.progress)
            ok = ok && percent.run(id, value);
        if (ok && exec("COMMIT")) return true;
        // Read before the rollback, which would replace the connection's last error. Autocommit is
        // still on when BEGIN failed or SQLite already rolled back by itself, and then there is
        // nothing to undo.
        error = reason();
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

private:
    explicit File(sqlite3* db) : db_(db) {}
    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    std::string reason() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

    sqlite3* db_;
};

SqliteGameServices::SqliteGameServices(std::string path) : path_(std::move(path)) {
    std::string error;
    file_ = File::open(path_, error);
    // A file that opens but cannot be read is closed too, so the next save() starts with a new
    // connection.
    if (file_ && !file_->load(records_, error)) file_.reset();
    if (!file_) failed(error);
}

SqliteGameServices::~SqliteGameServices() = default;

// The session gets an empty callback and `done` runs last, so by then the records are updated and
// a save has been tried.
void SqliteGameServices::authenticate(Done done) {
    session_.authenticate({});
    const bool ok = session_.authenticated();
    if (records_.signedIn != ok) {
        records_.signedIn = ok;
        save();
    }
    if (done) done(ok);
}

void SqliteGameServices::reportScore(std::int64_t score, const std::string& leaderboardId,
                                     Done done) {
    session_.reportScore(score, leaderboardId, {});
    const bool ok = session_.authenticated();
    if (ok) {
        // try_emplace leaves an existing entry alone. With 500 kept, a report of 300 writes
        // nothing and 700 is kept and saved; a first score is saved whatever its value, through
        // `added`.
        auto [kept, added] = records_.scores.try_emplace(leaderboardId, score);
        if (added || score > kept->second) {
            kept->second = score;
            save();
        }
    }
    if (done) done(ok);
}

void SqliteGameServices::reportProgress(const std::string& achievementId, double percent,
                                        Done done) {
    session_.reportProgress(achievementId, percent, {});
    // NaN has to be refused before the clamp, which would let it through; infinities are refused
    // as well. A finite 130 is kept as 100.
    const bool ok = session_.authenticated() && std::isfinite(percent);
    if (ok) {
        const double p = std::clamp(percent, 0.0, 100.0);
        auto [kept, added] = records_.progress.try_emplace(achievementId, p);
        if (added || p > kept->second) {
            kept->second = p;
            save();
        }
    }
    if (done) done(ok);
}

// Writes all records and not just the latest change, so those gathered while the file was out of
// reach get there with the first save that works.
void SqliteGameServices::save() {
    std::string error;
    if (!file_) file_ = File::open(path_, error);
    if (!file_) return failed(error);
    if (!file_->save(records_, error)) return failed(error);
    if (!saving_) log::write("game-service records are saved again: " + path_);
    saving_ = true;
}

void SqliteGameServices::failed(const std::string& why) {
    if (!saving_) return;
    saving_ = false;
    log::warn("game-service records cannot be saved: " + path_ + ": " + why);
}

}  // namespace varno
