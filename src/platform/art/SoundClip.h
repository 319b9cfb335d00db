#pragma once
// Sound clips as a player is handed them: mono 16-bit samples, made by name when first played.
#include <cstdint>
#include <string_view>
#include <vector>

namespace varno::audio {

struct SoundClip {
    std::vector<std::int16_t> samples;
    int sampleRate = 22050;  // samples per second
};

class ClipSource {
public:
    virtual ~ClipSource() = default;
    // The clip an audio source names; every name gets one (a stand-in when it means nothing).
    virtual SoundClip clip(std::string_view name) const = 0;
};

}  // namespace varno::audio
