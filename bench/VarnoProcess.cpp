/*
 * Runs the game through a small launcher and reads the result back over a pipe. The launcher's one
 * line of output carries exit code, peak kilobytes and seconds, which fill the ProcessRun. A
 * failure on the way returns with the exit code at -1.
 */
#include "VarnoProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace varno::bench {

std::string varnoPath() {
    // An empty variable counts as unset.
    if (const char* exe = std::getenv("VARNO_EXE"); exe && *exe) return exe;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Two levels up from the executable: /b/bench/x gives /b/varno.
    return (self.parent_path().parent_path() / "varno").string();
}

// Through varno-peak, next to the benchmarks: spawned by this big process, the game would count
// this one's size at its start as its own peak.
ProcessRun runVarno(const std::vector<std::string>& arguments) {
    std::error_code error;
    const std::string launcher =
        (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "varno-peak")
            .string();
    const std::string program = varnoPath();
    std::vector<char*> argv;
    // These pointers borrow from the strings, which must stay alive and unchanged until the spawn.
    // The launcher runs its own argv[1], the game.
    argv.push_back(const_cast<char*>(launcher.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, launcher.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read below could never see end of file if the
    // launcher printed nothing.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char line[128] = {};
    // One byte is held back so that the line stays null-terminated for sscanf.
    const ssize_t got = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || got <= 0) return run;
    long peakKb = 0;
    if (std::sscanf(line, "%d %ld %lf", &run.exitCode, &peakKb, &run.seconds) != 3) {
        // A partial match may already have overwritten the exit code.
        run.exitCode = -1;
        return run;
    }
    run.peakMb = static_cast<double>(peakKb) / 1024.0;
    return run;
}

}  // namespace varno::bench
