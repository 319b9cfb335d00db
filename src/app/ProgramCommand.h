#pragma once
// How the user can start this same program again from where they stand, for hints such as
// "run it as `varno --headless`": the bare name when the PATH finds this very program, else a
// path to it (relative to the current directory when it lies below it, as "./build/varno").
#include <filesystem>
#include <string>
#include <string_view>

namespace varno {

// For the running program (/proc/self/exe), the PATH variable and the current directory.
std::string programCommand();

// The same from the facts given; `exe` is absolute. A PATH entry that is empty or relative is
// skipped, as a shell would not find the program there from another directory.
std::string programCommand(const std::filesystem::path& exe, std::string_view pathVariable,
                           const std::filesystem::path& currentDir);

}  // namespace varno
