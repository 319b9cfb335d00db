#pragma once
// DejaVu Sans Bold as signed-distance glyphs in one atlas, so text stays sharp at every size.
// Covers Latin-1; other characters show as '?'.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace varno::ui {

struct Glyph {
    Vec2 uvMin{0.0f}, uvMax{0.0f};
    Vec2 offset{0.0f};     // of the bitmap's top left from the pen, in em units (y down)
    Vec2 size{0.0f};       // of the bitmap, in em units
    float advance = 0.0f;  // in em units
    bool present = false;
};

class Font {
public:
    // Reads and rasterises the font; false with the reason when the file is missing or bad.
    bool load(const std::string& path, std::string& error);

    const Glyph& glyph(std::uint32_t codepoint) const;
    float ascent() const { return ascent_; }    // em units, above the baseline
    float descent() const { return descent_; }  // em units, below (positive)
    float lineHeight() const { return ascent_ + descent_ + lineGap_; }
    // Width of the text at one em, kerning included.
    float measure(std::string_view utf8) const;
    float kerning(std::uint32_t a, std::uint32_t b) const;

    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }

private:
    static constexpr std::uint32_t kFirst = 32;
    static constexpr std::uint32_t kLast = 255;
    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
    std::vector<std::uint8_t> file_;
    std::vector<std::uint8_t> atlas_;
    std::vector<float> kern_;  // (a - kFirst) * count + (b - kFirst), em units
    int atlasWidth_ = 0, atlasHeight_ = 0;
    float ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0.0f;
};

// The next code point of UTF-8 text at `i`, moving `i` past it; U+FFFD for a bad sequence.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace varno::ui
