/*
 * Keeps profile values in a ProfileMap for the length of a run, writing nothing to disk. The two
 * factories build the same class; saved_ alone decides what writable() answers and whether
 * commitAtExit() can warn of lost progress.
 */
#include "platform/Log.h"
#include "platform/ProfileMap.h"
#include "platform/ProfileStore.h"

namespace varno {
namespace {

class MemoryStore final : public ProfileStore {
public:
    explicit MemoryStore(bool saved) : saved_(saved) {}

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    StoredValue get(std::string_view key) const override { return values_.get(key); }
    void setInt(std::string_view key, int value) override { values_.setInt(key, value); }
    void setFloat(std::string_view key, float value) override { values_.setFloat(key, value); }
    void clear() override { values_.clear(); }
    std::vector<std::string> keys() const override { return values_.keys(); }
    bool writable() const override { return saved_; }
    // Nothing is written out at a checkpoint; the call only goes on to the map.
    void checkpoint() override { values_.reserveNewKeys(); }
    // The unsaved store warned at the start that nothing is kept; at exit it says so once more
    // when the run changed anything.
    bool commitAtExit() override {
        // With saved_ set, exit counts as a success even though the values vanish with the object;
        // otherwise only a run without changes does.
        if (saved_ || values_.changes().empty()) return true;
        log::warn("progress of this run is lost: " + std::to_string(values_.changes().size()) +
                  " changes and no profile file to save them to");
        return false;
    }

private:
    ProfileMap values_;
    bool saved_;
};

}  // namespace

std::unique_ptr<ProfileStore> makeMemoryStore() {
    return std::make_unique<MemoryStore>(true);
}

std::unique_ptr<ProfileStore> makeUnsavedStore() {
    return std::make_unique<MemoryStore>(false);
}

}  // namespace varno
