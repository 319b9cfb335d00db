/*
 * Reads a font file, rasterises its glyphs to signed distances, packs them into one atlas and
 * measures text with the result. Loading fills the metrics, glyph table, atlas and kerning table
 * that the lookups read, so it has to succeed first. Lengths are stored in em units, and callers
 * multiply them by the size they draw at. Text is decoded from UTF-8 one character at a time.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace varno::ui {
namespace {

constexpr float kEmPixels = 44.0f;  // glyph size in the atlas
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;
// The stored value falls by 128 / 6, about 21, per pixel, so it goes from 128 on the outline to 0
// just where the padding ends. Changing the padding alone keeps that match.
constexpr float kDistanceScale = 128.0f / kPadding;
constexpr int kAtlasWidth = 1024;

}  // namespace

// Needs i < text.size(). At least one byte is consumed on each call, so a loop over bad text still
// ends.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; -1 marks a stray continuation byte.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
    if (extra < 0) return 0xfffd;
    // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three more bytes.
    // For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
    std::uint32_t cp = c & (0x3f >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it and a
        // good character after a cut one survives.
        if (i >= text.size() || (byte(i) & 0xc0) != 0x80) return 0xfffd;
        cp = (cp << 6) | (byte(i++) & 0x3f);
    }
    return cp;
}

bool Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the font '" + path + "'";
        return false;
    }
    // stb_truetype reads the glyphs out of this buffer through info, so it must stay unchanged
    // until loading is done.
    file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (file_.empty() ||
        !stbtt_InitFont(&info, file_.data(), stbtt_GetFontOffsetForIndex(file_.data(), 0))) {
        error = "'" + path + "' is not a font";
        return false;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kEmPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale / kEmPixels;
    // The font gives the descent as a negative number; it is stored as a positive distance.
    descent_ = static_cast<float>(-descent) * scale / kEmPixels;
    lineGap_ = static_cast<float>(gap) * scale / kEmPixels;

    // Rasterise every glyph, then shelf-pack them.
    struct Bitmap {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0, x = 0, y = 0, xoff = 0, yoff = 0;
    };
    std::vector<Bitmap> bitmaps(glyphs_.size());
    int penX = 1, penY = 1, shelf = 0;
    for (std::uint32_t cp = kFirst; cp <= kLast; ++cp) {
        Bitmap& b = bitmaps[cp - kFirst];
        Glyph& g = glyphs_[cp - kFirst];
        // A character the font lacks stays marked as not present, and the lookup then shows '?'
        // for it.
        if (!stbtt_FindGlyphIndex(&info, static_cast<int>(cp))) continue;
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &lsb);
        g.advance = static_cast<float>(advance) * scale / kEmPixels;
        g.present = true;
        b.pixels = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(cp), kPadding, kOnEdge,
                                         kDistanceScale, &b.w, &b.h, &b.xoff, &b.yoff);
        // A glyph without an outline, such as the space, keeps its advance but gets no bitmap; its
        // size stays zero.
        if (!b.pixels) continue;
        // The row is full: the next shelf starts below the tallest bitmap of this one, with one
        // empty pixel between neighbours.
        if (penX + b.w + 1 > kAtlasWidth) {
            penX = 1;
            penY += shelf + 1;
            shelf = 0;
        }
        b.x = penX;
        b.y = penY;
        penX += b.w + 1;
        shelf = std::max(shelf, b.h);
    }
    atlasWidth_ = kAtlasWidth;
    // The height is the smallest power of two that holds the last shelf and its empty row.
    atlasHeight_ = 1;
    while (atlasHeight_ < penY + shelf + 1)
        atlasHeight_ *= 2;
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * static_cast<std::size_t>(atlasHeight_),
                  0);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        Bitmap& b = bitmaps[i];
        if (!b.pixels) continue;
        for (int row = 0; row < b.h; ++row)
            std::memcpy(&atlas_[static_cast<std::size_t>(b.y + row) * atlasWidth_ + b.x],
                        b.pixels + static_cast<std::size_t>(row) * b.w,
                        static_cast<std::size_t>(b.w));
        stbtt_FreeSDF(b.pixels, nullptr);
        Glyph& g = glyphs_[i];
        g.uvMin =
            Vec2(static_cast<float>(b.x) / atlasWidth_, static_cast<float>(b.y) / atlasHeight_);
        g.uvMax = Vec2(static_cast<float>(b.x + b.w) / atlasWidth_,
                       static_cast<float>(b.y + b.h) / atlasHeight_);
        g.offset = Vec2(static_cast<float>(b.xoff), static_cast<float>(b.yoff)) / kEmPixels;
        g.size = Vec2(static_cast<float>(b.w), static_cast<float>(b.h)) / kEmPixels;
    }
    // Kerning for the printable ASCII pairs that most texts are made of.
    const std::size_t count = glyphs_.size();
    // The table has room for all pairs of the 224 characters, so pairs outside ASCII read as zero.
    kern_.assign(count * count, 0.0f);
    for (std::uint32_t a = kFirst; a < 127; ++a)
        for (std::uint32_t b = kFirst; b < 127; ++b) {
            const int k =
                stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
            kern_[(a - kFirst) * count + (b - kFirst)] = static_cast<float>(k) * scale / kEmPixels;
        }
    return true;
}

const Glyph& Font::glyph(std::uint32_t cp) const {
    if (cp >= kFirst && cp <= kLast && glyphs_[cp - kFirst].present) return glyphs_[cp - kFirst];
    return glyphs_['?' - kFirst];
}

// Code points outside the table give zero, which lets callers pass 0 as the character before the
// first one.
float Font::kerning(std::uint32_t a, std::uint32_t b) const {
    if (a < kFirst || a > kLast || b < kFirst || b > kLast || kern_.empty()) return 0.0f;
    return kern_[(a - kFirst) * glyphs_.size() + (b - kFirst)];
}

float Font::measure(std::string_view text) const {
    float width = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        width += glyph(cp).advance + kerning(previous, cp);
        previous = cp;
    }
    return width;
}

}  // namespace varno::ui
