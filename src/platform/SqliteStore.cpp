/*
 * Serves a player's profile from memory, writes its changes to SQLite, and decides which kind of
 * store a path gets. openProfile() checks the path, makes the folders and takes the lock;
 * openLocked() then loads the file and ends in a writable store, one that starts without a
 * connection, a fresh one replacing a damaged file, or one that saves nothing. In SqliteStore,
 * changes gather in values_, dropped_ and clearPending_ until flush() writes them in one
 * transaction. They are forgotten only after the commit, so a failed flush leaves them for the
 * next.
 */
#include "platform/SqliteStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/ProfileDb.h"
#include "platform/ProfileFiles.h"
#include "platform/ProfileLoad.h"
#include "platform/ProfileLock.h"
#include "platform/ProfileMap.h"

namespace varno {
namespace {

// Frames commit without waiting for the file; a test or tool writing outside the frame loop, and
// the exit, wait as long as another connection's short write takes.
constexpr int kFrameWaitMs = 0;
constexpr int kWriteWaitMs = 250;
constexpr int kExitWaitMs = 2000;

// Reads come from values_ alone. A setter writes at once through changed() until holdWrites() is
// called; from then on changes wait for commit() or commitAtExit(), as nothing in the class clears
// held_.
class SqliteStore final : public ProfileStore {
public:
    // A null `db` is a file that cannot be written yet: the store starts not writable. Changes
    // listed in `values` (rows mended at open) and `dropped` keys are written at once.
    SqliteStore(std::string path, ProfileMap values, std::unique_ptr<ProfileDb> db,
                std::unique_ptr<ProfileLock> lock, std::vector<std::string> dropped = {})
        : path_(std::move(path)),
          values_(std::move(values)),
          lock_(std::move(lock)),
          db_(std::move(db)),
          dropped_(std::move(dropped)),
          writable_(db_ != nullptr) {
        // Without a connection no write is tried here; the first later flush with something
        // unsaved connects.
        if (db_) flush(kWriteWaitMs);
    }

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    StoredValue get(std::string_view key) const override { return values_.get(key); }

    void setInt(std::string_view key, int value) override {
        if (values_.setInt(key, value)) changed();
    }
    void setFloat(std::string_view key, float value) override;
    void clear() override;

    std::vector<std::string> keys() const override { return values_.keys(); }
    bool writable() const override { return writable_; }
    void checkpoint() override {
        values_.reserveNewKeys();
        if (db_) db_->checkpoint();
    }

    void holdWrites() override { held_ = true; }
    bool commit() override { return flush(kFrameWaitMs); }
    bool commitAtExit() override;

private:
    // clearPending_ counts by itself, since after a clear() both the map and dropped_ may be empty
    // while the file still has its rows.
    bool unsaved() const {
        return clearPending_ || !dropped_.empty() || !values_.changes().empty();
    }
    void changed() {
        if (!held_) flush(kWriteWaitMs);
    }
    bool flush(int waitMs);
    bool writePending();
    void failed(const std::string& why);

