/*
 * Changes single keys of the settings file by reading the whole document, setting the values in it
 * and writing it all back. saveSettingsValues writes only after readCurrent has accepted the old
 * file, and either step can fail with a reason that it puts behind the file's name.
 * saveWindowSettings merely builds a list of values for it.
 */
#include "app/SettingsWriter.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace varno {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;  // keeps the file's own order of keys

// The file as it is now: an empty object when there is none; false when it is no JSON object.
bool readCurrent(const fs::path& path, json& out, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    if (status.type() == fs::file_type::not_found) {
        out = json::object();
        return true;
    }
    if (!fs::is_regular_file(status)) {
        error = "is not a regular file, so it is left as it is";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        error = "cannot be read";
        return false;
    }
    // With exceptions off, a syntax error gives a discarded value, which is no object and so
    // shares the message below.
    out = json::parse(text, nullptr, false);
    if (out.is_object()) return true;
    error = "does not hold a JSON object, so it is left as it is";
    return false;
}

bool replaceWhole(const fs::path& path, const std::string& text, std::string& error) {
    std::error_code code;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
    // Lying in the target's own folder keeps the rename within one directory, and the process id
    // keeps two running games off each other's temporary file.
    const fs::path temporary = path.string() + ".new-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may reach the disk only at the flush, so the check waits for it. A stream
        // that never opened fails here too.
        if (!out.flush()) {
            error = "cannot be written";
            fs::remove(temporary, code);
            return false;
        }
    }
    fs::rename(temporary, path, code);
    if (!code) return true;
    // The message is taken before the clean-up, which overwrites the code.
    error = "cannot be replaced (" + code.message() + ")";
    fs::remove(temporary, code);
    return false;
}

}  // namespace

bool saveSettingsValues(const std::string& path, const std::vector<SettingValue>& values,
                        std::string& error) {
    json root;
    std::string fault;
    if (readCurrent(path, root, fault)) {
        for (const SettingValue& v : values) {
            // A missing group comes back as null and becomes an object below, as does a group of
            // another type. The reference is fetched anew for each value because adding a member
            // to an ordered_json object can move the others.
            json& group = root[v.group];
            if (!group.is_object()) group = json::object();
            std::visit([&](auto value) { group[v.key] = value; }, v.value);
        }
        if (replaceWhole(path, root.dump(2) + "\n", fault)) return true;
    }
    error = "settings file \"" + path + "\" " + fault;
    return false;
}

bool saveWindowSettings(const std::string& path, const WindowSettings& window, std::string& error) {
    std::vector<SettingValue> values = {{"window", "width", window.width},
                                        {"window", "height", window.height}};
    // Without a placement, x and y are not written, and a pair already in the file stays.
    if (window.placed) {
        values.push_back({"window", "x", window.x});
        values.push_back({"window", "y", window.y});
    }
    values.push_back({"window", "fullscreen", window.fullscreen});
    return saveSettingsValues(path, values, error);
}

}  // namespace varno
