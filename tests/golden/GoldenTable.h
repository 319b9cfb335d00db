#pragma once
// The stored checkpoints of a golden run: one line per checkpoint frame, `key=value` words, the
// digests in hexadecimal and the counters in plain figures; lines starting with `#` are the
// file's header. And the account of how a run drifted from them.
#include <string>
#include <vector>

#include "golden/GameState.h"

namespace varno::test {

struct Checkpoint {
    long frame = 0;
    GameState state;
};

std::string formatCheckpoint(const Checkpoint& c);
// False with the reason when the line is not a checkpoint.
bool parseCheckpoint(const std::string& line, Checkpoint& out, std::string& error);

struct GoldenTable {
    bool found = false;  // the file exists
    std::vector<Checkpoint> checkpoints;
    std::string error;  // empty when the file was read whole
};

GoldenTable readGoldenTable(const std::string& path);
// `header` lines are written with a leading "# ".
bool writeGoldenTable(const std::string& path, const std::vector<std::string>& header,
                      const std::vector<Checkpoint>& checkpoints);

// Empty when the run matches; otherwise the first checkpoint that differs, which parts differ
// (Profile, positions, counters, with the counters that changed) or that it was taken on one
// side only, and how many differ in all.
std::string describeDrift(const std::vector<Checkpoint>& stored,
                          const std::vector<Checkpoint>& run);

}  // namespace varno::test
