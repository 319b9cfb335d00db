/*
 * Assembles the objects that the TrafficGenerator holds as its templates: four traffic cars, a
 * police car and a blast. A vehicle is a tagged root with a box collider and a movement behaviour,
 * and its body child carries the model and the tyres. The table entries feed one shared builder,
 * after which the caller adds the behaviour that tells traffic from police. The generator keeps
 * plain pointers to the roots.
 */
#include <array>

#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/gameplay/WorldTemplates.h"
#include "world/DestroyAfter.h"
#include "world/PoliceCar.h"
#include "world/TrafficCarMovement.h"
#include "world/TrafficGenerator.h"
#include "world/cartire.h"

namespace varno {
namespace {

// A vehicle's model and the box that rays meet; lengths and heights are the models' own.
struct VehicleDef {
    const char* name;
    const char* mesh;
    const char* tag;
    float length;
    float height;
};

constexpr std::array<VehicleDef, 4> kTraffic = {{
    {"Sedan", meshes::kSedan, "trafficcar", 2.0f, 0.8f},
    {"Van", meshes::kVan, "trafficcar", 2.3f, 1.1f},
    {"Pickup", meshes::kPickup, "trafficcar", 2.3f, 0.9f},
    {"Truck", meshes::kTruck, "trafficcar", 3.4f, 1.5f},
}};
constexpr VehicleDef kPolice{"PoliceCar", meshes::kPolice, "policecar", 2.1f, 0.8f};

constexpr float kTyreRadius = 0.17f;
constexpr float kTyreTrack = 0.45f;  // half the distance between the left and right tyres
constexpr float kTyreInset = 0.45f;  // from each end of the vehicle to its axle

void addTyres(Engine& engine, GameObject& body, float length) {
    // Half the length less the inset gives the axle's distance from the middle: 2.0 / 2 - 0.45 =
    // 0.55 for the sedan, 1.25 for the truck. A length under 0.9 would turn it negative.
    const float axle = length / 2.0f - kTyreInset;
    for (float x : {-kTyreTrack, kTyreTrack})
        for (float z : {-axle, axle}) {
            GameObject& tyre = engine.createTemplate("Tyre", &body);
            // Raised by its own radius, so the tyre's lowest point meets the body's zero height.
            tyre.setLocalPosition(Vec3(x, kTyreRadius, z));
            tyre.addComponent<Model>().mesh = meshes::kTyre;
            tyre.addComponent<cartire>();
        }
}

// The body is the first child: the car's behaviour tilts it while it changes lanes.
GameObject& vehicleTemplate(Engine& engine, const VehicleDef& def) {
    GameObject& root = engine.createTemplate(def.name);
    root.tag = def.tag;
    BoxCollider& box = root.addComponent<BoxCollider>();
    const float bottom = -gameplay::kVehicleBoxBelow;
    // The box runs from kVehicleBoxBelow under the root up to the model's height, so its centre is
    // the midpoint of those two and not half the height.
    box.size = Vec3(gameplay::kVehicleBoxWidth, def.height - bottom, def.length);
    box.center = Vec3(0.0f, (def.height + bottom) / 2.0f, 0.0f);
    // Counts the body as one child and leaves kSparkRoom places for others.
    root.reserveChildren(1 + gameplay::kSparkRoom);
    GameObject& body = engine.createTemplate("Body", &root);
    body.addComponent<Model>().mesh = def.mesh;
    addTyres(engine, body, def.length);
    root.setActive(false);
    return root;
}

GameObject& blastTemplate(Engine& engine) {
    GameObject& blast = engine.createTemplate("Blast");
    blast.addComponent<Model>().mesh = meshes::kBlast;
    blast.addComponent<DestroyAfter>().time = gameplay::kBlastSeconds;
    blast.setActive(false);
    return blast;
}

GameObject& trafficTemplate(Engine& engine, const VehicleDef& def, float cruise) {
    GameObject& root = vehicleTemplate(engine, def);
    root.addComponent<TrafficCarMovement>().finalSpeed = cruise;
    return root;
}

}  // namespace

void addVehicleTemplates(Engine& engine, TrafficGenerator& generator) {
    generator.traffic1 = &trafficTemplate(engine, kTraffic[0], gameplay::kSedanSpeed);
    generator.traffic2 = &trafficTemplate(engine, kTraffic[1], gameplay::kVanSpeed);
    generator.traffic3 = &trafficTemplate(engine, kTraffic[2], gameplay::kPickupSpeed);
    generator.traffic4 = &trafficTemplate(engine, kTraffic[3], gameplay::kTruckSpeed);
    generator.policeCar = &vehicleTemplate(engine, kPolice);
    generator.policeCar->addComponent<PoliceCar>();
    generator.trafficBlast = &blastTemplate(engine);
}

}  // namespace varno
