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
