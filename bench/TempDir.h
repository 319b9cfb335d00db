#pragma once
// A directory of its own under /tmp for a benchmark's files, removed with everything in it.
#include <filesystem>

namespace varno::bench {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path file(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace varno::bench
