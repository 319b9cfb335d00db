// The models built by code: one for every name the scenes use, of the sizes the scenes expect,
// built the same way every time, with the sky they belong to.
#include <gtest/gtest.h>

#include <string>

#include "platform/art/MeshBuilder.h"
#include "scenes/Meshes.h"
#include "scenes/art/GameModels.h"
#include "scenes/art/SkyLooks.h"

namespace varno::art {
namespace {

// Built on the first call and shared by the tests after that, since building the whole set for
// each test would be wasteful. It is handed out as const, so no test can change what another one
// sees.
const ModelSet& library() {
    static const ModelSet built = gameModels();
    return built;
}

// Kept by hand: a new name in scenes/Meshes.h is only checked for a model once it is added here.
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
        // The lookup gives a null pointer for an unknown name, so the test has to stop here before
        // the model is read.
        const ModelArt* art = library().find(name);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_FALSE(art->mesh.empty()) << name;
        // Three vertices in a row make one triangle, so a remainder would mean a face that lacks a
        // corner.
        EXPECT_EQ(art->mesh.vertexCount() % 3, 0u) << name << ": triangle lists";
    }
}

TEST(ModelLibrary, ScenerySeenFromAfarKeepsOnlyItsBigFaces) {
    for (const char* name : {meshes::kRoad, meshes::kCountry, meshes::kCity, meshes::kDesert,
                             meshes::kSnow, meshes::kTransition, meshes::kGate}) {
        const ModelArt& near = *library().find(name);
        // The far field is an index into models(), with -1 for a model that has no far version.
        // This must stop the test, because -1 cast to an unsigned index below would read far
        // outside the list.
        ASSERT_GE(near.far, 0) << name;
        const ModelArt& far = library().models()[static_cast<std::size_t>(near.far)];
        EXPECT_LT(far.mesh.vertexCount(), near.mesh.vertexCount()) << name;
        EXPECT_FALSE(far.mesh.empty()) << name << " still has its ground";
        // A far version has none of its own, so following the index once is enough.
        EXPECT_EQ(far.far, -1);
    }
    EXPECT_EQ(library().find(meshes::kPolice)->far, -1) << "vehicles are drawn whole";
}

TEST(ModelLibrary, AnUnknownNameHasNoModelAndTheStandInIsMagenta) {
    EXPECT_EQ(library().find("car.unknown"), nullptr);
    // The two lookups report a miss differently: find gives a null pointer, indexOf gives -1.
    EXPECT_EQ(library().indexOf(""), -1);
    const Mesh& box = library().missing().mesh;
    ASSERT_FALSE(box.parts[0].empty());
    // The mask drops the top byte and leaves the three colour bytes. Magenta reads the same with
    // red and blue swapped, so the check does not depend on their order.
    EXPECT_EQ(box.parts[0][0].color & 0xffffffu, 0xff00ffu);
}

// A model's expected bounding box and how far each axis may stray from it.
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
        // The size is taken between the extreme vertices, so whatever sticks out counts. For the
        // tank, half of a centred 2.6 hull behind the origin and the barrel at 1.95 ahead make 1.3
        // + 1.95 = 3.25, within 0.2 of the 3.2 in the table.
        const Vec3 size = m.max - m.min;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(size[axis], s.size[axis], s.within) << s.name << " axis " << axis;
    }
}

TEST(ModelLibrary, VehiclesStandOnTheirOriginAndFaceAhead) {
    for (const char* name : {meshes::kDodge, meshes::kSedan, meshes::kTruck, meshes::kPolice,
                             meshes::kMonster, meshes::kTank, meshes::kBike}) {
        const Mesh& m = library().find(name)->mesh;
        // The scenes can put a vehicle at road height without an offset of its own only if its
        // lowest point is near y 0. The 0.13 leaves room for a little ground clearance.
        EXPECT_NEAR(m.min.y, 0.0f, 0.13f) << name << " sits on the road";
        EXPECT_NEAR(m.min.x, -m.max.x, 0.05f) << name << " is centred across";
    }
    // The jet flies at 0.8; the tyre spins about its own axle.
    EXPECT_GT(library().find(meshes::kJet)->mesh.min.y, 0.5f);
    const Mesh& tyre = library().find(meshes::kTyre)->mesh;
    // The lowest and highest points add up to twice the centre, so a sum within 0.01 puts the axle
    // within 0.005 of the origin. Off centre, the tyre would wobble as it spins.
    EXPECT_NEAR(tyre.min.y + tyre.max.y, 0.0f, 0.01f);
    EXPECT_NEAR(tyre.min.z + tyre.max.z, 0.0f, 0.01f);
}

