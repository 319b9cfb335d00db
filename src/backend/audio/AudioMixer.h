#pragma once
// The game's audio sources played through OpenAL: each source's loop clip sounds while it is
// `playing` and its object is on, each new one-shot plays once, both at the source's pitch and
// volume; the global pause and the master volume act on the listener. With no sound device the
// mixer logs one line and stays silent. Clips come from the source it is handed, once each.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <string>
#include <unordered_map>

#include "platform/art/SoundClip.h"

namespace varno {
class AudioSource;
class Engine;
}  // namespace varno

namespace varno::audio {

class AudioMixer {
public:
    // The clip source must outlive the mixer.
    AudioMixer(float masterVolume, const ClipSource& clips);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool active() const { return context_ != nullptr; }
    // Once per frame, after the engine's frame.
    void update(Engine& engine);
    // Gains 0..1 over every looping sound and every one-shot, under the master volume.
    void setVolumes(float loops, float oneShots);

private:
    struct Loop {
        ALuint source = 0;
        std::string clip;
        long frame = 0;  // last frame the game's source was seen playing
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    static constexpr std::size_t kOneShotVoices = 16;

    ALuint bufferFor(const std::string& clip);
    void playLoop(const AudioSource& source, long frame);
    void playOneShot(const AudioSource& source);
    void forgetScene();

    const ClipSource& clips_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    float volume_ = 1.0f;
    float loopGain_ = 1.0f, oneShotGain_ = 1.0f;
    std::unordered_map<std::string, ALuint, Hash, std::equal_to<>> buffers_;
    std::unordered_map<const AudioSource*, Loop> loops_;
    std::unordered_map<const AudioSource*, long> serials_;  // one-shots already played
    std::array<ALuint, kOneShotVoices> voices_{};
    std::size_t nextVoice_ = 0;
    long frame_ = 0;
    int sceneLoads_ = -1;
};

}  // namespace varno::audio
