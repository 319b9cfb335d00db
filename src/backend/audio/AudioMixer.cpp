/*
 * Mirrors the engine's audio sources into OpenAL once per frame. update() walks the live objects,
 * keeps one looping AL source for each that plays a loop, and sends new one-shots to a fixed ring
 * of voices. Loops are stamped with the frame number, and those left unstamped are stopped at the
 * end. Per-source records last for one scene, while the clip buffers are kept until the mixer
 * goes.
 */
#include "backend/audio/AudioMixer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno::audio {
namespace {

// OpenAL accepts only positive pitches, so zero or negative values are raised to 0.05.
float pitchOf(const AudioSource& s) {
    return std::clamp(s.pitch, 0.05f, 4.0f);
}
float gainOf(const AudioSource& s) {
    return std::clamp(s.volume, 0.0f, 1.0f);
}

}  // namespace

AudioMixer::AudioMixer(float masterVolume, const ClipSource& clips)
    : clips_(clips), volume_(std::clamp(masterVolume, 0.0f, 1.0f)) {
    // OpenAL's own complaints about a missing device would repeat what the line below says.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        log::write("no sound device: the game runs silent");
        return;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        log::write("the sound device would not start: the game runs silent");
        // The device stays open here; the destructor closes it when there is no context.
        if (context_) alcDestroyContext(context_);
        context_ = nullptr;
        return;
    }
    alGenSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    alListenerf(AL_GAIN, volume_);
}

AudioMixer::~AudioMixer() {
    if (!context_) {
        if (device_) alcCloseDevice(device_);
        return;
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. The context is released before it is destroyed, and the device closes last.
    forgetScene();
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    for (auto& [name, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint AudioMixer::bufferFor(const std::string& clip) {
    const auto it = buffers_.find(clip);
    if (it != buffers_.end()) return it->second;
    const SoundClip made = clips_.clip(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the clip may go out of scope. The size is in bytes: 1000
    // samples make 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, made.samples.data(),
                 static_cast<ALsizei>(made.samples.size() * sizeof(std::int16_t)), made.sampleRate);
    buffers_.emplace(clip, buffer);
    return buffer;
}

void AudioMixer::playLoop(const AudioSource& s, long frame) {
    Loop& loop = loops_[&s];
    if (!loop.source) {
        alGenSources(1, &loop.source);
        alSourcei(loop.source, AL_LOOPING, AL_TRUE);
    }
    if (loop.clip != s.loopClip.name) {
        // A playing source cannot change its buffer, so it is stopped first. A new loop's clip
        // name is empty, so its first call comes through here too.
        alSourceStop(loop.source);
        alSourcei(loop.source, AL_BUFFER, static_cast<ALint>(bufferFor(s.loopClip.name)));
        loop.clip = s.loopClip.name;
    }
    alSourcef(loop.source, AL_PITCH, pitchOf(s));
    alSourcef(loop.source, AL_GAIN, gainOf(s) * loopGain_);
    ALint state = 0;
    alGetSourcei(loop.source, AL_SOURCE_STATE, &state);
    // Playing a source that already plays would restart it from the beginning every frame.
    if (state != AL_PLAYING) alSourcePlay(loop.source);
    loop.frame = frame;
}

void AudioMixer::playOneShot(const AudioSource& s) {
    const std::string& clip = s.lastOneShot().name;
    if (clip.empty()) return;
    const ALuint voice = voices_[nextVoice_];
    // Voices are taken in turn: a 17th one-shot cuts off the first if that is still sounding.
    nextVoice_ = (nextVoice_ + 1) % voices_.size();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
    alSourcef(voice, AL_PITCH, pitchOf(s));
    alSourcef(voice, AL_GAIN, gainOf(s) * oneShotGain_);
    alSourcePlay(voice);
}

void AudioMixer::setVolumes(float loops, float oneShots) {
    loopGain_ = std::clamp(loops, 0.0f, 1.0f);
    oneShotGain_ = std::clamp(oneShots, 0.0f, 1.0f);
}

void AudioMixer::forgetScene() {
    for (auto& [owner, loop] : loops_)
        alDeleteSources(1, &loop.source);
    // Both maps are keyed by address, which a new scene's source may reuse; an old serial left
    // there could suppress its one-shots.
    loops_.clear();
    serials_.clear();
}

void AudioMixer::update(Engine& engine) {
    if (!context_) return;
    if (engine.sceneLoads() != sceneLoads_) {
        forgetScene();
        sceneLoads_ = engine.sceneLoads();
    }
    ++frame_;
    const bool paused = engine.audio().paused;
    // A pause only mutes the listener, so loops keep running silently.
    alListenerf(AL_GAIN, paused ? 0.0f : volume_);
    for (GameObject* o : engine.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            const auto* s = dynamic_cast<const AudioSource*>(c.get());
            if (!s) continue;
            if (s->playing && !s->loopClip.name.empty()) playLoop(*s, frame_);
            long& seen = serials_[s];
            // If the serial rose by several since the last update, only the latest clip plays.
            // One-shots made during a pause are marked as seen and dropped, not played later.
            if (s->oneShotSerial() > seen) {
                seen = s->oneShotSerial();
                if (!paused) playOneShot(*s);
            }
        }
    }
    // Loops whose source stopped or went away fall silent.
    for (auto& [owner, loop] : loops_)
        if (loop.frame != frame_) alSourceStop(loop.source);
}

}  // namespace varno::audio
