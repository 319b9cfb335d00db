/*
 * Aims the menu camera and builds the showroom, with the cars and power vehicles all standing on
 * one turntable. Turning the turntable therefore turns whichever model is shown. MenuManager gets
 * the models by index in `cars` and `carsPower` and chooses the visible one by switching objects
 * on and off.
 */
#include <array>

#include "menu/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/Meshes.h"
#include "scenes/menu/MenuParts.h"
#include "world/RotateInPosition.h"

namespace varno::menuscene {
namespace {

const Vec3 kTurntable{0.0f, 0.0f, -8.0f};
const Vec3 kCameraPosition{0.0f, 2.4f, -15.5f};
// The target lies 0.6 above the turntable's own position, so the two must be moved together or the
// car leaves the middle of the view.
const Vec3 kCameraTarget{0.0f, 0.6f, -8.0f};

// Read in parallel with kCarObjects: index i gives both the mesh and the object name, and becomes
// the car's index in menu.cars. Reordering one list alone would put a name on the wrong mesh.
constexpr std::array<const char*, 5> kCarModels = {
    meshes::kDodge, meshes::kMustang, meshes::kCamaro, meshes::kLamb, meshes::kBuggati};
constexpr std::array<const char*, 5> kCarObjects = {"DodgeModel", "MustangModel", "CamaroModel",
                                                    "LambModel", "BuggatiModel"};
// Paired with kPowerObjects in the same way, and the index carries over to menu.carsPower.
constexpr std::array<const char*, 4> kPowerModels = {meshes::kMonster, meshes::kTank, meshes::kBike,
                                                     meshes::kJet};
constexpr std::array<const char*, 4> kPowerObjects = {"MonsterModel", "TankModel", "BikeModel",
                                                      "JetModel"};

// A model on the turntable, hidden: the menu shows exactly one at a time.
GameObject& addModel(Engine& e, GameObject& turntable, const char* name, const char* mesh) {
    GameObject& model = e.createObject(name, &turntable);
    model.addComponent<Model>().mesh = mesh;
    model.setActive(false);
    return model;
}

}  // namespace

void buildShowroom(Engine& engine, GameObject& camera, MenuManager& menu) {
    camera.setPosition(kCameraPosition);
    camera.lookAt(kCameraTarget);
    GameObject& showroom = engine.createObject("Showroom");
    showroom.addComponent<Model>().mesh = meshes::kShowroom;
    showroom.setPosition(kTurntable);
    // The player turns the turntable by dragging; it spins slowly by itself.
    GameObject& turntable = engine.createObject("Turntable", &showroom);
    // The rotation sits on the turntable and not on the models, so a car that is switched in
    // appears at the angle the last one had reached.
    turntable.addComponent<RotateInPosition>();
    for (std::size_t i = 0; i < kCarModels.size(); ++i)
        menu.cars[i] = &addModel(engine, turntable, kCarObjects[i], kCarModels[i]);
    for (std::size_t i = 0; i < kPowerModels.size(); ++i)
        menu.carsPower[i] = &addModel(engine, turntable, kPowerObjects[i], kPowerModels[i]);
}

}  // namespace varno::menuscene
