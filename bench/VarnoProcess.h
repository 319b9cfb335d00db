#pragma once
// Runs the game's own program as a child process, as a player or a script starts it, and reports
// its wall time and its peak memory.
#include <string>
#include <vector>

namespace varno::bench {

struct ProcessRun {
    double seconds = 0.0;  // from spawn to exit
    double peakMb = 0.0;   // the child's peak resident memory
    int exitCode = -1;     // -1 when it could not be started or did not exit normally
};

// VARNO_EXE when set, else the `varno` next to the benchmarks' build folder.
std::string varnoPath();

// Standard output and error go to /dev/null.
ProcessRun runVarno(const std::vector<std::string>& arguments);

}  // namespace varno::bench
