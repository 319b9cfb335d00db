#pragma once
// A light and sky look, and how the renderer moves between the looks it is handed: the models in
// view that belong to a look vote for it by how close they are, and the look eases toward the vote.
#include <vector>

#include "platform/Math.h"

namespace varno::render {

struct SkyLook {
    Vec3 zenith{0.0f};
    Vec3 horizon{0.0f};
    Vec3 sunColour{0.0f};
    Vec3 skyLight{0.0f};
    Vec3 groundLight{0.0f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};

SkyLook blend(const SkyLook& a, const SkyLook& b, float t);

class SkyMood {
public:
    // The looks voted for by index; the first is the one shown before any vote. Needs one at least.
    explicit SkyMood(std::vector<SkyLook> looks);
    // Starts a frame's vote.
    void clear();
    // An index that names no look is ignored.
    void vote(int look, float weight);
    // Eases the current look toward the vote over dt seconds; with no votes it keeps its look.
    const SkyLook& settle(float dt);
    const SkyLook& current() const { return current_; }
    // Jumps straight to the vote (a new scene should not fade in from the old one).
    void snap() { snap_ = true; }

private:
    std::vector<SkyLook> looks_;
    std::vector<float> votes_;
    SkyLook current_;
    bool snap_ = true;
};

}  // namespace varno::render
