// The command a hint names: the bare name only when the PATH finds this very program first,
// else a path that works from the current directory.
#include "app/ProgramCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ProfileTestFiles.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

TEST(ProgramCommand, NamesWhatWorksFromHere) {
    const test::TempDir dir;
    const fs::path root = dir.path();
    for (const char* folder : {"build", "bin", "other", "links"})
        fs::create_directories(root / folder);
    // Two different files share the name varno, so a search by name alone is not enough: the
    // command must tell which file the PATH reaches. Each temporary stream closes at the end of
    // its statement.
    std::ofstream(root / "build" / "varno") << "the program";
    std::ofstream(root / "other" / "varno") << "another program";
    fs::create_symlink(root / "build" / "varno", root / "links" / "varno");
    const fs::path exe = root / "build" / "varno";
    const std::string build = (root / "build").string();
    const std::string other = (root / "other").string();
    const std::string links = (root / "links").string();

    struct Case {
        const char* name;
        std::string path;
        fs::path here;
        std::string command;
    };
    // From bin the program is not below the current directory, so the full path is expected, not
    // one through the parent. With other ahead of build, the bare name would start the wrong
    // program. In the last case build and the dot would lead somewhere from root, but such entries
    // change meaning with the directory and do not count.
    const std::vector<Case> cases = {
        {"on the PATH", "/usr/bin:" + build, "/", "varno"},
        {"on the PATH through a link", links, "/", "varno"},
        {"not on the PATH, run from the checkout", "/usr/bin", root, "./build/varno"},
        {"not on the PATH, run from its own folder", "", root / "build", "./varno"},
        {"not on the PATH, run from elsewhere", "/usr/bin", root / "bin", exe.string()},
        {"another varno comes first", other + ":" + build, root, "./build/varno"},
        {"relative and empty entries are skipped", "build::.", root, "./build/varno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(programCommand(exe, c.path, c.here), c.command);
    }
}

}  // namespace
}  // namespace varno
