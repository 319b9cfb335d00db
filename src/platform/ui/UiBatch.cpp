/*
 * Turns shapes and text into one list of vertices, six to a quad, split into runs that share a
 * program. Shapes go through quad, which works out the corners in the shape's own local units, and
 * characters go through glyphQuad; both apply the current transform and alpha, then hand over to
 * addQuad. Quads keep the order of the calls. Text is first broken into lines and shrunk to fit
 * using the font's em widths, then placed glyph by glyph. The transform and alpha stay in force
 * until they are set again or the batch is cleared.
 */
#include "platform/ui/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace varno::ui {
namespace {

constexpr float kEdgeMargin = 1.5f;  // canvas units around a shape for its smoothed edge

// The unit vector at this angle, counterclockwise from the x axis with y up.
Vec2 turned(float degrees) {
    const float r = glm::radians(degrees);
    return Vec2(std::cos(r), std::sin(r));
}

}  // namespace

void UiBatch::clear() {
    vertices_.clear();
    runs_.clear();
    transform_ = glm::mat3(1.0f);
    alpha_ = 1.0f;
}

// Drops the vertices before this one and shifts the runs to match. With runs 0..12 and 12..30,
// discarding before 18 removes the first and leaves the second at 0 with 12 vertices. The position
// should be a multiple of six, or the list would begin in the middle of a quad.
void UiBatch::discardBefore(std::size_t vertex) {
    vertex = std::min(vertex, vertices_.size());
    vertices_.erase(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertex));
    std::size_t kept = 0;
    for (UiRun& run : runs_) {
        const std::size_t end = run.first + run.count;
        if (end <= vertex) continue;
        const std::size_t first = std::max(run.first, vertex);
        // Kept runs are written back into the same list; the write position cannot pass the run
        // being read.
        runs_[kept++] = UiRun{run.program, first - vertex, end - first};
    }
    runs_.resize(kept);
}

void UiBatch::setTransform(const glm::mat3& transform, float alpha) {
    transform_ = transform;
    alpha_ = alpha;
}

// Only the alpha byte takes the batch's alpha: 0.5 at a batch alpha of 0.5 gives 0.25 * 255,
// rounded to 64. Clamping first keeps a channel from spilling into the next byte.
std::uint32_t UiBatch::pack(const Vec4& c) const {
    const auto byte = [](float f) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.x) | (byte(c.y) << 8) | (byte(c.z) << 16) | (byte(c.w * alpha_) << 24);
}

void UiBatch::addQuad(UiProgram program, const UiVertex (&v)[4]) {
    // A run is extended only while the program stays the same. Merging with an earlier run would
    // change what is drawn over what.
    if (runs_.empty() || runs_.back().program != program)
        runs_.push_back(UiRun{program, vertices_.size(), 0});
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    runs_.back().count += 6;
}

