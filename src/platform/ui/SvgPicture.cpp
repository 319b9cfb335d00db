/*
 * Rewrites the batch's quads as SVG elements, one group for each quad that SVG shapes can express.
 * Each quad is rebuilt from its six vertices and handed to a writer, which collects gradients and
 * clip rectangles apart from the shapes and joins them at the end. Shapes are written in the
 * quad's local units; a matrix per quad carries them to the canvas, and an outer one flips y. The
 * code depends on the order of vertices and the meaning of their fields as UiBatch fills them.
 */
#include "platform/ui/SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace varno::ui {
namespace {

constexpr std::size_t kQuadVertices = 6;
// Slack for float rounding when a quad's bounds are compared with its shape.
constexpr float kTiny = 1e-3f;

// A quad's corners as UiBatch stores them (two triangles: 0 1 2, 0 2 3).
struct Quad {
    // These refer into the batch's vertex list, so a Quad is good only while that list is
    // unchanged.
    const UiVertex& low;       // bottom left
    const UiVertex& lowRight;  // bottom right
    const UiVertex& high;      // top right
    const UiVertex& highLeft;  // top left
};

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Red is the lowest byte, as UiBatch::pack lays it out; the alpha byte is left to opacityOf.
std::string colourOf(std::uint32_t packed) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", packed & 0xffu, (packed >> 8) & 0xffu,
                  (packed >> 16) & 0xffu);
    return text;
}

// An opaque colour needs no attribute and gives an empty string; an alpha of 128 gives 0.502.
std::string opacityOf(std::uint32_t packed, std::string_view attribute) {
    const unsigned alpha = packed >> 24;
    if (alpha == 255) return {};
    return " " + std::string(attribute) + "=\"" + number(static_cast<float>(alpha) / 255.0f) + "\"";
}

// The affine map from the quad's local units to canvas units, as an SVG matrix.
std::string placement(const Quad& q) {
    // Three corners fix the map: x and y are what one local unit adds on the canvas, and the
    // origin is where local (0, 0) lands. Local -10..10 placed at 100..120 gives a step of 1 and
    // an origin of 110. The local span must not be zero on either axis.
    const Vec2 span = q.high.local - q.low.local;
    const Vec2 x = (q.lowRight.position - q.low.position) / span.x;
    const Vec2 y = (q.highLeft.position - q.low.position) / span.y;
    const Vec2 origin = q.low.position - x * q.low.local.x - y * q.low.local.y;
    return "matrix(" + number(x.x) + " " + number(x.y) + " " + number(y.x) + " " + number(y.y) +
           " " + number(origin.x) + " " + number(origin.y) + ")";
}

std::string polygon(const Vec2* points, int count) {
    std::string text = "<polygon points=\"";
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + number(points[i].x) + "," + number(points[i].y);
    return text + "\"";
}

std::string triangleShape(float r) {
    // An equilateral triangle of side 2r with its centroid at the origin: for r = 10 the base lies
    // at -5.774 and the tip at 11.547.
    const float k = std::sqrt(3.0f);
    const Vec2 points[3] = {{-r, -r / k}, {r, -r / k}, {0.0f, 2.0f * r / k}};
    return polygon(points, 3);
}

std::string starShape(float r) {
    constexpr float kInner = 0.45f;  // as the shader's star
    Vec2 points[10];
    // Tips and notches alternate every 36 degrees, starting with a tip straight up.
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        const float reach = i % 2 == 0 ? r : r * kInner;
        points[i] = Vec2(std::cos(angle), std::sin(angle)) * reach;
    }
    return polygon(points, 10);
}

// Filled, or a ring along the edge: the stroke runs inside the box as the shader's ring does.
std::string boxShape(const Vec4& shape) {
    const float ring = shape.w;
    // SVG centres a stroke on its path, so the path moves in by half the ring. Half sizes 50 x 20
    // with radius 10 and a ring of 4 give 48 x 18 with radius 8, and the stroke covers 46 to 50.
    // Without a ring nothing moves.
    const Vec2 half = Vec2(shape.x, shape.y) - Vec2(ring * 0.5f);
    const float radius = std::max(0.0f, shape.z - ring * 0.5f);
    std::string text = "<rect x=\"" + number(-half.x) + "\" y=\"" + number(-half.y) +
                       "\" width=\"" + number(half.x * 2.0f) + "\" height=\"" +
                       number(half.y * 2.0f) + "\"";
    if (radius > 0.0f) text += " rx=\"" + number(radius) + "\"";
    return text;
}

// Every quad has a smoothed margin round its shape; one that stops short of the shape on a
// side shows only a part of it.
bool clipped(const Quad& q) {
    const Vec2 half(q.low.shape.x, q.low.shape.y);
    return q.low.local.x > -half.x + kTiny || q.low.local.y > -half.y + kTiny ||
           q.high.local.x < half.x - kTiny || q.high.local.y < half.y - kTiny;
}

