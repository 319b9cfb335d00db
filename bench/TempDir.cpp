/*
 * Makes a uniquely named directory and removes it on destruction.
 */
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace varno::bench {

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so the string must be writable.
    std::string pattern = "/tmp/varno-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory in /tmp");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace varno::bench
