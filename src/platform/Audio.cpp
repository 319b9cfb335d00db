/*
 * Notes each one-shot for others to read; no sound is made here.
 */
#include "platform/Audio.h"

namespace varno {

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
    VARNO_FIELDS(c, pitch, volume);
    c.property("clip",
               [](AudioSource& a) { return Node::leaf([&a] { return Value(a.clip_.name); }); });
    c.property("plays",
               [](AudioSource& a) { return Node::leaf([&a] { return Value(a.plays_); }); });
}
VARNO_REGISTER(AudioSource)

void AudioSource::playOneShot(const AudioClip& clip) {
    // Repeating a clip skips the string copy; the counters below still grow, so the repeat is
    // noticed.
    if (clip_.name != clip.name) clip_ = clip;
    ++plays_;
    ++serial_;
}

}  // namespace varno