// Corners in the order: bottom left, bottom right, top right, top left; colours likewise.
void UiBatch::quad(ShapeKind kind, const Vec2& centre, const Vec2& axisX, const Vec2& axisY,
                   const Vec2& half, const std::array<Vec4, 4>& colours, const ShapeStyle& s) {
    if (alpha_ <= 0.0f) return;
    // The smoothed edge reaches a little outside the shape, on the sides not cut away.
    const float margin = kEdgeMargin + s.softness;
    // A side that is cut away gets no margin, so neighbouring parts meet without overlapping. The
    // exact comparison works because an uncut side holds plain 0 or 1. With a half width of 50, no
    // softness and a clip from 0 to 0.25, the quad runs from -51.5 to -25.
    const auto grow = [margin](float clip, float outer) { return clip == outer ? margin : 0.0f; };
    const Vec2 lo =
        -half + 2.0f * half * s.clipMin - Vec2(grow(s.clipMin.x, 0.0f), grow(s.clipMin.y, 0.0f));
    const Vec2 hi =
        -half + 2.0f * half * s.clipMax + Vec2(grow(s.clipMax.x, 1.0f), grow(s.clipMax.y, 1.0f));
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // The shape keeps its whole half size even when the quad covers a part of it, so that each
    // part still shows the right piece of the same outline.
    const Vec4 shape(half, s.radius, s.border);
    const Vec4 extra(static_cast<float>(kind), s.fill, s.fillStart, s.softness);
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = centre + axisX * corners[i].x + axisY * corners[i].y;
        // Only the position is transformed; the local coordinates stay in the shape's own units,
        // so turning or scaling leaves them in step with its size and radius.
        v[i].position = Vec2(transform_ * Vec3(p, 1.0f));
        v[i].local = corners[i];
        v[i].colour = pack(colours[static_cast<std::size_t>(i)]);
        v[i].shape = shape;
        v[i].extra = extra;
    }
    // A box with a full fill has a program to itself; triangles, stars and partial fills share the
    // other one.
    const bool plain = kind == ShapeKind::Box && s.fill >= 0.999f;
    addQuad(plain ? UiProgram::Box : UiProgram::Shape, v);
}

void UiBatch::box(const Rect& r, const Vec4& colour, const ShapeStyle& style) {
    const Vec2 size = r.size();
    // How far in from the edge anything can show. A radius of 8 and a border of 2 give 8 + 1.5 =
    // 9.5, so only boxes at least 38 on the shorter side are split.
    const float band = std::max(style.radius, style.border) + 2.0f * style.softness + kEdgeMargin;
    const bool edgeOnly = style.border > 0.0f || style.softness > 0.0f;
    // A partial radial fill is drawn whole, as is a plain filled box, whose middle is visible.
    if (!edgeOnly || style.fill < 0.999f || std::min(size.x, size.y) < 4.0f * band) {
        gradientBox(r, colour, colour, style);
        return;
    }
    // A ring or a soft shadow shows only near its edge (a shadow's middle lies under what casts
    // it): four bands round the edge spare the shading of the middle of a big panel.
    const Vec2 b(band / size.x, band / size.y);
    ShapeStyle part = style;
    const auto bandOf = [&](Vec2 lo, Vec2 hi) {
        part.clipMin = lo;
        part.clipMax = hi;
        gradientBox(r, colour, colour, part);
    };
    // Bottom and top take the full width and the sides only what lies between, so the corners are
    // not drawn twice, which would show with translucent colours. At 200 x 100 with a band of 9.5,
    // the middle 181 x 81 is spared.
    bandOf(Vec2(0.0f, 0.0f), Vec2(1.0f, b.y));
    bandOf(Vec2(0.0f, 1.0f - b.y), Vec2(1.0f, 1.0f));
    bandOf(Vec2(0.0f, b.y), Vec2(b.x, 1.0f - b.y));
    bandOf(Vec2(1.0f - b.x, b.y), Vec2(1.0f, 1.0f - b.y));
}

void UiBatch::gradientBox(const Rect& r, const Vec4& top, const Vec4& bottom,
                          const ShapeStyle& style) {
    const Vec2 half = r.size() * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    ShapeStyle s = style;
    // The radius is held to half the shorter side, where the ends become full half circles.
    s.radius = std::min(s.radius, std::min(half.x, half.y));
    // A vertical fill shows the colours of the rows it keeps.
    const Vec4 low = glm::mix(bottom, top, s.clipMin.y);
    const Vec4 high = glm::mix(bottom, top, s.clipMax.y);
    quad(ShapeKind::Box, r.centre(), Vec2(1, 0), Vec2(0, 1), half, {low, low, high, high}, s);
}

// A circle is a square box whose radius equals its half side; a ring of 0 fills it.
void UiBatch::circle(const Vec2& centre, float radius, const Vec4& colour, float ring) {
    ShapeStyle s;
    s.radius = radius;
    s.border = ring;
    quad(ShapeKind::Box, centre, Vec2(1, 0), Vec2(0, 1), Vec2(radius),
         {colour, colour, colour, colour}, s);
}

