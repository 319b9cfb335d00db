#pragma once
// Audio sources. The game plays clips once, loops a clip, and sets pitch and volume; the windowed
// front end turns this into sound. The global pause silences everything.
#include "platform/Assets.h"
#include "platform/Component.h"

namespace varno {

class AudioSource : public Component {
    VARNO_CLASS(AudioSource)
public:
    float pitch = 1.0f;
    float volume = 1.0f;
    AudioClip loopClip;    // played continuously while `playing`
    bool playing = false;
    bool playOnStart = false;

    void playOneShot(const AudioClip& clip);
    void play() { playing = true; }
    void stop() { playing = false; }

    const AudioClip& lastOneShot() const { return clip_; }
    int plays() const { return plays_; }
    long oneShotSerial() const { return serial_; }  // grows with every one-shot, for the mixer

private:
    AudioClip clip_;
    int plays_ = 0;
    long serial_ = 0;
};

struct AudioState {
    bool paused = false;
};

}  // namespace varno
