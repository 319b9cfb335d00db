#pragma once
// Where the stored golden values live, and whether this run writes them instead of comparing.
//
// VARNO_GOLDEN_UPDATE=1 (tools/golden-update sets it) makes the golden tests store what they see
// in place of the stored values. An intended change to the game updates them in the same commit,
// with the reason in its message.
#include <cstdlib>
#include <string>
#include <version>

namespace varno::test {

inline bool updatingGoldens() {
    const char* v = std::getenv("VARNO_GOLDEN_UPDATE");
    return v && std::string(v) == "1";
}

inline std::string goldenDir() {
    return std::string(VARNO_TEST_DIR) + "/golden";
}

// The standard library the tests are built with. Floats are hashed bit for bit, and another
// library may sort equal elements, walk a hash table or round a function in another order, so
// each keeps its own stored values. The compiler does not count: GCC 12 and clang 14 play the
// same game on libstdc++ here (checked).
inline std::string standardLibrary() {
#if defined(_LIBCPP_VERSION)
    return "libc++";
#else
    return "libstdc++";
#endif
}

}  // namespace varno::test
