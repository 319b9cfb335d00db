#include "platform/Audio.h"

namespace varno {

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
    c.field("pitch", &AudioSource::pitch)
        .field("volume", &AudioSource::volume)
        .property("clip", [](AudioSource& a) { return Node::leaf([&a] { return Value(a.clip_.name); }); })
        .property("plays", [](AudioSource& a) { return Node::leaf([&a] { return Value(a.plays_); }); });
}
VARNO_REGISTER(AudioSource)

void AudioSource::playOneShot(const AudioClip& clip) {
    if (clip_.name != clip.name) clip_ = clip;
    ++plays_;
    ++serial_;
}

}  // namespace varno
