/*
 * Turns shapes into flat-shaded triangles, one list per material. The shape methods work out
 * corners in local space; solids and one-sided faces go through face, which picks the winding,
 * while two-sided ones go straight to emit. There each triangle passes through the matrix on top
 * of the placement stack, takes the current brush and gets its normal. Brush and placement must
 * therefore be set before a shape is drawn, and changing them later leaves earlier triangles
 * alone. append brings in ready triangles without using the brush, and finish hands over the mesh
 * with its bounds and leaves the builder empty.
 */
#include "platform/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace varno::art {
namespace {

constexpr float kPi = 3.14159265358979f;

// Two unit vectors at right angles to axis, and to each other.
void basis(const Vec3& axis, Vec3& u, Vec3& v) {
    const Vec3 n = glm::normalize(axis);
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, n));
    v = glm::cross(n, u);
}

Vec3 centroid(const Vec3* points, int count) {
    Vec3 c(0.0f);
    for (int i = 0; i < count; ++i)
        c += points[i];
    return c / static_cast<float>(count);
}

// A repeatable number in [-1, 1] for a corner of a rough ball.
float cornerNoise(const Vec3& p, unsigned seed) {
    // Rounding to thousandths lets triangles that share a corner agree on its noise even if their
    // floats differ in the last bits.
    const auto q = [](float f) { return static_cast<int>(std::lround(f * 1000.0f)); };
    unsigned h = seed * 374761393u;
    h ^= static_cast<unsigned>(q(p.x)) * 668265263u;
    h ^= static_cast<unsigned>(q(p.y)) * 2246822519u;
    h ^= static_cast<unsigned>(q(p.z)) * 3266489917u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits run from 0 to 65535, so dividing by 32767.5 gives 0 to 2, and taking 1 away
    // gives -1 to 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

// The face's normal from its corners in their final places.
void faceNormal(Vertex* tri) {
    const Vec3 n = glm::cross(tri[1].position - tri[0].position, tri[2].position - tri[0].position);
    const float length = glm::length(n);
    // A triangle with no area has no direction of its own; it gets straight up rather than a
    // division by zero.
    const Vec3 unit = length > 0.0f ? n / length : Vec3(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < 3; ++i)
        tri[i].normal = unit;
}

}  // namespace

// Channels outside 0 to 1 are clamped, so overbright mixes don't spill into the next byte. Orange
// hex(0xff8000) at alpha 1 packs to 0xff0080ff.
std::uint32_t pack(const Rgb& c, float alpha) {
    const auto byte = [](float f) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.x) | (byte(c.y) << 8) | (byte(c.z) << 16) | (byte(alpha) << 24);
}

std::size_t Mesh::vertexCount() const {
    std::size_t n = 0;
    for (const auto& p : parts)
        n += p.size();
    return n;
}

glm::mat4 translation(const Vec3& offset) {
    return glm::translate(glm::mat4(1.0f), offset);
}
glm::mat4 yaw(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), Vec3(0, 1, 0));
}
glm::mat4 roll(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), Vec3(0, 0, 1));
}
glm::mat4 pitch(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), Vec3(1, 0, 0));
}
glm::mat4 scaling(const Vec3& s) {
    return glm::scale(glm::mat4(1.0f), s);
}

MeshBuilder::MeshBuilder() {
    // The identity at the bottom keeps stack_.back() valid when nothing has been placed.
    stack_.push_back(glm::mat4(1.0f));
}

// Sets both values, so a call without alpha also puts an earlier transparency back to 1.
MeshBuilder& MeshBuilder::color(const Rgb& c, float alpha) {
    color_ = c;
    alpha_ = alpha;
    return *this;
}
MeshBuilder& MeshBuilder::look(Look l) {
    look_ = l;
    return *this;
}
MeshBuilder& MeshBuilder::paint(bool tinted) {
    paint_ = tinted;
    return *this;
}
MeshBuilder& MeshBuilder::material(Material m) {
    material_ = m;
    return *this;
}
MeshBuilder& MeshBuilder::motion(const Vec3& m) {
    motion_ = m;
    return *this;
}
MeshBuilder& MeshBuilder::plain() {
    look_ = Look::Lit;
    paint_ = true;
    material_ = Material::Opaque;
    motion_ = Vec3(0.0f);
    alpha_ = 1.0f;
    return *this;
}

// The new matrix goes on the right, so points pass through m first and then through the enclosing
// placement. The caller must keep the returned guard in a variable: its destructor pops the stack,
// and a discarded guard would undo the placement at once. Guards must end in the reverse order of
// their making, because each pops whatever is on top.
MeshBuilder::Placement MeshBuilder::place(const glm::mat4& m) {
    stack_.push_back(stack_.back() * m);
    return Placement(*this);
}

