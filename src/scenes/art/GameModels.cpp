/*
 * Turns a table of names and builder functions into the finished model list. Each builder runs
 * once, and scenery loses the faces the camera can't see before it is stored. A second pass then
 * appends a coarser far copy of each scenery model and links the near one to it by index.
 * Positions in the list therefore matter: named models come first in table order, and far copies
 * follow.
 */
#include "scenes/art/GameModels.h"

#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/art/Models.h"
#include "scenes/art/SkyLooks.h"
namespace varno::art {
namespace {

struct Entry {
    const char* name;
    // A plain function pointer without arguments, so a builder that needs one goes through a small
    // wrapper.
    Mesh (*build)();
    bool vehicle;
    // Zero for everything but the bursts, the blast and the tank shot.
    float effectSeconds;
};

// The road and the scenery are only ever seen from above and from behind (the drive's camera
// looks along +z): faces turned down or straight ahead are never seen, so they are not kept.
bool isScenery(std::string_view name) {
    return name == meshes::kRoad || name == meshes::kCountry || name == meshes::kCity ||
           name == meshes::kDesert || name == meshes::kSnow || name == meshes::kTransition ||
           name == meshes::kGate;
}

// Far away, small faces cover less than a pixel: the far version keeps the big ones only.
constexpr float kFarFaceArea = 0.35f;

// Works on a copy, so the near mesh stays whole, and thins only the opaque part; other materials
// are carried over as they are. A right triangle with legs 1 and 0.5 has area 0.25 and goes, one
// with legs 1 and 1 has 0.5 and stays.
Mesh bigFacesOnly(const Mesh& mesh) {
    Mesh far = mesh;
    auto& tris = far.parts[static_cast<std::size_t>(Material::Opaque)];
    std::vector<Vertex> kept;
    // Three vertices make a face. The test on i + 2 also copes with an empty list and drops a
    // leftover vertex or two.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const float area = 0.5f * glm::length(glm::cross(tris[i + 1].position - tris[i].position,
                                                         tris[i + 2].position - tris[i].position));
        if (area < kFarFaceArea) continue;
        kept.insert(kept.end(), tris.begin() + static_cast<std::ptrdiff_t>(i),
                    tris.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    tris = std::move(kept);
    return far;
}

Mesh withoutHiddenFaces(Mesh mesh) {
    auto& tris = mesh.parts[static_cast<std::size_t>(Material::Opaque)];
    std::vector<Vertex> kept;
    kept.reserve(tris.size());
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec3& n = tris[i].normal;
        // The first vertex's normal stands for the whole face. With unit normals this drops faces
        // tilted more than 30 degrees below level, or within about 45 degrees of +z.
        if (n.y < -0.5f || n.z > 0.7f) continue;
        kept.insert(kept.end(), tris.begin() + static_cast<std::ptrdiff_t>(i),
                    tris.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    tris = std::move(kept);
    return mesh;
}

// These four wrappers fix the argument of powerPickup, because Entry::build takes none.
Mesh monsterPickup() {
    return powerPickup(0);
}
Mesh tankPickup() {
    return powerPickup(1);
}
Mesh bikePickup() {
    return powerPickup(2);
}
Mesh jetPickup() {
    return powerPickup(3);
}

// The order here becomes the order of the models. A new piece of scenery must also be added to
// isScenery, or it gets neither the face removal nor a far version.
const Entry kEntries[] = {
    {meshes::kDodge, muscleCar, true, 0.0f},
    {meshes::kMustang, ponyCar, true, 0.0f},
    {meshes::kCamaro, coupe, true, 0.0f},
    {meshes::kLamb, wedgeSupercar, true, 0.0f},
    {meshes::kBuggati, hypercar, true, 0.0f},
    {meshes::kMonster, monsterTruck, true, 0.0f},
    {meshes::kTank, tank, true, 0.0f},
    {meshes::kBike, bike, true, 0.0f},
    {meshes::kJet, jet, true, 0.0f},
    {meshes::kSedan, sedan, true, 0.0f},
    {meshes::kVan, van, true, 0.0f},
    {meshes::kPickup, pickupTruck, true, 0.0f},
    {meshes::kTruck, boxTruck, true, 0.0f},
    {meshes::kPolice, policeCar, true, 0.0f},
    {meshes::kTyre, looseTyre, false, 0.0f},
    {meshes::kHelicopter, helicopter, true, 0.0f},
    {meshes::kRotor, rotor, false, 0.0f},
    {meshes::kLiveCircle, liveCircle, false, 0.0f},
    {meshes::kCoin, coin, false, 0.0f},
    {meshes::kEnergy, energy, false, 0.0f},
    {meshes::kMonsterPickup, monsterPickup, false, 0.0f},
    {meshes::kTankPickup, tankPickup, false, 0.0f},
    {meshes::kBikePickup, bikePickup, false, 0.0f},
    {meshes::kJetPickup, jetPickup, false, 0.0f},
    {meshes::kRoad, roadSegment, false, 0.0f},
    {meshes::kCountry, countrySet, false, 0.0f},
    {meshes::kCity, citySet, false, 0.0f},
    {meshes::kDesert, desertSet, false, 0.0f},
    {meshes::kSnow, snowSet, false, 0.0f},
    {meshes::kTransition, transitionArch, false, 0.0f},
    {meshes::kGate, checkpointGate, false, 0.0f},
    {meshes::kBlast, blast, false, gameplay::kBlastSeconds},
    {meshes::kSpark, spark, false, gameplay::kSparkSeconds},
    {meshes::kCoinBurst, coinBurst, false, gameplay::kCoinBurstSeconds},
    {meshes::kEnergyBurst, energyBurst, false, gameplay::kEnergyBurstSeconds},
    {meshes::kSpeedEffect, speedLines, false, 0.0f},
    {meshes::kTurboEffect, turboFlames, false, 0.0f},
    {meshes::kTankShot, tankShot, false, gameplay::kTankShotSeconds},
    {meshes::kShowroom, showroom, false, 0.0f},
};

}  // namespace

ModelSet gameModels() {
    std::vector<ModelArt> models;
    models.reserve(2 * std::size(kEntries));
    for (const Entry& e : kEntries) {
        Mesh mesh = isScenery(e.name) ? withoutHiddenFaces(e.build()) : e.build();
        ModelArt art{e.name, std::move(mesh), e.vehicle, e.effectSeconds};
        const Setting setting = settingOf(e.name);
        // Count means the name belongs to no setting; sky then keeps its default.
        if (setting != Setting::Count) art.sky = static_cast<int>(setting);
        // A blast has moving parts of every kind and a rotor is see-through: between them every
        // pass's shader state is met once at start, not in the first frame that shows them.
        art.warmUp = e.name == meshes::kBlast || e.name == meshes::kRotor;
        models.push_back(std::move(art));
    }
    // Far versions of the scenery, kept after the named models.
    const std::size_t named = models.size();
    // The bound is the count taken before the loop, so the appended copies are not visited
    // themselves.
    for (std::size_t i = 0; i < named; ++i) {
        if (!isScenery(models[i].name)) continue;
        // The size before the push is the index the copy will get: with 39 named models, the road
        // at 24 points to 39.
        models[i].far = static_cast<int>(models.size());
        ModelArt far{models[i].name + " (far)", bigFacesOnly(models[i].mesh), false, 0.0f};
        far.sky = models[i].sky;
        models.push_back(std::move(far));
    }
    return ModelSet(std::move(models), ModelArt{"(missing)", missingModel(), false, 0.0f});
}

}  // namespace varno::art
