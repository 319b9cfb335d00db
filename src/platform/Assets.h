#pragma once
// Sprites, sound clips and meshes are named; the windowed front end draws or synthesises each one
// from its name. An empty name is "none".
#include <string>

namespace varno {

struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
};

struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
};

}  // namespace varno