MeshBuilder::Placement MeshBuilder::place(const Vec3& offset, float yawDegrees, const Vec3& scale) {
    // Read from the right: scale first, then turn, then move, so the offset is neither scaled nor
    // turned by this call.
    return place(translation(offset) * yaw(yawDegrees) * scaling(scale));
}

// Leaves the normal at its default; emit sets it once all three corners are in place.
Vertex MeshBuilder::vertex(const Vec3& p) const {
    Vertex v;
    v.position = Vec3(stack_.back() * glm::vec4(p, 1.0f));
    v.color = pack(color_, alpha_);
    v.motion = motion_;
    // Look and tint share one float: an unpainted Glow is 1, a painted one 1 + 16 = 17.
    v.code = static_cast<float>(static_cast<int>(look_) + (paint_ ? 16 : 0));
    return v;
}

void MeshBuilder::emit(const Vec3& a, const Vec3& b, const Vec3& c) {
    auto& part = mesh_.parts[static_cast<std::size_t>(material_)];
    // A mirrored placement turns the winding round; turn it back.
    const bool mirrored = glm::determinant(glm::mat3(stack_.back())) < 0.0f;
    Vertex tri[3] = {vertex(a), vertex(mirrored ? c : b), vertex(mirrored ? b : c)};
    // Taken from the placed corners, so uneven scaling needs no separate normal matrix.
    faceNormal(tri);
    part.insert(part.end(), tri, tri + 3);
}

// Splits the polygon into a fan from points[0], count - 2 triangles in all, which covers it
// properly only if it is convex. Points and outward are both in local space, before placement.
// Only the sign of the dot product counts, so outward may be of any length and need only lean to
// the right side; callers can list corners in either direction round the outline.
void MeshBuilder::face(const Vec3* points, int count, const Vec3& outward) {
    if (count < 3) return;
    const Vec3 n = glm::cross(points[1] - points[0], points[count - 1] - points[0]);
    const bool flip = glm::dot(n, outward) < 0.0f;
    for (int i = 1; i + 1 < count; ++i) {
        if (flip)
            emit(points[0], points[i + 1], points[i]);
        else
            emit(points[0], points[i], points[i + 1]);
    }
}

// Draws both windings, each with its own normal, so the two sides are lit separately.
void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    emit(a, b, c);
    emit(a, c, b);
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::facing(const Vec3& centre, const Vec3& outward, const Vec2& size) {
    const Vec3 n = glm::normalize(outward);
    // On a wall, size.x runs level and size.y upwards. Facing nearly straight up or down, y is no
    // use as a guide and z takes its place, so size.y then runs ahead. size.x must not be zero,
    // since along is derived from across.
    const Vec3 up = std::abs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 across = glm::normalize(glm::cross(up, n)) * (size.x * 0.5f);
    const Vec3 along = glm::normalize(glm::cross(n, across)) * (size.y * 0.5f);
    const Vec3 corners[4] = {centre - across - along, centre + across - along,
                             centre + across + along, centre - across + along};
    face(corners, 4, n);
}

void MeshBuilder::disc(const Vec3& centre, const Vec3& outward, float radius, int sides) {
    sides = std::max(3, sides);
    Vec3 u, v;
    basis(outward, u, v);
    std::vector<Vec3> rim(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        // The half step puts an edge, not a corner, square to each axis where the side count
        // allows: four sides have corners at 45, 135, 225 and 315 degrees, making a square aligned
        // with u and v.
        const float t = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        rim[static_cast<std::size_t>(i)] = centre + (u * std::cos(t) + v * std::sin(t)) * radius;
    }
    face(rim.data(), sides, outward);
}

void MeshBuilder::block(const std::array<Vec3, 8>& c) {
    const Vec3 mid = centroid(c.data(), 8);
    // Each row goes round its face in order, but not consistently inward or outward. The direction
    // from the block's middle to the face's centre settles that in face, which holds for convex
    // shapes.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                         {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : kFaces) {
        const Vec3 quadPoints[4] = {c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
        face(quadPoints, 4, centroid(quadPoints, 4) - mid);
    }
}

void MeshBuilder::box(const Vec3& lo, const Vec3& hi) {
    block({Vec3(lo.x, lo.y, lo.z), Vec3(hi.x, lo.y, lo.z), Vec3(hi.x, lo.y, hi.z),
           Vec3(lo.x, lo.y, hi.z), Vec3(lo.x, hi.y, lo.z), Vec3(hi.x, hi.y, lo.z),
           Vec3(hi.x, hi.y, hi.z), Vec3(lo.x, hi.y, hi.z)});
}

