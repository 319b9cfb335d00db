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

// The compiler and standard library: floats are hashed bit for bit, and another compiler or
// library may round a sum or a sine differently, so each keeps its own stored values.
inline std::string toolchain() {
#if defined(__clang__)
    std::string name = "clang";
#elif defined(__GNUC__)
    std::string name = "gcc";
#else
    std::string name = "other";
#endif
#if defined(_LIBCPP_VERSION)
    name += "-libc++";
#else
    name += "-libstdc++";
#endif
    return name;
}

}  // namespace varno::test