    std::string path_;
    ProfileMap values_;
    std::unique_ptr<ProfileLock> lock_;  // outlives the connection (see ProfileLock)
    std::unique_ptr<ProfileDb> db_;
    std::vector<std::string> dropped_;  // keys whose rows the file still has to lose
    bool clearPending_ = false;         // a clear() that has not reached the file
    bool held_ = false;
    bool writable_;
    bool nanReported_ = false;
    std::string lastError_;
};

void SqliteStore::setFloat(std::string_view key, float value) {
    if (!values_.setFloat(key, value)) return;
    // One warning per store, whichever key comes first, so a value that is NaN every frame does
    // not fill the log.
    if (std::isnan(value) && !nanReported_) {
        nanReported_ = true;
        log::warn("profile " + path_ + ": NaN for '" + log::printable(key) +
                  "' is kept in memory only");
    }
    changed();
}

void SqliteStore::clear() {
    values_.clear();
    // Deleting all rows covers the dropped ones too.
    dropped_.clear();
    clearPending_ = true;
    changed();
}

// Returns true without touching the file when nothing is unsaved. Otherwise it connects if there
// is no connection yet, which is how a store that began unwritable recovers.
bool SqliteStore::flush(int waitMs) {
    if (!unsaved()) return true;
    std::string error;
    if (!db_) db_ = ProfileDb::connect(path_, error);
    if (!db_) {
        failed(error);
        return false;
    }
    // Set on every flush because callers differ: 0 ms in a frame, 250 ms for a direct write, 2000
    // ms at exit.
    db_->setWait(waitMs);
    if (!writePending()) {
        failed(db_->error());
        return false;
    }
    values_.forgetChanges();
    dropped_.clear();
    clearPending_ = false;
    if (!writable_) log::write("progress is saved again: " + path_);
    writable_ = true;
    return true;
}

// One transaction, so that a purchase's balance and its item reach the file together.
bool SqliteStore::writePending() {
    // Deletions go before upserts, so a value set after a clear(), or for a dropped key, survives.
    // For example, clear() and then setInt("coins", 5) deletes all rows and then writes the one
    // for coins.
    if (!db_->begin()) return false;
    bool ok = !clearPending_ || db_->deleteAll();
    for (const std::string& key : dropped_)
        ok = ok && db_->remove(key);
    for (const ProfileMap::Entry* entry : values_.changes())
        ok = ok && db_->upsert(entry->first, entry->second.value);
    if (ok && db_->commit()) return true;
    db_->rollback();
    return false;
}

// Keeps the latest reason for commitAtExit() but warns only when the store turns from writable to
// not. A store built without a connection starts unwritable, so notWritable() logs the warning for
// it.
void SqliteStore::failed(const std::string& why) {
    lastError_ = why;
    if (!writable_) return;
    writable_ = false;
    log::warn("progress cannot be saved: " + path_ + ": " + why);
}

bool SqliteStore::commitAtExit() {
    if (flush(kExitWaitMs)) return true;
    // A pending clear counts as one change: three changed values, one dropped key and a clear are
    // reported as 5.
    const std::size_t lost = values_.changes().size() + dropped_.size() + (clearPending_ ? 1 : 0);
    log::warn("progress of this run is lost: " + std::to_string(lost) +
              " changes could not be saved to " + path_ + ": " + lastError_);
    return false;
}

std::unique_ptr<ProfileStore> withoutFile(const std::string& path, const std::string& why) {
    log::warn("profile " + path + " cannot be used (" + why + "); progress will not be saved");
    return makeUnsavedStore();
}

// The caller must have closed its connection, as the file is moved away here. If it cannot be set
// aside, no fresh profile is started and the game runs on an unsaved store.
std::unique_ptr<ProfileStore> replaceDamaged(const std::string& path, const std::string& what,
                                             std::unique_ptr<ProfileLock> lock) {
    std::string aside;
    std::string error;
    if (!keepAside(path, aside, error)) return withoutFile(path, "damaged: " + what + "; " + error);
    log::warn("profile " + path + " is damaged (" + what + "); kept it as " + aside +
              " and started a fresh profile");
    // The lock went with the file set aside; the fresh one is taken before SQLite makes it.
    lock = std::make_unique<ProfileLock>(path);
    // Another copy may have taken the path after the old file was moved.
    if (lock->state() == ProfileLock::State::InUse) return withoutFile(path, "in use");
    auto db = ProfileDb::connect(path, error);
    if (!db) return withoutFile(path, error);
    return std::make_unique<SqliteStore>(path, ProfileMap{}, std::move(db), std::move(lock));
}

std::unique_ptr<ProfileStore> notWritable(const std::string& path, ProfileMap values,
                                          std::unique_ptr<ProfileLock> lock,
                                          std::vector<std::string> dropped,
                                          const std::string& why) {
    log::warn("progress cannot be saved: " + path + ": " + why);
    return std::make_unique<SqliteStore>(path, std::move(values), nullptr, std::move(lock),
                                         std::move(dropped));
}

// A folder that cannot be written: the file is read as it is and saving waits until it can be. A
// journal beside the file may hold values the file lacks, and it cannot be read without writing.
std::unique_ptr<ProfileStore> readUnchanging(const std::string& path, const std::string& why,
                                             std::unique_ptr<ProfileLock> lock) {
    // Checked before opening, since reading the file alone could show old values as if they were
    // current.
    if (hasJournal(path)) return withoutFile(path, why + "; its journal cannot be read");
    std::string error;
    auto db = ProfileDb::openUnchanging(path, error);
    if (!db) return withoutFile(path, error);
    ProfileMap values;
    LoadResult loaded = loadProfile(db->handle(), values);
    // Any fault ends in an unsaved store here, damage included: setting the file aside would need
    // a writable folder.
    if (loaded.fault != LoadFault::None) return withoutFile(path, loaded.what);
    // This connection closes on return, and the store makes its own at its first flush. The
    // dropped keys go along so that their rows are still removed then.
    return notWritable(path, std::move(values), std::move(lock), std::move(loaded.dropped), why);
}

// With 7 repairs the text holds the first five, joined by "; ", and ends in "; and 2 more".
void reportRepairs(const std::string& path, const std::vector<std::string>& repairs) {
    constexpr std::size_t kShown = 5;
    if (repairs.empty()) return;
    std::string text;
    for (std::size_t i = 0; i < repairs.size() && i < kShown; ++i)
        text += (i ? "; " : "") + repairs[i];
    if (repairs.size() > kShown)
        text += "; and " + std::to_string(repairs.size() - kShown) + " more";
    log::warn("profile " + path + " was slightly damaged and is repaired, the rest kept: " + text);
}

std::unique_ptr<ProfileStore> openLocked(const std::string& path,
                                         std::unique_ptr<ProfileLock> lock) {
    std::string error;
    auto db = ProfileDb::open(path, error);
    if (!db) return withoutFile(path, error);

    ProfileMap values;
    LoadResult loaded = loadProfile(db->handle(), values);
    const bool loadedOk = loaded.fault == LoadFault::None;
    // The order matters: prepare() runs only on a file that loaded and is not read-only.
    const bool prepared = loadedOk && !db->readOnly() && db->prepare();
    // A schema that SQLite refuses counts as damage even though the rows could be read. The new
    // result also empties the lists of repairs and dropped keys, which belonged to the file about
    // to be set aside.
    if (loadedOk && !prepared && db->refusedSchema())
        loaded = {LoadFault::Damaged, db->error(), {}, {}};

    switch (loaded.fault) {
        case LoadFault::Damaged:
            // Closed before replaceDamaged() moves the file.
            db.reset();
            return replaceDamaged(path, loaded.what, std::move(lock));
        case LoadFault::Unreadable:
            return withoutFile(path, loaded.what);
        case LoadFault::FolderNotWritable:
            db.reset();
            return readUnchanging(path, loaded.what, std::move(lock));
        case LoadFault::None:
            break;
    }
    reportRepairs(path, loaded.repairs);
    if (prepared)
        return std::make_unique<SqliteStore>(path, std::move(values), std::move(db),
                                             std::move(lock), std::move(loaded.dropped));
    // Taken before the reset, because the text comes from the connection. The loaded values still
    // go into the store, which tries to save them at a later flush.
    const std::string why = db->readOnly() ? "the file is read-only" : db->error();
    db.reset();
    return notWritable(path, std::move(values), std::move(lock), std::move(loaded.dropped), why);
}

}  // namespace

// Refuses, with a null store and a reason, only a path that is not a profile's or a profile in
// use; the latter also sets the third field. Other failures give a store that saves nothing. The
// lock is taken before SQLite opens the file.
ProfileOpening openProfile(const std::string& path) {
    if (path.empty()) return {withoutFile(path, "no file name given"), ""};
    std::string error;
    if (!isProfilePath(path, error)) return {nullptr, "the profile " + path + " " + error};
    if (!makeParentDirectories(path, error)) return {withoutFile(path, error), ""};
    auto lock = std::make_unique<ProfileLock>(path);
    if (lock->state() == ProfileLock::State::InUse)
        return {nullptr, "the profile " + path + " is in use by another running copy of the game",
                true};
    return {openLocked(path, std::move(lock)), ""};
}

// For callers that cannot act on a refusal: it becomes a warning and an unsaved store.
std::unique_ptr<ProfileStore> openProfileStore(const std::string& path) {
    ProfileOpening opened = openProfile(path);
    if (opened.store) return std::move(opened.store);
    log::warn(opened.refusal + "; progress will not be saved");
    return makeUnsavedStore();
}

// VARNO_PROFILE wins and is used as given. XDG_DATA_HOME counts only if absolute: /data gives
// /data/varno/profile.db, while a relative one falls through to the home folder. With no home the
// result is empty, which openProfile() answers with an unsaved store.
std::string defaultProfilePath() {
    namespace fs = std::filesystem;
    // An unset variable and an empty one look the same to the checks below.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (const std::string path = variable("VARNO_PROFILE"); !path.empty()) return path;
    const std::string data = variable("XDG_DATA_HOME");
    if (fs::path(data).is_absolute()) return (fs::path(data) / "varno" / "profile.db").string();
    const std::string home = homeFolder();
    if (home.empty()) return "";
    return (fs::path(home) / ".local" / "share" / "varno" / "profile.db").string();
}

}  // namespace varno
