#pragma once
// Props the environment sets are dressed with. Each stands on the ground at `at`.
#include "platform/art/MeshBuilder.h"
#include "scenes/art/Dice.h"

namespace varno::art {

void roundTree(MeshBuilder& b, const Vec3& at, float height, const Rgb& leaves, Dice& dice);
void pine(MeshBuilder& b, const Vec3& at, float height, bool snowy);
void rock(MeshBuilder& b, const Vec3& at, float size, const Rgb& colour, Dice& dice);
void cactus(MeshBuilder& b, const Vec3& at, float height, Dice& dice);
void bush(MeshBuilder& b, const Vec3& at, float size, const Rgb& colour, Dice& dice);
// A fence running along z from z0 to z1 at x.
void fence(MeshBuilder& b, float x, float z0, float z1, const Rgb& wood);
// A street light whose arm reaches toward the road (side -1: left of the road, arm toward +x).
void streetLight(MeshBuilder& b, const Vec3& at, float side);
// A building: footprint centred at `at`, size (width x, height, depth z); windows on the faces
// seen from the road.
void building(MeshBuilder& b, const Vec3& at, const Vec3& size, const Rgb& wall, Dice& dice);
// A house with a pitched roof, its ridge along z.
void house(MeshBuilder& b, const Vec3& at, const Vec3& size, const Rgb& wall, const Rgb& roof);
// Flat ground from x0 to x1 (either side), the whole segment long, top at y.
void ground(MeshBuilder& b, float x0, float x1, float y, const Rgb& colour);

// Half the length of a road segment: scenery stays within z -kHalfSegment .. kHalfSegment.
inline constexpr float kHalfSegment = 17.5f;

}  // namespace varno::art
