/*
 * Works out what to type to start the program again. The overload without arguments gathers the
 * facts from the system and hands them to the other, which tries the bare name, then a path below
 * the current directory, then the absolute path.
 */
#include "app/ProgramCommand.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace varno {
namespace {

namespace fs = std::filesystem;

// Compares the files themselves, so a symbolic link in a PATH directory counts as the program it
// leads to.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

// The first PATH entry holding a program of the name wins, as in a shell.
bool pathFinds(const fs::path& exe, std::string_view pathVariable) {
    const fs::path name = exe.filename();
    std::size_t start = 0;
    // With "/a:/b" start goes 0, 3, 6 and the loop ends, as 6 is past the size of 5.
    while (start <= pathVariable.size()) {
        const std::size_t end = std::min(pathVariable.find(':', start), pathVariable.size());
        const fs::path dir(pathVariable.substr(start, end - start));
        start = end + 1;
        if (!dir.is_absolute()) continue;
        std::error_code error;
        if (fs::is_regular_file(dir / name, error)) return sameFile(dir / name, exe);
    }
    return false;
}

}  // namespace

std::string programCommand(const fs::path& exe, std::string_view pathVariable,
                           const fs::path& currentDir) {
    if (pathFinds(exe, pathVariable)) return exe.filename().string();
    // From /home/u, /home/u/build/varno becomes build/varno, while /opt/varno starts with ".." and
    // is given in full.
    const fs::path relative = exe.lexically_relative(currentDir);
    const bool below = !relative.empty() && *relative.begin() != "..";
    return below ? (fs::path(".") / relative).string() : exe.string();
}

std::string programCommand() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return "varno";
    const fs::path here = fs::current_path(error);
    const char* path = std::getenv("PATH");
    return programCommand(exe, path ? path : "", error ? fs::path("/") : here);
}

}  // namespace varno
