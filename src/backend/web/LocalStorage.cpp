#include "backend/web/LocalStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace varno::web {
namespace {

// clang-format off
// A copy of the stored text on the heap (the caller frees it), or null when there is none.
EM_JS(char*, web_storage_read, (const char* key), {
    var text = null;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, web_storage_write, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

std::optional<std::string> LocalStorage::read(const std::string& key) const {
    char* text = web_storage_read(key.c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

bool LocalStorage::write(const std::string& key, const std::string& text) {
    return web_storage_write(key.c_str(), text.c_str()) != 0;
}

}  // namespace varno::web
