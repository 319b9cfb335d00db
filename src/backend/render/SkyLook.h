#pragma once
// The light and the sky of each environment set, and how the renderer moves between them: the
// sets in view vote by how close they are, and the look eases toward the vote.
#include <array>
#include <string_view>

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

enum class Setting { Country, City, Desert, Snow, Showroom, Count };

// The setting a model belongs to (env.city -> City, menu.showroom -> Showroom); Count when it
// belongs to none.
Setting settingOf(std::string_view meshName);
const SkyLook& lookOf(Setting setting);
SkyLook blend(const SkyLook& a, const SkyLook& b, float t);

class SkyMood {
public:
    // Starts a frame's vote.
    void clear() { votes_.fill(0.0f); }
    void vote(Setting setting, float weight);
    // Eases the current look toward the vote over dt seconds; with no votes it keeps its look.
    const SkyLook& settle(float dt);
    const SkyLook& current() const { return current_; }
    // Jumps straight to the vote (a new scene should not fade in from the old one).
    void snap() { snap_ = true; }

private:
    std::array<float, static_cast<std::size_t>(Setting::Count)> votes_{};
    SkyLook current_ = lookOf(Setting::Country);
    bool snap_ = true;
};

}  // namespace varno::render
