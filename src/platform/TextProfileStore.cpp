/*
 * Keeps a profile in memory and mirrors it as one encoded text in a TextStorage. Opening decodes
 * the stored text into a ProfileMap, which then answers the reads. Setters and clear() go through
 * changed(), which saves at once or, after holdWrites(), leaves the work to commit().
 */
#include "platform/TextProfileStore.h"

#include "platform/Log.h"
#include "platform/ProfileMap.h"
#include "platform/ProfileText.h"

namespace varno {
namespace {

class TextProfileStore final : public ProfileStore {
public:
    TextProfileStore(TextStorage& storage, std::string key, ProfileMap values)
        : storage_(storage), key_(std::move(key)), values_(std::move(values)) {}

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    StoredValue get(std::string_view key) const override { return values_.get(key); }
    void setInt(std::string_view key, int value) override {
        if (values_.setInt(key, value)) changed();
    }
    void setFloat(std::string_view key, float value) override {
        if (values_.setFloat(key, value)) changed();
    }
    void clear() override {
        values_.clear();
        changed();
    }
    std::vector<std::string> keys() const override { return values_.keys(); }
    bool writable() const override { return writable_; }
    void holdWrites() override { holding_ = true; }
    // True also when there was nothing to save. After a refused write `unsaved_` is still set, so
    // a commit tries again even if no value has changed since.
    bool commit() override {
        if (unsaved_) save();
        return !unsaved_;
    }

private:
    void changed() {
        // Marked before the save, which alone clears the mark, so a refused or held change stays
        // due.
        unsaved_ = true;
        if (!holding_) save();
    }

    // The whole profile in one write: what is stored is always one moment's profile.
    void save() {
        const bool saved = storage_.write(key_, encodeProfile(values_));
        // Tests `writable_` while it still holds the previous outcome: of several refusals in a
        // row only the first warns, and a success in between arms the warning again.
        if (!saved && writable_)
            log::warn("progress cannot be saved: the browser's storage refused " + key_);
        writable_ = saved;
        unsaved_ = !saved;
    }

    TextStorage& storage_;
    std::string key_;
    ProfileMap values_;
    bool writable_ = true;
    bool holding_ = false;
    bool unsaved_ = false;
};

ProfileMap readStored(TextStorage& storage, const std::string& key, long long unixTime) {
    ProfileMap values;
    const std::optional<std::string> text = storage.read(key);
    std::string fault;
    // With no text stored this is a plain first start: no warning, and nothing is written until
    // the first change.
    if (!text || decodeProfile(*text, values, fault)) return values;
    const std::string aside = key + ".corrupt-" + std::to_string(unixTime);
    // The damaged text also stays under its own key until the new store first saves there, so the
    // copy has to be made now.
    if (storage.write(aside, *text))
        log::warn("profile " + key + " is damaged (" + fault + "); kept it as " + aside +
                  " and started a fresh profile");
    else
        log::warn("profile " + key + " is damaged (" + fault +
                  "); it could not be kept aside and a fresh profile replaces it");
    return values;
}

}  // namespace

std::unique_ptr<ProfileStore> openTextProfileStore(TextStorage& storage, const std::string& key,
                                                   long long unixTime) {
    return std::make_unique<TextProfileStore>(storage, key, readStored(storage, key, unixTime));
}

}  // namespace varno