void UiBatch::turnedBox(const Vec2& centre, const Vec2& half, float angle, const Vec4& colour,
                        float radius) {
    const Vec2 x = turned(angle), y = turned(angle + 90.0f);
    ShapeStyle s;
    s.radius = std::min(radius, std::min(half.x, half.y));
    quad(ShapeKind::Box, centre, x, y, half, {colour, colour, colour, colour}, s);
}

// The box reaches half the thickness beyond both ends, and its radius makes them round: a length
// of 100 and a thickness of 4 give half sizes 52 x 2, with the caps centred on a and b. Two equal
// points draw nothing, as they give no direction.
void UiBatch::line(const Vec2& a, const Vec2& b, float thickness, const Vec4& colour) {
    const Vec2 d = b - a;
    const float length = glm::length(d);
    if (length <= 0.0f) return;
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    turnedBox((a + b) * 0.5f, Vec2(length * 0.5f + thickness * 0.5f, thickness * 0.5f), angle,
              colour, thickness * 0.5f);
}

// At angle 0 the tip points up; the quad turns by its axes while the local shape stays upright.
void UiBatch::triangle(const Vec2& centre, float halfSide, float angle, const Vec4& colour) {
    const Vec2 x = turned(angle), y = turned(angle + 90.0f);
    quad(ShapeKind::Triangle, centre, x, y, Vec2(halfSide), {colour, colour, colour, colour}, {});
}

void UiBatch::star(const Vec2& centre, float radius, const Vec4& colour, float angle) {
    const Vec2 x = turned(angle), y = turned(angle + 90.0f);
    quad(ShapeKind::Star, centre, x, y, Vec2(radius), {colour, colour, colour, colour}, {});
}

void UiBatch::glyphQuad(const Glyph& g, const Vec2& pen, float size, const Vec4& colour,
                        float outline) {
    // Characters without a bitmap, such as the space, have zero size.
    if (g.size.x <= 0.0f) return;
    // Glyph offsets run down from the pen while the canvas runs up, hence the subtraction. With an
    // offset of -0.7, a height of 0.8, size 20 and the pen at 100, the quad spans 98 to 114.
    const Vec2 lo(pen.x + g.offset.x * size, pen.y - (g.offset.y + g.size.y) * size);
    const Vec2 hi = lo + g.size * size;
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Atlas rows run downward, so the bottom corners take the larger v.
    const Vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y},
                         {g.uvMax.x, g.uvMax.y},
                         {g.uvMax.x, g.uvMin.y},
                         {g.uvMin.x, g.uvMin.y}};
    UiVertex v[4];
    const std::uint32_t c = pack(colour);
    for (int i = 0; i < 4; ++i) {
        v[i].position = Vec2(transform_ * Vec3(corners[i], 1.0f));
        // For glyphs the local field carries atlas coordinates, and the border's place in the
        // shape carries the outline.
        v[i].local = uvs[i];
        v[i].colour = c;
        v[i].shape = Vec4(0.0f, 0.0f, 0.0f, outline);
        v[i].extra = Vec4(static_cast<float>(ShapeKind::Glyph), 1.0f, 0.0f, 0.0f);
    }
    addQuad(UiProgram::Text, v);
}