void MeshBuilder::boxAt(const Vec3& centre, const Vec3& size) {
    box(centre - size * 0.5f, centre + size * 0.5f);
}

// shift.y moves the top along z, not up. A top half extent of zero gives a pyramid, whose top face
// shrinks to triangles without area.
void MeshBuilder::taper(const Vec3& base, const Vec2& bh, const Vec2& th, float height,
                        const Vec2& shift) {
    const float y0 = base.y, y1 = base.y + height;
    const float tx = base.x + shift.x, tz = base.z + shift.y;
    block({Vec3(base.x - bh.x, y0, base.z - bh.y), Vec3(base.x + bh.x, y0, base.z - bh.y),
           Vec3(base.x + bh.x, y0, base.z + bh.y), Vec3(base.x - bh.x, y0, base.z + bh.y),
           Vec3(tx - th.x, y1, tz - th.y), Vec3(tx + th.x, y1, tz - th.y),
           Vec3(tx + th.x, y1, tz + th.y), Vec3(tx - th.x, y1, tz + th.y)});
}

void MeshBuilder::profile(const std::vector<Vec2>& zy, float halfLow, float halfHigh,
                          float centreX) {
    const int n = static_cast<int>(zy.size());
    if (n < 3) return;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const Vec2& p : zy) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    std::vector<Vec3> left(zy.size()), right(zy.size());
    Vec3 mid(centreX, 0.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        // Width changes evenly with height, which keeps both end faces flat. With half widths 1.0
        // low and 0.6 high, a point halfway up gets 0.8. A profile with no height uses halfLow
        // throughout.
        const float t = hi > lo ? (zy[i].y - lo) / (hi - lo) : 0.0f;
        const float hw = halfLow + (halfHigh - halfLow) * t;
        left[i] = Vec3(centreX - hw, zy[i].y, zy[i].x);
        right[i] = Vec3(centreX + hw, zy[i].y, zy[i].x);
        // These terms add nothing to x, so mid stays at centreX while y and z become the average
        // of the outline.
        mid += Vec3(0.0f, zy[i].y, zy[i].x) / static_cast<float>(n);
    }
    face(left.data(), n, Vec3(-1, 0, 0));
    face(right.data(), n, Vec3(1, 0, 0));
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Vec3 side[4] = {left[i], right[i], right[j], left[j]};
        face(side, 4, centroid(side, 4) - mid);
    }
}

void MeshBuilder::cylinder(const Vec3& a, const Vec3& b, float radius, int sides) {
    cylinder(a, b, radius, radius, sides);
}

// Both rims use the same directions, so each side is a flat trapezoid even when the radii differ.
// a and b must be apart, or there is no axis to build the rims around.
void MeshBuilder::cylinder(const Vec3& a, const Vec3& b, float ra, float rb, int sides) {
    sides = std::max(3, sides);
    Vec3 u, v;
    basis(b - a, u, v);
    std::vector<Vec3> bottom(static_cast<std::size_t>(sides)), top(bottom.size());
    for (int i = 0; i < sides; ++i) {
        const float t = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        const Vec3 dir = u * std::cos(t) + v * std::sin(t);
        bottom[i] = a + dir * ra;
        top[i] = b + dir * rb;
    }
    const Vec3 axis = b - a;
    face(bottom.data(), sides, -axis);
    face(top.data(), sides, axis);
    const Vec3 mid = (a + b) * 0.5f;
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        const Vec3 side[4] = {bottom[i], bottom[j], top[j], top[i]};
        face(side, 4, centroid(side, 4) - mid);
    }
}

void MeshBuilder::cone(const Vec3& base, const Vec3& tip, float radius, int sides) {
    sides = std::max(3, sides);
    Vec3 u, v;
    basis(tip - base, u, v);
    std::vector<Vec3> rim(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float t = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        rim[i] = base + (u * std::cos(t) + v * std::sin(t)) * radius;
    }
    face(rim.data(), sides, base - tip);
    // Just a point inside the cone to measure outward from; the centres of the sloping faces lie a
    // third of the way up, slightly beyond it.
    const Vec3 mid = base + (tip - base) * 0.3f;
    for (int i = 0; i < sides; ++i) {
        const Vec3 tri[3] = {rim[i], rim[(i + 1) % sides], tip};
        face(tri, 3, centroid(tri, 3) - mid);
    }
}

