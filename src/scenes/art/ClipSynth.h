#pragma once
// Sound clips made from their names at first use: the words in a name pick the sound
// (engine, siren, checkpoint, turbo, coin, explosion, click, tick, energy, horn, reward);
// an unknown name gets a short blip. Mono 16-bit samples. Sounds that can loop (the engine
// hum, the siren) hold a whole number of cycles of every tone, so they loop without a seam.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/art/SoundClip.h"

namespace varno::audio {

inline constexpr int kSampleRate = 22050;

enum class ClipKind {
    Engine,
    Siren,
    Chime,
    Whoosh,
    Coin,
    Explosion,
    Click,
    Tick,
    Energy,
    Horn,
    Reward,
    Blip
};

struct Clip {
    ClipKind kind = ClipKind::Blip;
    std::vector<std::int16_t> samples;
};

ClipKind kindOf(std::string_view name);
Clip synthesise(std::string_view name);

// The game's clips for an audio player, synthesised by name.
class SynthesisedClips final : public ClipSource {
public:
    SoundClip clip(std::string_view name) const override {
        return SoundClip{synthesise(name).samples, kSampleRate};
    }
};

}  // namespace varno::audio
