// The models built by code: one for every name the scenes use, of the sizes the scenes expect,
// built the same way every time, and solids whose faces point outward.
#include <gtest/gtest.h>

#include <string>

#include "backend/art/MeshBuilder.h"
#include "backend/art/MeshLibrary.h"
#include "scenes/Meshes.h"

namespace varno::art {
namespace {

// Built on first use and then shared by the tests, which saves building every model again for each
// one. It is const, so no test can alter what another sees.
const MeshLibrary& library() {
    static const MeshLibrary built;
    return built;
}

// Kept by hand: a name added to scenes/Meshes.h is covered by the test below only once it is
// listed here too.
const char* const kAllNames[] = {
    meshes::kDodge,         meshes::kMustang,    meshes::kCamaro,      meshes::kLamb,
    meshes::kBuggati,       meshes::kMonster,    meshes::kTank,        meshes::kBike,
    meshes::kJet,           meshes::kSedan,      meshes::kVan,         meshes::kPickup,
    meshes::kTruck,         meshes::kPolice,     meshes::kTyre,        meshes::kHelicopter,
    meshes::kRotor,         meshes::kLiveCircle, meshes::kCoin,        meshes::kEnergy,
    meshes::kMonsterPickup, meshes::kTankPickup, meshes::kBikePickup,  meshes::kJetPickup,
    meshes::kRoad,          meshes::kCountry,    meshes::kCity,        meshes::kDesert,
    meshes::kSnow,          meshes::kTransition, meshes::kGate,        meshes::kBlast,
    meshes::kSpark,         meshes::kCoinBurst,  meshes::kEnergyBurst, meshes::kSpeedEffect,
    meshes::kTurboEffect,   meshes::kTankShot,   meshes::kShowroom,
};

TEST(ModelLibrary, EveryNameTheScenesUseHasAModel) {
    for (const char* name : kAllNames) {
        const ModelArt* art = library().find(name);
        // Asserts rather than expects, because the lines after it follow the pointer.
        ASSERT_NE(art, nullptr) << name;
        EXPECT_FALSE(art->mesh.empty()) << name;
        EXPECT_EQ(art->mesh.vertexCount() % 3, 0u) << name << ": triangle lists";
    }
}

TEST(ModelLibrary, ScenerySeenFromAfarKeepsOnlyItsBigFaces) {
    for (const char* name : {meshes::kRoad, meshes::kCountry, meshes::kCity, meshes::kDesert,
                             meshes::kSnow, meshes::kTransition, meshes::kGate}) {
        const ModelArt& near = *library().find(name);
        // The far field is an index into models(), with -1 for none. It must be checked before the
        // cast below, which would turn -1 into a huge index.
        ASSERT_GE(near.far, 0) << name;
        const ModelArt& far = library().models()[static_cast<std::size_t>(near.far)];
        EXPECT_LT(far.mesh.vertexCount(), near.mesh.vertexCount()) << name;
        EXPECT_FALSE(far.mesh.empty()) << name << " still has its ground";
        // The far model has no further one of its own, so the chain is a single step long.
        EXPECT_EQ(far.far, -1);
    }
    EXPECT_EQ(library().find(meshes::kPolice)->far, -1) << "vehicles are drawn whole";
}

TEST(ModelLibrary, AnUnknownNameHasNoModelAndTheStandInIsMagenta) {
    EXPECT_EQ(library().find("car.unknown"), nullptr);
    EXPECT_EQ(library().indexOf(""), -1);
    const Mesh& box = library().missing().mesh;
    ASSERT_FALSE(box.parts[0].empty());
    // The mask drops the top byte and compares the other three. Magenta reads the same with red
    // and blue swapped, so the check does not depend on their order.
    EXPECT_EQ(box.parts[0][0].color & 0xffffffu, 0xff00ffu);
}

// One expected bounding box, compared axis by axis with the same tolerance on all three.
struct Size {
    const char* name;
    Vec3 size;     // width (x), height (y), length (z)
    float within;  // allowed difference on each axis
};

// The sizes scenes/Meshes.h promises; wheels and mirrors may stand out a little.
const Size kSizes[] = {
    {meshes::kDodge, {0.95f, 0.6f, 2.0f}, 0.12f},
    {meshes::kMustang, {0.95f, 0.6f, 2.0f}, 0.12f},
    {meshes::kCamaro, {0.95f, 0.6f, 2.0f}, 0.12f},
    {meshes::kLamb, {0.95f, 0.6f, 2.0f}, 0.12f},
    {meshes::kBuggati, {0.95f, 0.6f, 2.0f}, 0.12f},
    {meshes::kMonster, {1.3f, 1.4f, 2.4f}, 0.12f},
    {meshes::kTank, {1.3f, 1.0f, 3.2f}, 0.2f},  // 2.6 of hull, the barrel reaching z 1.95
    {meshes::kBike, {0.5f, 1.1f, 1.8f}, 0.12f},
    {meshes::kSedan, {1.0f, 0.8f, 2.0f}, 0.1f},
    {meshes::kVan, {1.0f, 1.1f, 2.3f}, 0.1f},
    {meshes::kPickup, {1.0f, 0.95f, 2.3f}, 0.1f},
    {meshes::kTruck, {1.0f, 1.5f, 3.4f}, 0.1f},
    {meshes::kPolice, {1.0f, 0.88f, 2.1f}, 0.1f},
    {meshes::kTyre, {0.15f, 0.34f, 0.34f}, 0.03f},
    {meshes::kLiveCircle, {1.2f, 0.06f, 1.2f}, 0.05f},
    {meshes::kCoin, {0.6f, 0.6f, 0.09f}, 0.05f},
};

TEST(ModelLibrary, ModelsHaveTheSizesTheScenesExpect) {
    for (const Size& s : kSizes) {
        const Mesh& m = library().find(s.name)->mesh;
        // The extent of the whole mesh, wheels and all. A sedan 2.0 long with 0.1 allowed passes
        // from 1.9 to 2.1.
        const Vec3 size = m.max - m.min;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(size[axis], s.size[axis], s.within) << s.name << " axis " << axis;
    }
}

TEST(ModelLibrary, VehiclesStandOnTheirOriginAndFaceAhead) {
    for (const char* name : {meshes::kDodge, meshes::kSedan, meshes::kTruck, meshes::kPolice,
                             meshes::kMonster, meshes::kTank, meshes::kBike}) {
        const Mesh& m = library().find(name)->mesh;
        EXPECT_NEAR(m.min.y, 0.0f, 0.13f) << name << " sits on the road";
        // A model centred across has its left edge at minus its right edge, as with -0.5 and 0.5.
        EXPECT_NEAR(m.min.x, -m.max.x, 0.05f) << name << " is centred across";
    }
    // The jet flies at 0.8; the tyre spins about its own axle.
    EXPECT_GT(library().find(meshes::kJet)->mesh.min.y, 0.5f);
    // For a wheel to spin in place its axle must be at the origin, so its lowest and highest
    // points cancel out: -0.17 and 0.17 add up to 0. The same holds front to back.
    const Mesh& tyre = library().find(meshes::kTyre)->mesh;
    EXPECT_NEAR(tyre.min.y + tyre.max.y, 0.0f, 0.01f);
    EXPECT_NEAR(tyre.min.z + tyre.max.z, 0.0f, 0.01f);
}

TEST(ModelLibrary, RoadAndScenerySetsStayInsideOneSegmentSoTheyTile) {
    for (const char* name :
         {meshes::kRoad, meshes::kCountry, meshes::kCity, meshes::kDesert, meshes::kSnow}) {
        const Mesh& m = library().find(name)->mesh;
        // A segment is 35 long and centred on z 0, so it runs from -17.5 to 17.5 and the next one,
        // placed 35 further on, starts where it ends. Anything beyond would overlap the neighbour;
        // the small margin is for rounding.
        EXPECT_GE(m.min.z, -17.5f - 1e-3f) << name;
        EXPECT_LE(m.max.z, 17.5f + 1e-3f) << name;
    }
    const Mesh& road = library().find(meshes::kRoad)->mesh;
    // Scenery may stop short of the segment's ends, but the road has to reach both, or a gap would
    // show between segments.
    EXPECT_NEAR(road.min.z, -17.5f, 1e-3f);
    EXPECT_NEAR(road.max.z, 17.5f, 1e-3f);
    EXPECT_LE(road.min.x, -3.5f);
    EXPECT_LE(road.max.x, 4.3f) << "rails just beyond the lanes";
    EXPECT_NEAR(road.max.y, 0.6f, 0.01f) << "the rail posts' tops";
    const Mesh& gate = library().find(meshes::kGate)->mesh;
    EXPECT_NEAR(gate.max.x - gate.min.x, 8.6f, 0.2f) << "spans the road, x -4 .. 4";
}

TEST(ModelLibrary, VehiclesCastShadowsAndOneShotEffectsHaveALife) {
    EXPECT_TRUE(library().find(meshes::kPolice)->vehicle);
    EXPECT_TRUE(library().find(meshes::kJet)->vehicle);
    EXPECT_FALSE(library().find(meshes::kRoad)->vehicle);
    // A positive length marks an effect that plays once and is over; zero marks one that runs for
    // as long as its object is on.
    for (const char* name : {meshes::kBlast, meshes::kSpark, meshes::kCoinBurst,
                             meshes::kEnergyBurst, meshes::kTankShot})
        EXPECT_GT(library().find(name)->effectSeconds, 0.0f) << name;
    for (const char* name : {meshes::kSpeedEffect, meshes::kTurboEffect, meshes::kCoin})
        EXPECT_EQ(library().find(name)->effectSeconds, 0.0f) << name << " runs while on";
}

TEST(ModelLibrary, BuildingAgainGivesTheSameModels) {
    // A second library built in the same process and compared with the shared one, vertex by
    // vertex and with exact equality. Unseeded randomness in a model, or state left over from the
    // first build, would show up here.
    const MeshLibrary again;
    for (std::size_t i = 0; i < again.models().size(); ++i) {
        const Mesh& a = library().models()[i].mesh;
        const Mesh& b = again.models()[i].mesh;
        for (std::size_t k = 0; k < kMaterialCount; ++k) {
            // The sizes must match before the loop below, which indexes both lists by the length
            // of the first.
            ASSERT_EQ(a.parts[k].size(), b.parts[k].size()) << library().models()[i].name;
            for (std::size_t v = 0; v < a.parts[k].size(); ++v)
                ASSERT_EQ(a.parts[k][v].position, b.parts[k][v].position)
                    << library().models()[i].name;
        }
    }
}

// Every triangle of a convex solid faces away from the solid's centre.
void expectOutward(const Mesh& m, const Vec3& centre, const char* what) {
    const auto& tris = m.parts[0];
    ASSERT_FALSE(tris.empty()) << what;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec3 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // The cross product of two edges points to the side from which the corners run
        // anticlockwise: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
        const Vec3 n = glm::cross(b - a, c - a);
        // Compares that normal with the direction from the solid's centre to the middle of the
        // triangle. A positive product means it faces outward; a triangle with no area gives 0 and
        // fails too. This works only for convex solids with the centre inside.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << what << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, SolidsFaceOutwardEvenWhenPlacedMirrored) {
    const Vec3 at(1.0f, 2.0f, 3.0f);
    // The lambdas below capture nothing, which lets them be held as plain function pointers.
    struct Case {
        const char* what;
        void (*draw)(MeshBuilder&);
    };
    const Case cases[] = {
        {"box", [](MeshBuilder& b) { b.boxAt(Vec3(0.0f), Vec3(1.0f, 2.0f, 3.0f)); }},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f, 9); }},
        {"cone", [](MeshBuilder& b) { b.cone(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.7f, 7); }},
        {"ball", [](MeshBuilder& b) { b.ball(Vec3(0.0f), Vec3(1.0f, 0.6f, 0.8f), 1); }},
        {"profile",
         [](MeshBuilder& b) {
             b.profile({{-1.0f, -0.5f}, {1.0f, -0.5f}, {0.8f, 0.4f}, {-0.9f, 0.5f}}, 0.5f, 0.3f);
         }},
    };
    for (const Case& c : cases)
        for (float mirror : {1.0f, -1.0f}) {
            MeshBuilder b;
            {
                // Scaling applies first, so the solid is mirrored about its own centre and then
                // moved to the point the check uses: (1,0,0) goes to (-1,0,0), then to (0,2,3). A
                // mirror reverses the winding of every triangle, which the builder has to undo.
                // The returned object lives only in this block and is gone before finish() runs.
                auto placed = b.place(translation(at) * scaling(Vec3(mirror, 1.0f, 1.0f)));
                c.draw(b);
            }
            expectOutward(b.finish(), at, c.what);
        }
}

TEST(MeshBuilder, LooseFacesAreTwoSidedAndTheBrushIsRecorded) {
    MeshBuilder b;
    // The brush is set before the quad because its vertices take the colour, look and material in
    // force when they are added.
    b.color(hex(0x102030), 0.5f).look(Look::BlinkB).paint(false).material(Material::Blend);
    b.quad(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0));
    const Mesh m = b.finish();
    EXPECT_TRUE(m.parts[0].empty());
    // Two triangles of three vertices, each stored in both windings, make 12. They all go to the
    // blend part, and the first part stays empty.
    ASSERT_EQ(m.parts[2].size(), 12u) << "two triangles, both ways round";
    const Vertex& v = m.parts[2][0];
    EXPECT_EQ(v.color, pack(hex(0x102030), 0.5f));
    EXPECT_EQ(v.code, static_cast<float>(Look::BlinkB)) << "no tint on it";
    EXPECT_EQ(m.min, Vec3(0.0f));
    // The quad lies flat at z 0, so the bounds have no depth.
    EXPECT_EQ(m.max, Vec3(1.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace varno::art