void MeshBuilder::ball(const Vec3& centre, const Vec3& radii, int detail, float roughness,
                       unsigned seed) {
    const float g = 1.61803398875f;
    // The twelve corners of an icosahedron, not yet at unit length; onBall normalizes them.
    const Vec3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0},
                              {0, -1, g}, {0, 1, g}, {0, -1, -g}, {0, 1, -g},
                              {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    static constexpr int kTris[20][3] = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    const auto onBall = [&](const Vec3& dir) {
        const Vec3 n = glm::normalize(dir);
        // The noise depends on the direction and seed alone, so neighbouring triangles move a
        // shared corner alike and no cracks open. Roughness 0.2 gives factors from 0.8 to 1.2.
        const float r = 1.0f + roughness * cornerNoise(n, seed);
        return centre + n * radii * r;
    };
    for (const auto& t : kTris) {
        const Vec3 a = corners[t[0]], b = corners[t[1]], c = corners[t[2]];
        if (detail <= 0) {
            const Vec3 tri[3] = {onBall(a), onBall(b), onBall(c)};
            face(tri, 3, centroid(tri, 3) - centre);
            continue;
        }
        const Vec3 ab = glm::normalize(a) + glm::normalize(b),
                   bc = glm::normalize(b) + glm::normalize(c),
                   ca = glm::normalize(c) + glm::normalize(a);
        // Three corner pieces and the middle one turn 20 triangles into 80. The edge midpoints are
        // left as plain sums because onBall pushes them out to the surface. Any detail above 0
        // divides just once.
        const Vec3 pieces[4][3] = {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}};
        for (const auto& p : pieces) {
            const Vec3 tri[3] = {onBall(p[0]), onBall(p[1]), onBall(p[2])};
            face(tri, 3, centroid(tri, 3) - centre);
        }
    }
}

void MeshBuilder::ring(const Vec3& centre, const Vec3& axis, float inner, float outer,
                       float thickness, int sides) {
    // At least three sides also keep d0 + d1 from cancelling out, which it would with two.
    sides = std::max(3, sides);
    Vec3 u, v;
    basis(axis, u, v);
    const Vec3 n = glm::normalize(axis) * (thickness * 0.5f);
    for (int i = 0; i < sides; ++i) {
        const float t0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float t1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 d0 = u * std::cos(t0) + v * std::sin(t0);
        const Vec3 d1 = u * std::cos(t1) + v * std::sin(t1);
        const Vec3 i0 = centre + d0 * inner, i1 = centre + d1 * inner;
        const Vec3 o0 = centre + d0 * outer, o1 = centre + d1 * outer;
        const Vec3 top[4] = {i0 + n, o0 + n, o1 + n, i1 + n};
        const Vec3 bottom[4] = {i0 - n, o0 - n, o1 - n, i1 - n};
        const Vec3 outside[4] = {o0 - n, o1 - n, o1 + n, o0 + n};
        const Vec3 inside[4] = {i0 - n, i1 - n, i1 + n, i0 + n};
        // The hole makes a ring non-convex, so outward can't be measured from a middle point as in
        // the other solids; each face is given its direction, and the inner wall looks towards the
        // axis.
        face(top, 4, n);
        face(bottom, 4, -n);
        face(outside, 4, d0 + d1);
        face(inside, 4, -(d0 + d1));
    }
}

// Colour, motion and code are copied as they stand; only positions go through the matrix, so
// motion isn't turned or scaled. Normals are worked out afresh, and a mirroring matrix swaps two
// corners to keep the faces outward.
void MeshBuilder::append(const Mesh& other, const glm::mat4& m) {
    const glm::mat4 full = stack_.back() * m;
    const bool mirrored = glm::determinant(glm::mat3(full)) < 0.0f;
    for (std::size_t k = 0; k < kMaterialCount; ++k) {
        const auto& src = other.parts[k];
        auto& dst = mesh_.parts[k];
        for (std::size_t i = 0; i + 2 < src.size(); i += 3) {
            Vertex tri[3] = {src[i], src[i + 1], src[i + 2]};
            for (Vertex& v : tri)
                v.position = Vec3(full * glm::vec4(v.position, 1.0f));
            if (mirrored) std::swap(tri[1], tri[2]);
            faceNormal(tri);
            dst.insert(dst.end(), tri, tri + 3);
        }
    }
}

Mesh MeshBuilder::finish() {
    Mesh out = std::move(mesh_);
    // Starts the next mesh from nothing; the brush and the placement stack carry over.
    mesh_ = Mesh{};
    bool any = false;
    for (const auto& part : out.parts)
        for (const Vertex& v : part) {
            // The first vertex sets the bounds outright. Starting from the zero defaults would
            // stretch the box to the origin, giving a mesh between x = 2 and 3 a minimum of 0. An
            // empty mesh keeps zero bounds.
            out.min = any ? glm::min(out.min, v.position) : v.position;
            out.max = any ? glm::max(out.max, v.position) : v.position;
            any = true;
        }
    return out;
}

}  // namespace varno::art