// Grows two texts side by side: definitions that shapes refer to by id, and the shapes in drawing
// order. Gradient and clip ids share a quad's number and differ by their first letter.
class Writer {
public:
    explicit Writer(const Vec2& size) : size_(size) {}

    // False, with nothing written, for glyphs, partial radial fills and soft edges. The number is
    // taken only after that test, so skipped quads use up no ids.
    bool add(const Quad& q) {
        const int kind = static_cast<int>(std::lround(q.low.extra.x));
        const bool drawable = kind != static_cast<int>(ShapeKind::Glyph) &&
                              q.low.extra.y >= 0.999f && q.low.extra.w <= 0.0f;
        if (!drawable) return false;
        const std::string id = std::to_string(next_++);
        // The transform sits on a group round the shape, so the clip rectangle and the gradient
        // are read in the same local units as the shape.
        body_ += "<g transform=\"" + placement(q) + "\">";
        if (clipped(q)) {
            const Vec2 lo = q.low.local, hi = q.high.local;
            defs_ += "<clipPath id=\"c" + id + "\"><rect x=\"" + number(lo.x) + "\" y=\"" +
                     number(lo.y) + "\" width=\"" + number(hi.x - lo.x) + "\" height=\"" +
                     number(hi.y - lo.y) + "\"/></clipPath>";
        }
        // The shape's element is still open here; the paint and clip attributes are added before
        // it is closed.
        body_ += shapeOf(q, kind) + paintOf(q, id);
        if (clipped(q)) body_ += " clip-path=\"url(#c" + id + ")\"";
        body_ += "/></g>\n";
        return true;
    }

    // To be called after the last quad, as it copies what has been collected. The outer matrix
    // turns y into height - y: on a canvas 720 high, 700 becomes 20.
    std::string document() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
               number(size_.x) + "\" height=\"" + number(size_.y) + "\" viewBox=\"0 0 " +
               number(size_.x) + " " + number(size_.y) + "\">\n<defs>" + defs_ +
               "</defs>\n<g transform=\"matrix(1 0 0 -1 0 " + number(size_.y) + ")\">\n" + body_ +
               "</g>\n</svg>\n";
    }

private:
    static std::string shapeOf(const Quad& q, int kind) {
        if (kind == static_cast<int>(ShapeKind::Triangle)) return triangleShape(q.low.shape.x);
        if (kind == static_cast<int>(ShapeKind::Star)) return starShape(q.low.shape.x);
        return boxShape(q.low.shape);
    }

    // A ring is a stroke; a box whose colour changes from bottom to top gets a gradient laid
    // over the quad's local height.
    std::string paintOf(const Quad& q, const std::string& id) {
        // The bottom left and top right corners are enough, since a gradient box gives both
        // corners of a row the same colour.
        const std::uint32_t low = q.low.colour, high = q.high.colour;
        std::string paint = colourOf(low);
        if (low != high) {
            defs_ += "<linearGradient id=\"g" + id +
                     "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\" y1=\"" +
                     number(q.low.local.y) + "\" y2=\"" + number(q.high.local.y) +
                     "\"><stop offset=\"0\" stop-color=\"" + colourOf(low) + "\"" +
                     opacityOf(low, "stop-opacity") + "/><stop offset=\"1\" stop-color=\"" +
                     colourOf(high) + "\"" + opacityOf(high, "stop-opacity") +
                     "/></linearGradient>";
            paint = "url(#g" + id + ")";
        }
        const float ring = q.low.shape.w;
        if (ring > 0.0f)
            return " fill=\"none\" stroke=\"" + paint + "\" stroke-width=\"" + number(ring) + "\"" +
                   opacityOf(low, "stroke-opacity");
        // With a gradient the stops already carry the alpha, so a fill opacity here would apply it
        // twice.
        return " fill=\"" + paint + "\"" + (low == high ? opacityOf(low, "fill-opacity") : "");
    }

    Vec2 size_;
    std::string defs_, body_;
    int next_ = 0;
};

}  // namespace

SvgPicture svgOf(const UiBatch& batch, const Vec2& size) {
    const std::vector<UiVertex>& v = batch.vertices();
    Writer writer(size);
    SvgPicture picture;
    for (std::size_t i = 0; i + kQuadVertices <= v.size(); i += kQuadVertices) {
        // The six vertices run 0 1 2 0 2 3, so the fourth corner is the last of them.
        const Quad q{v[i], v[i + 1], v[i + 2], v[i + 5]};
        if (!writer.add(q)) ++picture.skipped;
    }
    picture.text = writer.document();
    return picture;
}

}  // namespace varno::ui
