// The browser's stored profile text on any content. Beyond not crashing: a text that is refused
// leaves the values untouched, and one that is read writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ProfileText.h"

namespace {

bool same(const varno::ProfileMap& a, const varno::ProfileMap& b) {
    if (a.keys() != b.keys()) return false;
    for (const std::string& key : a.keys()) {
        const varno::StoredValue x = a.get(key), y = b.get(key);
        if (x.kind != y.kind || x.i != y.i || std::memcmp(&x.f, &y.f, sizeof x.f) != 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    varno::ProfileMap read;
    read.setInt("untouched", 1);
    std::string fault;
    if (!varno::decodeProfile(text, read, fault)) {
        if (fault.empty() || read.keys().size() != 1 || read.getInt("untouched") != 1) std::abort();
        return 0;
    }
    varno::ProfileMap again;
    if (!varno::decodeProfile(varno::encodeProfile(read), again, fault) || !same(read, again))
        std::abort();
    return 0;
}