TEST(ModelLibrary, RoadAndScenerySetsStayInsideOneSegmentSoTheyTile) {
    for (const char* name :
         {meshes::kRoad, meshes::kCountry, meshes::kCity, meshes::kDesert, meshes::kSnow}) {
        const Mesh& m = library().find(name)->mesh;
        // A segment is 35 long, from -17.5 to 17.5 about its origin. Anything past an end would
        // cut into the next segment, and the extra thousandth only absorbs rounding.
        EXPECT_GE(m.min.z, -17.5f - 1e-3f) << name;
        EXPECT_LE(m.max.z, 17.5f + 1e-3f) << name;
    }
    const Mesh& road = library().find(meshes::kRoad)->mesh;
    // Scenery may stop short of the ends, but the road has to reach both, or a gap would show
    // between two segments.
    EXPECT_NEAR(road.min.z, -17.5f, 1e-3f);
    EXPECT_NEAR(road.max.z, 17.5f, 1e-3f);
    // The outer lanes are centred 2.8 from the middle and lanes are 1.4 apart, so the outer edge
    // lies at 2.8 + 0.7 = 3.5.
    EXPECT_LE(road.min.x, -3.5f);
    EXPECT_LE(road.max.x, 4.3f) << "rails just beyond the lanes";
    EXPECT_NEAR(road.max.y, 0.6f, 0.01f) << "the rail posts' tops";
    const Mesh& gate = library().find(meshes::kGate)->mesh;
    // A width of 8.6 over a road of 8 leaves about 0.3 on each side for the gate's posts.
    EXPECT_NEAR(gate.max.x - gate.min.x, 8.6f, 0.2f) << "spans the road, x -4 .. 4";
}

TEST(ModelLibrary, VehiclesCastShadowsAndOneShotEffectsHaveALife) {
    EXPECT_TRUE(library().find(meshes::kPolice)->vehicle);
    EXPECT_TRUE(library().find(meshes::kJet)->vehicle);
    EXPECT_FALSE(library().find(meshes::kRoad)->vehicle);
    for (const char* name : {meshes::kBlast, meshes::kSpark, meshes::kCoinBurst,
                             meshes::kEnergyBurst, meshes::kTankShot})
        EXPECT_GT(library().find(name)->effectSeconds, 0.0f) << name;
    // Zero seconds marks a model with no life of its own, which stays until something else turns
    // it off.
    for (const char* name : {meshes::kSpeedEffect, meshes::kTurboEffect, meshes::kCoin})
        EXPECT_EQ(library().find(name)->effectSeconds, 0.0f) << name << " runs while on";
}

TEST(ModelLibrary, BuildingAgainGivesTheSameModels) {
    // The comparison is between the shared library and a fresh build in the same process, so a
    // generator that carried its state over from the first build would be caught here.
    const ModelSet again = gameModels();
    for (std::size_t i = 0; i < again.models().size(); ++i) {
        const Mesh& a = library().models()[i].mesh;
        const Mesh& b = again.models()[i].mesh;
        for (std::size_t k = 0; k < kMaterialCount; ++k) {
            // The sizes must agree before the vertices are walked, as the loop indexes both lists
            // by the length of the first. Positions are then compared exactly, without a
            // tolerance.
            ASSERT_EQ(a.parts[k].size(), b.parts[k].size()) << library().models()[i].name;
            for (std::size_t v = 0; v < a.parts[k].size(); ++v)
                ASSERT_EQ(a.parts[k][v].position, b.parts[k][v].position)
                    << library().models()[i].name;
        }
    }
}

TEST(ModelLibrary, EnvironmentSetsVoteForTheirSkyAndTheirFarVersionsToo) {
    struct Case {
        const char* name;
        Setting setting;
    };
    for (const Case& c :
         {Case{meshes::kCountry, Setting::Country}, Case{meshes::kCity, Setting::City},
          Case{meshes::kDesert, Setting::Desert}, Case{meshes::kSnow, Setting::Snow},
          Case{meshes::kShowroom, Setting::Showroom}}) {
        // The sky field holds a Setting as an int, with -1 for a model that has no say in the sky.
        const ModelArt& model = *library().find(c.name);
        EXPECT_EQ(model.sky, static_cast<int>(c.setting)) << c.name;
        // A far version needs the same sky as its near one, or the sky would change as a set moves
        // into the distance. The check is skipped for a set that has no far version.
        if (model.far >= 0) {
            EXPECT_EQ(library().models()[static_cast<std::size_t>(model.far)].sky, model.sky)
                << c.name;
        }
    }
    for (const char* name : {meshes::kRoad, meshes::kGate, meshes::kPolice})
        EXPECT_EQ(library().find(name)->sky, -1) << name << " belongs to no set";
    EXPECT_EQ(library().missing().sky, -1);
}

TEST(ModelLibrary, TheBlastAndTheRotorAreWarmedUpAndNothingElse) {
    for (const ModelArt& model : library().models()) {
        // The whole library is walked, far versions included, so a model newly marked for warming
        // up fails here until it is named in this condition.
        const bool expected = model.name == meshes::kBlast || model.name == meshes::kRotor;
        EXPECT_EQ(model.warmUp, expected) << model.name;
    }
}

}  // namespace
}  // namespace varno::art
