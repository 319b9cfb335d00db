#pragma once
// The game as the program sets it up, with its Profile in an SQLite file of its own under /tmp
// and no scene loaded yet.
#include <memory>

#include "TempDir.h"
#include "platform/Engine.h"

namespace varno::bench {

struct GameOnDisk {
    GameOnDisk();
    // Frames of 1/60 s.
    void step(int frames);

    TempDir dir;
    std::unique_ptr<Engine> engine;
};

}  // namespace varno::bench
