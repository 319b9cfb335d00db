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
#include "platform/ProfileMap.h"

namespace varno {
namespace {

class SqliteStore final : public ProfileStore {
public:
    // A null `db` is a file that cannot be written yet: the store starts not writable.
    SqliteStore(std::string path, ProfileMap values, std::unique_ptr<ProfileDb> db)
        : path_(std::move(path)),
          values_(std::move(values)),
          db_(std::move(db)),
          writable_(db_ != nullptr) {}

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    StoredValue get(std::string_view key) const override { return values_.get(key); }

    void setInt(std::string_view key, int value) override {
        if (values_.setInt(key, value)) save(key);
    }
    void setFloat(std::string_view key, float value) override;
    void clear() override;

    std::vector<std::string> keys() const override { return values_.keys(); }
    bool writable() const override { return writable_; }
    void checkpoint() override {
        if (db_) db_->checkpoint();
    }

private:
    void save(std::string_view key);
    void retry();
    bool writeMissing();
    void failed(const std::string& why);

    std::string path_;
    ProfileMap values_;
    std::unique_ptr<ProfileDb> db_;
    std::vector<std::string> missing_;  // keys whose latest value has not reached the file
    bool clearMissing_ = false;         // a clear() that has not reached the file
    bool writable_;
    bool nanReported_ = false;
};

void SqliteStore::setFloat(std::string_view key, float value) {
    if (!values_.setFloat(key, value)) return;
    if (std::isnan(value) && !nanReported_) {
        nanReported_ = true;
        log::warn("profile " + path_ + ": NaN for '" + std::string(key) +
                  "' is kept in memory only");
    }
    save(key);
}

void SqliteStore::save(std::string_view key) {
    if (missing_.empty() && !clearMissing_ && db_) {
        if (db_->upsert(key, values_.get(key))) return;
        missing_.emplace_back(key);
        failed(db_->error());
        return;
    }
    if (std::find(missing_.begin(), missing_.end(), key) == missing_.end())
        missing_.emplace_back(key);
    retry();
}

void SqliteStore::clear() {
    values_.clear();
    missing_.clear();
    clearMissing_ = true;
    retry();
}

void SqliteStore::retry() {
    std::string error;
    if (!db_) db_ = ProfileDb::connect(path_, error);
    if (!db_) {
        failed(error);
        return;
    }
    if (!writeMissing()) {
        failed(db_->error());
        return;
    }
    missing_.clear();
    clearMissing_ = false;
    if (!writable_) log::write("progress is saved again: " + path_);
    writable_ = true;
}

// One transaction, so that a purchase's balance and its item reach the file together.
bool SqliteStore::writeMissing() {
    if (!db_->begin()) return false;
    bool ok = !clearMissing_ || db_->deleteAll();
    for (const auto& key : missing_)
        ok = ok && db_->upsert(key, values_.get(key));
    if (ok && db_->commit()) return true;
    db_->rollback();
    return false;
}

void SqliteStore::failed(const std::string& why) {
    if (!writable_) return;
    writable_ = false;
    log::warn("progress cannot be saved: " + path_ + ": " + why);
}

std::unique_ptr<ProfileStore> withoutFile(const std::string& path, const std::string& why) {
    log::warn("profile " + path + " cannot be used (" + why + "); progress will not be saved");
    return makeUnsavedStore();
}

std::unique_ptr<ProfileStore> replaceDamaged(const std::string& path, const std::string& what) {
    std::string aside;
    std::string error;
    if (!keepAside(path, aside, error)) return withoutFile(path, "damaged: " + what + "; " + error);
    log::warn("profile " + path + " is damaged (" + what + "); kept it as " + aside +
              " and started a fresh profile");
    auto db = ProfileDb::connect(path, error);
    if (!db) return withoutFile(path, error);
    return std::make_unique<SqliteStore>(path, ProfileMap{}, std::move(db));
}

std::unique_ptr<ProfileStore> notWritable(const std::string& path, ProfileMap values,
                                          const std::string& why) {
    log::warn("progress cannot be saved: " + path + ": " + why);
    return std::make_unique<SqliteStore>(path, std::move(values), nullptr);
}

// A folder that cannot be written: the file is read as it is and saving waits until it can be. A
// journal beside the file may hold values the file lacks, and it cannot be read without writing.
std::unique_ptr<ProfileStore> readUnchanging(const std::string& path, const std::string& why) {
    if (hasJournal(path)) return withoutFile(path, why + "; its journal cannot be read");
    std::string error;
    auto db = ProfileDb::openUnchanging(path, error);
    if (!db) return withoutFile(path, error);
    ProfileMap values;
    const LoadResult loaded = loadProfile(db->handle(), values);
    if (loaded.fault != LoadFault::None) return withoutFile(path, loaded.what);
    return notWritable(path, std::move(values), why);
}

}  // namespace

std::unique_ptr<ProfileStore> openProfileStore(const std::string& path) {
    std::string error = path.empty() ? "no file name given" : "";
    std::unique_ptr<ProfileDb> db;
    if (error.empty() && makeParentDirectories(path, error)) db = ProfileDb::open(path, error);
    if (!db) return withoutFile(path, error);

    ProfileMap values;
    LoadResult loaded = loadProfile(db->handle(), values);
    const bool loadedOk = loaded.fault == LoadFault::None;
    const bool prepared = loadedOk && !db->readOnly() && db->prepare();
    if (loadedOk && !prepared && db->refusedSchema()) loaded = {LoadFault::Damaged, db->error()};

    switch (loaded.fault) {
        case LoadFault::Damaged:
            db.reset();
            return replaceDamaged(path, loaded.what);
        case LoadFault::Unreadable:
            return withoutFile(path, loaded.what);
        case LoadFault::FolderNotWritable:
            db.reset();
            return readUnchanging(path, loaded.what);
        case LoadFault::None:
            break;
    }
    if (prepared) return std::make_unique<SqliteStore>(path, std::move(values), std::move(db));
    return notWritable(path, std::move(values),
                       db->readOnly() ? "the file is read-only" : db->error());
}

std::string defaultProfilePath() {
    namespace fs = std::filesystem;
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (const std::string path = variable("VARNO_PROFILE"); !path.empty()) return path;
    const std::string data = variable("XDG_DATA_HOME");
    const fs::path base = fs::path(data).is_absolute()
                              ? fs::path(data)
                              : fs::path(variable("HOME")) / ".local" / "share";
    return (base / "varno" / "profile.db").string();
}

}  // namespace varno
