// Sound clips made from their names: which sound a name picks, and clips fit to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "scenes/art/ClipSynth.h"

namespace varno::audio {
namespace {

// A name the table does not know, and even the empty name, still gives a playable kind, Blip, so
// callers need no failure path.
TEST(ClipSynth, TheWordsOfANamePickTheSound) {
    struct Case {
        const char* name;
        ClipKind kind;
    };
    // The capital in sfx.Explosion holds the matching to ignoring case for that word. The prefix
    // does not settle the kind: the sfx names spread over eight different ones.
    const Case cases[] = {
        {"sfx.engine", ClipKind::Engine},
        {"sfx.siren", ClipKind::Siren},
        {"sfx.checkpoint", ClipKind::Chime},
        {"sfx.turbo", ClipKind::Whoosh},
        {"sfx.coin", ClipKind::Coin},
        {"sfx.Explosion", ClipKind::Explosion},
        {"ui.click", ClipKind::Click},
        {"wheel.tick", ClipKind::Tick},
        {"sfx.energy", ClipKind::Energy},
        {"sfx.unheard-of", ClipKind::Blip},
        {"", ClipKind::Blip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindOf(c.name), c.kind) << c.name;
}

TEST(ClipSynth, EveryClipIsShortAudibleAndInRange) {
    for (const char* name :
         {"sfx.engine", "sfx.siren", "sfx.checkpoint", "sfx.turbo", "sfx.coin", "sfx.explosion",
          "ui.click", "wheel.tick", "sfx.energy", "sfx.horn", "sfx.reward", "nothing"}) {
        const Clip clip = synthesise(name);
        ASSERT_FALSE(clip.samples.empty()) << name;
        // At kSampleRate samples a second this bound is two seconds of sound.
        EXPECT_LE(clip.samples.size(), static_cast<std::size_t>(kSampleRate * 2)) << name;
        // Samples are compared by magnitude, so a deep negative peak counts as much as a high
        // positive one. The iterator still points at the signed sample, hence the second abs in
        // the checks below, and it may only be dereferenced because the emptiness check above has
        // ended the test otherwise.
        const auto loudest =
            std::max_element(clip.samples.begin(), clip.samples.end(),
                             [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 3000) << name << " can be heard";
        EXPECT_LE(std::abs(*loudest), 28000) << name << " does not clip";
    }
}

TEST(ClipSynth, LoopingSoundsJoinWithoutAClick) {
    for (const char* name : {"sfx.engine", "sfx.siren"}) {
        const Clip clip = synthesise(name);
        const auto& s = clip.samples;
        // The jump from the last sample back to the first is no bigger than a usual step.
        int largestStep = 0;
        // Starts at 1 because each step looks back one sample. If the largest step inside the clip
        // were 900, a wrap from last to first of 900 would pass and 901 would fail.
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << name;
    }
}

TEST(ClipSynth, TheSameNameMakesTheSameClip) {
    // Whole sample lists are compared, so anything random in the explosion has to start from the
    // same state on each call.
    EXPECT_EQ(synthesise("sfx.explosion").samples, synthesise("sfx.explosion").samples);
}

}  // namespace
}  // namespace varno::audio
