#pragma once
// The browser's touch identifiers (any numbers, reused freely) as the platform's pointer numbers:
// 1 and up, each kept by its finger from touch to release and then free for the next finger.
#include <array>

namespace varno::web {

class FingerSlots {
public:
    static constexpr int kFingers = 10;

    // The pointer of the finger `identifier`; a finger going down takes a free one. -1 for a
    // finger never seen going down, or an eleventh at once.
    int pointerOf(long identifier, bool down);
    // The finger is up: its pointer is free again.
    void release(long identifier);

private:
    std::array<long, kFingers> slots_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace varno::web
