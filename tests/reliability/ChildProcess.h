#pragma once
// Runs a program with text on its standard input, collecting what it prints, and can kill it
// with SIGKILL at a chosen moment. What the program wrote to its pipes before it died is all
// read, so the output is exactly what it reported before the kill.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace varno::test {

struct ChildRun {
    std::string out;
    std::string err;
    bool killed = false;  // ended by our SIGKILL
    int exitCode = -1;    // when it ended by itself; -1 after a signal
    int signal = 0;       // the signal that ended it, if any
    std::chrono::duration<double> elapsed{};
};

// Starts `argv` (argv[0] a path), feeds it `input`, and waits for its end; with `killAfter`,
// kills it once that much time has passed since the start, unless it ended before.
ChildRun runChild(const std::vector<std::string>& argv, const std::string& input,
                  std::optional<std::chrono::duration<double>> killAfter = std::nullopt);

}  // namespace varno::test
