/*
 * Renders sound clips from formulas, with no recorded audio. kindOf picks a kind from the name,
 * render runs that kind's recipe, and synthesise limits and scales the float wave it returns. A
 * recipe starts from a buffer made by silence and either mixes notes in with tone or writes each
 * sample itself. Nothing is kept between calls and the noise starts from a fixed seed, so a name
 * gives the same samples each time, at the cost of a full render.
 */
#include "scenes/art/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace varno::audio {
namespace {

constexpr float kTwoPi = 6.28318530718f;

bool has(std::string_view name, std::string_view word) {
    const auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                                [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    return it != name.end();
}

// A repeatable noise source.
class Noise {
public:
    // Unsigned wrap-around is part of the generator. Dropping the low 8 bits, the least random
    // ones, leaves 24 that a float holds exactly; 0 to 16777215 then maps to -1 to 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388607.5f - 1.0f;
    }

private:
    std::uint32_t state_ = 22222u;
};

std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
}

float at(std::size_t i) {
    return static_cast<float>(i) / kSampleRate;
}

// Adds to what the buffer holds, so notes can overlap, and stops at the buffer's end. The attack
// reaches full level after 1/400 s, which softens the click of a sudden start. With the second
// harmonic the peak can reach about 1.14 times `gain`.
void tone(std::vector<float>& out, float start, float seconds, float hz, float gain, float decay) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = at(i);
        const float attack = std::min(1.0f, t * 400.0f);
        out[first + i] += gain * attack * std::exp(-decay * t) *
                          (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * hz * 2.0f * t));
    }
}

std::vector<float> engine() {
    // One second: 55 Hz firing with its harmonics and a rumble of whole-cycle partials.
    std::vector<float> out = silence(1.0f);
    Noise noise;
    std::array<float, 24> phases{};
    for (float& p : phases)
        p = noise.next() * 3.14159f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = at(i);
        const float saw = 2.0f * std::fmod(55.0f * t, 1.0f) - 1.0f;
        float rumble = 0.0f;
        // The partials run from 30 to 122 Hz in steps of 4. Whole numbers of hertz fit the
        // one-second loop; a fractional one would leave a jump at the seam.
        for (std::size_t k = 0; k < phases.size(); ++k)
            rumble += std::sin(kTwoPi * static_cast<float>(30 + 4 * k) * t + phases[k]);
        const float pulse = 0.6f + 0.4f * std::sin(kTwoPi * 27.0f * t);
        out[i] = pulse * (0.3f * saw + 0.3f * std::sin(kTwoPi * 110.0f * t)) + 0.04f * rumble;
    }
    return out;
}

std::vector<float> siren() {
    // A wail from 600 up to 1200 Hz and back in one second: the mean is 900 Hz, whole cycles.
    std::vector<float> out = silence(1.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = at(i);
        const float hz = 600.0f + 600.0f * (1.0f - std::abs(2.0f * t - 1.0f));
        // The pitch changes all the time, so the cycles are summed sample by sample; sin(2 pi hz
        // t) with a moving hz would sweep at the wrong rate. Only the fraction of a cycle goes to
        // the float sine, which keeps its argument small and precise.
        phase += static_cast<double>(hz) / kSampleRate;
        const float s = std::sin(kTwoPi * static_cast<float>(std::fmod(phase, 1.0)));
        out[i] = 0.5f * (s > 0.0f ? 1.0f : -1.0f) * 0.4f + 0.5f * s;
    }
    return out;
}

std::vector<float> chime() {
    std::vector<float> out = silence(0.9f);
    tone(out, 0.0f, 0.9f, 880.0f, 0.5f, 5.0f);
    tone(out, 0.12f, 0.78f, 1318.5f, 0.5f, 4.0f);
    return out;
}

std::vector<float> whoosh() {
    std::vector<float> out = silence(1.1f);
    Noise noise;
    float low = 0.0f, band = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = at(i) / 1.1f;
        const float cut = 0.02f + 0.3f * t;
        // Two low-pass filters in a row; their difference is a band of noise that moves up as
        // `cut` opens from 0.02 to 0.32. The half sine brings the level to zero at both ends.
        low += cut * (noise.next() - low);
        band += cut * (low - band);
        out[i] = 2.2f * (low - band) * std::sin(3.14159f * t);
    }
    return out;
}

std::vector<float> coin() {
    std::vector<float> out = silence(0.3f);
    tone(out, 0.0f, 0.08f, 987.8f, 0.45f, 10.0f);
    tone(out, 0.07f, 0.23f, 1318.5f, 0.45f, 9.0f);
    return out;
}

