#pragma once
// Parts every road vehicle shares: wheels, lamps, a glass cabin with a painted roof.
#include <vector>

#include "platform/art/MeshBuilder.h"

namespace varno::art {

struct Wheels {
    float radius = 0.17f;
    float width = 0.14f;
    float track = 0.41f;  // x of each wheel's centre
    float frontZ = 0.64f;
    float rearZ = -0.64f;
    float rearRadius = 0.0f;  // 0: as the front
    Rgb rim = hex(0xb9bec6);
};

void wheel(MeshBuilder& b, const Vec3& centre, float radius, float width, const Rgb& rim);
void wheels(MeshBuilder& b, const Wheels& w);

// A pair of lamps on the face at z (front when facing +z), glowing.
void lamps(MeshBuilder& b, float z, float y, float x, const Vec2& size, const Rgb& colour);

// A cabin of glass, profile (z, y) round its outline, with a painted roof slab over its top edge
// between roofRearZ and roofFrontZ at roofY.
struct Cabin {
    std::vector<Vec2> outline;
    float halfWidthLow = 0.4f;
    float halfWidthHigh = 0.32f;
    float roofRearZ = -0.3f;
    float roofFrontZ = 0.2f;
    float roofY = 0.7f;
};
void cabin(MeshBuilder& b, const Cabin& c, const Rgb& paint);

// Thin boxes laid on a flat top between z0 and z1 at height y (racing stripes).
void stripes(MeshBuilder& b, float y, float z0, float z1, float gap, float width,
             const Rgb& colour);

}  // namespace varno::art
