#pragma once
// Builds meshes from solids (boxes, tapered boxes, extruded side profiles, cylinders, cones, balls,
// rings) and loose faces, with a brush (colour, look, material) and a placement stack.
// Solids get outward-facing triangles so back faces can be culled; loose faces are two-sided.
#include <array>
#include <vector>

#include "platform/art/Colour.h"
#include "platform/art/Mesh.h"

namespace varno::art {

class MeshBuilder {
public:
    MeshBuilder();

    // --- the brush: applies to everything drawn after it is set -----------------------------
    MeshBuilder& color(const Rgb& c, float alpha = 1.0f);
    MeshBuilder& look(Look l);
    MeshBuilder& paint(bool tinted);  // whether the model's tint applies (default true)
    MeshBuilder& material(Material m);
    MeshBuilder& motion(const Vec3& m);
    // Paint, lit, opaque, no motion; keeps the colour.
    MeshBuilder& plain();

    // --- placement: composed onto the current one until the guard ends ----------------------
    class Placement {
    public:
        explicit Placement(MeshBuilder& b) : b_(b) {}
        ~Placement() { b_.stack_.pop_back(); }
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;

    private:
        MeshBuilder& b_;
    };
    [[nodiscard]] Placement place(const glm::mat4& m);
    [[nodiscard]] Placement place(const Vec3& offset, float yawDegrees = 0.0f,
                                  const Vec3& scale = Vec3(1.0f));

    // --- loose faces (two-sided) -----------------------------------------------------------
    void triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    // A one-sided flat rectangle facing `outward` (windows, signs on a wall): two triangles.
    void facing(const Vec3& centre, const Vec3& outward, const Vec2& size);
    // A one-sided flat regular polygon facing `outward` (a hub cap, the face of a coin).
    void disc(const Vec3& centre, const Vec3& outward, float radius, int sides);

    // --- solids ----------------------------------------------------------------------------
    // Eight corners: the bottom four, then the top four, each in the order
    // (-x,-z), (+x,-z), (+x,+z), (-x,+z). Any convex hexahedron.
    void block(const std::array<Vec3, 8>& corners);
    void box(const Vec3& min, const Vec3& max);
    void boxAt(const Vec3& centre, const Vec3& size);
    // A box standing on baseCentre whose top has other half extents (x, z) and may be shifted.
    void taper(const Vec3& baseCentre, const Vec2& baseHalf, const Vec2& topHalf, float height,
               const Vec2& topShift = Vec2(0.0f));
    // A convex side profile, points (z, y) in order round the outline, extruded across x. The
    // half width runs from halfWidthLow at the profile's lowest point to halfWidthHigh at its top.
    void profile(const std::vector<Vec2>& zy, float halfWidthLow, float halfWidthHigh,
                 float centreX = 0.0f);
    void cylinder(const Vec3& a, const Vec3& b, float radius, int sides);
    void cylinder(const Vec3& a, const Vec3& b, float radiusA, float radiusB, int sides);
    void cone(const Vec3& base, const Vec3& tip, float radius, int sides);
    // An icosahedron (detail 0) or its once-divided sphere (detail 1), stretched to radii;
    // roughness moves each corner in or out by up to that fraction (rocks, bushes, smoke).
    void ball(const Vec3& centre, const Vec3& radii, int detail = 0, float roughness = 0.0f,
              unsigned seed = 0);
    // A flat ring (washer) about an axis: the live circle, hoops, wheel rims.
    void ring(const Vec3& centre, const Vec3& axis, float innerRadius, float outerRadius,
              float thickness, int sides);

    // Another mesh, placed; its vertices keep their own looks and materials.
    void append(const Mesh& other, const glm::mat4& m = glm::mat4(1.0f));

    Mesh finish();

private:
    // A planar convex polygon, turned so that its normal points along `outward`.
    void face(const Vec3* points, int count, const Vec3& outward);
    void emit(const Vec3& a, const Vec3& b, const Vec3& c);
    Vertex vertex(const Vec3& p) const;

    Mesh mesh_;
    std::vector<glm::mat4> stack_;
    Rgb color_{1.0f};
    float alpha_ = 1.0f;
    Look look_ = Look::Lit;
    bool paint_ = true;
    Material material_ = Material::Opaque;
    Vec3 motion_{0.0f};
};

// Placement helpers.
glm::mat4 translation(const Vec3& offset);
glm::mat4 yaw(float degrees);    // about +y
glm::mat4 roll(float degrees);   // about +z
glm::mat4 pitch(float degrees);  // about +x
glm::mat4 scaling(const Vec3& s);

}  // namespace varno::art