std::vector<float> explosion() {
    std::vector<float> out = silence(1.2f);
    Noise noise;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = at(i);
        low += (0.25f * std::exp(-2.0f * t) + 0.02f) * (noise.next() - low);
        // The thump's phase is 60t - 20t² cycles, so its pitch at any moment is 60 - 40t: it falls
        // from 60 Hz to 12 Hz over the 1.2 seconds.
        out[i] = 1.4f * low * std::exp(-2.6f * t) +
                 0.7f * std::sin(kTwoPi * (60.0f - 20.0f * t) * t) * std::exp(-5.0f * t);
    }
    return out;
}

// Decay scales with length, so a click of any duration has faded to exp(-6), about 0.25 percent,
// when it ends.
std::vector<float> click(float seconds, float hz) {
    std::vector<float> out = silence(seconds);
    tone(out, 0.0f, seconds, hz, 0.6f, 6.0f / seconds);
    return out;
}

// The last note starts at two steps and lasts one step plus 0.3 s, which is exactly the buffer's
// length. With a step of 0.07 that is 0.14 + 0.37 = 0.51 s.
std::vector<float> arpeggio(const std::array<float, 3>& notes, float step) {
    std::vector<float> out = silence(step * 3.0f + 0.3f);
    for (std::size_t n = 0; n < notes.size(); ++n)
        tone(out, step * static_cast<float>(n), step + 0.3f, notes[n], 0.4f, 7.0f);
    return out;
}

std::vector<float> horn() {
    std::vector<float> out = silence(0.45f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = at(i);
        const float env = std::min(1.0f, t * 60.0f) * std::min(1.0f, (0.45f - t) * 30.0f);
        const float a = std::sin(kTwoPi * 392.0f * t) > 0.0f ? 1.0f : -1.0f;
        const float b = std::sin(kTwoPi * 494.0f * t) > 0.0f ? 1.0f : -1.0f;
        out[i] = 0.22f * env * (a + b);
    }
    return out;
}

std::vector<float> render(ClipKind kind) {
    switch (kind) {
        case ClipKind::Engine:
            return engine();
        case ClipKind::Siren:
            return siren();
        case ClipKind::Chime:
            return chime();
        case ClipKind::Whoosh:
            return whoosh();
        case ClipKind::Coin:
            return coin();
        case ClipKind::Explosion:
            return explosion();
        case ClipKind::Click:
            return click(0.05f, 1400.0f);
        case ClipKind::Tick:
            return click(0.02f, 2600.0f);
        case ClipKind::Energy:
            return arpeggio({659.3f, 880.0f, 1318.5f}, 0.07f);
        case ClipKind::Horn:
            return horn();
        case ClipKind::Reward:
            return arpeggio({523.3f, 659.3f, 784.0f}, 0.1f);
        case ClipKind::Blip:
            return click(0.12f, 660.0f);
    }
    return click(0.12f, 660.0f);
}

}  // namespace

ClipKind kindOf(std::string_view name) {
    struct Word {
        std::string_view word;
        ClipKind kind;
    };
    // The first match in table order wins, so "wheel_click" is a Click because "click" stands
    // before "wheel". Words match anywhere in a name: "white" contains "hit" and gives an
    // Explosion. Check both effects before adding or moving a word.
    static constexpr Word kWords[] = {
        {"engine", ClipKind::Engine},    {"motor", ClipKind::Engine},
        {"siren", ClipKind::Siren},      {"police", ClipKind::Siren},
        {"checkpoint", ClipKind::Chime}, {"chime", ClipKind::Chime},
        {"turbo", ClipKind::Whoosh},     {"whoosh", ClipKind::Whoosh},
        {"boost", ClipKind::Whoosh},     {"coin", ClipKind::Coin},
        {"explo", ClipKind::Explosion},  {"blast", ClipKind::Explosion},
        {"crash", ClipKind::Explosion},  {"destroy", ClipKind::Explosion},
        {"hit", ClipKind::Explosion},    {"click", ClipKind::Click},
        {"button", ClipKind::Click},     {"tap", ClipKind::Click},
        {"tick", ClipKind::Tick},        {"wheel", ClipKind::Tick},
        {"energy", ClipKind::Energy},    {"horn", ClipKind::Horn},
        {"reward", ClipKind::Reward},    {"win", ClipKind::Reward},
        {"level", ClipKind::Reward},     {"prize", ClipKind::Reward},
    };
    for (const Word& w : kWords)
        if (has(name, w.word)) return w.kind;
    return ClipKind::Blip;
}

Clip synthesise(std::string_view name) {
    Clip clip;
    clip.kind = kindOf(name);
    const std::vector<float> wave = render(clip.kind);
    clip.samples.resize(wave.size());
    // The mixes can exceed 1, so they are clamped before scaling; otherwise the conversion to 16
    // bits could overflow. Full level becomes 28000, a little under the limit of 32767.
    for (std::size_t i = 0; i < wave.size(); ++i)
        clip.samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(wave[i], -1.0f, 1.0f) * 28000.0f));
    return clip;
}

}  // namespace varno::audio