// Greedy wrapping at spaces and newlines. Lines are byte ranges into the text with widths in ems,
// and those beyond kMaxLines are dropped. A font must be set, which text checks before calling.
std::size_t UiBatch::breakLines(std::string_view text, float widthEm,
                                std::array<Line, kMaxLines>& lines) const {
    std::size_t count = 0;
    Line current{0, 0, 0.0f};
    std::size_t i = 0;
    std::uint32_t previous = 0;
    std::size_t lastSpace = std::string_view::npos;
    float widthAtSpace = 0.0f;
    const auto push = [&](Line l) {
        if (count < kMaxLines) lines[count++] = l;
    };
    while (i < text.size()) {
        const std::size_t at = i;
        const std::uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            current.end = at;
            push(current);
            current = Line{i, i, 0.0f};
            lastSpace = std::string_view::npos;
            previous = 0;
            continue;
        }
        const float advance = font_->glyph(cp).advance + font_->kerning(previous, cp);
        if (cp == ' ') {
            lastSpace = at;
            // The width is noted before the space is added, so a line broken here does not count
            // it when it is aligned.
            widthAtSpace = current.width;
        }
        // A word with no space before it on its line cannot be broken and runs past the width; the
        // caller then sees the excess and shrinks the text.
        if (current.width + advance > widthEm && lastSpace != std::string_view::npos && cp != ' ') {
            // Break at the last space: its line ends there, the rest of the word moves down.
            push(Line{current.begin, lastSpace, widthAtSpace});
            current.begin = lastSpace + 1;
            // The moved part is measured afresh, up to and including the current character,
            // because it no longer has kerning against the space before it.
            current.width = font_->measure(text.substr(current.begin, i - current.begin));
            lastSpace = std::string_view::npos;
            previous = cp;
            continue;
        }
        current.width += advance;
        previous = cp;
    }
    // The last line is pushed even when empty, so a trailing newline still takes up a line's
    // height.
    current.end = text.size();
    push(current);
    return count;
}

void UiBatch::text(std::string_view text, const Rect& box, float fontSize, TextAlign align,
                   const Vec4& colour, float outline) {
    if (!font_ || text.empty() || fontSize <= 0.0f) return;
    const Vec2 area = box.size();
    std::array<Line, kMaxLines> lines;
    float size = fontSize;
    std::size_t count = 0;
    // Each try breaks the text again at 86% of the last size, as smaller letters may need fewer
    // lines. Seven reductions reach 0.348 of the wanted size, below the 0.35 limit, so the eighth
    // try leaves by the break and the lines still match the size. Changing one of these numbers
    // alone could leave them out of step.
    for (int attempt = 0; attempt < 8; ++attempt) {
        count = breakLines(text, std::max(area.x, 1.0f) / size, lines);
        float widest = 0.0f;
        for (std::size_t l = 0; l < count; ++l)
            widest = std::max(widest, lines[l].width);
        const float height = static_cast<float>(count) * font_->lineHeight() * size;
        // Overshoot of a tenth in height and a fiftieth in width is accepted before shrinking.
        if ((height <= area.y * 1.1f && widest * size <= area.x * 1.02f) || size < fontSize * 0.35f)
            break;
        size *= 0.86f;
    }
    const float lineHeight = font_->lineHeight() * size;
    // The block of lines is centred vertically: two lines of height 24 start 24 above the middle.
    const float top = box.centre().y + static_cast<float>(count) * lineHeight * 0.5f;
    for (std::size_t l = 0; l < count; ++l) {
        const Line& line = lines[l];
        const float width = line.width * size;
        float x = box.min.x;
        if (align == TextAlign::Center) x = box.centre().x - width * 0.5f;
        if (align == TextAlign::Right) x = box.max.x - width;
        // Half the font's line gap goes above the ascent, which centres the letters within their
        // line.
        const float baseline =
            top - lineHeight * static_cast<float>(l) -
            (font_->ascent() + (font_->lineHeight() - font_->ascent() - font_->descent()) * 0.5f) *
                size;
        std::uint32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end;) {
            const std::uint32_t cp = nextCodepoint(text, i);
            // Kerning and advance add up as in breakLines, so the glyphs fill the width that the
            // alignment was worked out from.
            x += font_->kerning(previous, cp) * size;
            const Glyph& g = font_->glyph(cp);
            if (cp != ' ') glyphQuad(g, Vec2(x, baseline), size, colour, outline);
            x += g.advance * size;
            previous = cp;
        }
    }
}

}  // namespace varno::ui
