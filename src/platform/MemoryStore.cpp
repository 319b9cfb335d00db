#include "platform/ProfileMap.h"
#include "platform/ProfileStore.h"

namespace varno {
namespace {

class MemoryStore final : public ProfileStore {
public:
    int getInt(std::string_view key) const override { return values_.getInt(key); }
    float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    StoredValue get(std::string_view key) const override { return values_.get(key); }
    void setInt(std::string_view key, int value) override { values_.setInt(key, value); }
    void setFloat(std::string_view key, float value) override { values_.setFloat(key, value); }
    void clear() override { values_.clear(); }
    std::vector<std::string> keys() const override { return values_.keys(); }
    bool writable() const override { return true; }

private:
    ProfileMap values_;
};

}  // namespace

std::unique_ptr<ProfileStore> makeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace varno
