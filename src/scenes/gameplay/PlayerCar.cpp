#include <array>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/MenuSettings.h"
#include "scenes/Meshes.h"
#include "scenes/gameplay/GameplayParts.h"
#include "world/DestroyAfter.h"

namespace varno {
namespace {

struct ModelDef {
    const char* name;
    const char* mesh;
};

// By car index and by power-vehicle index, as the Profile addresses them.
constexpr std::array<ModelDef, 5> kCarModels = {{
    {"Dodge", meshes::kDodge},
    {"Mustang", meshes::kMustang},
    {"Camaro", meshes::kCamaro},
    {"Lamb", meshes::kLamb},
    {"Buggati", meshes::kBuggati},
}};
constexpr std::array<ModelDef, 4> kPowerModels = {{
    {"MonsterTruck", meshes::kMonster},
    {"Tank", meshes::kTank},
    {"Bike", meshes::kBike},
    {"Jet", meshes::kJet},
}};

// A short-lived effect that switches itself off, which hands a pooled copy back to its pool.
struct EffectDef {
    const char* name;
    const char* mesh;
    float seconds;
};

constexpr EffectDef kSpark{"Spark", meshes::kSpark, gameplay::kSparkSeconds};
constexpr EffectDef kCoinBurst{"CoinBurst", meshes::kCoinBurst, gameplay::kCoinBurstSeconds};
constexpr EffectDef kEnergyBurst{"EnergyBurst", meshes::kEnergyBurst,
                                 gameplay::kEnergyBurstSeconds};
constexpr EffectDef kTankShot{"TankShot", meshes::kTankShot, gameplay::kTankShotSeconds};

// Where the tank's shot shows: at the end of its barrel.
constexpr Vec3 kTankShotPlace{0.0f, 0.8f, 2.0f};

GameObject& addModel(Engine& engine, const ModelDef& def, GameObject& parent) {
    GameObject& object = engine.createObject(def.name, &parent);
    object.addComponent<Model>().mesh = def.mesh;
    object.setActive(false);  // set-up shows the chosen car; power vehicles come with pickups
    return object;
}

void addEffect(GameObject& object, const EffectDef& def) {
    object.addComponent<Model>().mesh = def.mesh;
    object.addComponent<DestroyAfter>().time = def.seconds;
    object.setActive(false);
}

// Pools copy the template inactive, so no copy runs its switch-off before its first use.
GameObject& effectTemplate(Engine& engine, const EffectDef& def) {
    GameObject& object = engine.createTemplate(def.name);
    addEffect(object, def);
    return object;
}

GameObject& addEffectObject(Engine& engine, const char* name, const char* mesh,
                            GameObject& parent) {
    GameObject& object = engine.createObject(name, &parent);
    object.addComponent<Model>().mesh = mesh;
    object.setActive(false);
    return object;
}

void applySensorValues(CarMovement& car) {
    car.sensorLength = gameplay::kSensorLength;
    car.frontSensorStartPoint = gameplay::kFrontSensorStartPoint;
    car.frontSensorSideDist = gameplay::kFrontSensorSideDist;
    car.frontSensorAngle = gameplay::kFrontSensorAngle;
    car.sidewaysSensorLength = gameplay::kSidewaysSensorLength;
}

// The visual child tilts while the car slides; its controller knows both flags from the start.
GameObject& addBody(Engine& engine, GameObject& root) {
    GameObject& body = engine.createObject("CarBody", &root);
    Animator& tilt = body.addComponent<Animator>();
    tilt.setBool("leftlong", false);
    tilt.setBool("rightlong", false);
    return body;
}

void addModels(Engine& engine, CarMovement& car, GameObject& body) {
    for (std::size_t i = 0; i < kCarModels.size(); ++i)
        car.cars[i] = &addModel(engine, kCarModels[i], body);
    for (std::size_t i = 0; i < kPowerModels.size(); ++i)
        car.powerCar[i] = &addModel(engine, kPowerModels[i], body);
}

void addEffects(Engine& engine, CarMovement& car, GameObject& root) {
    car.turboeffect[0] = &addEffectObject(engine, "SpeedEffect", meshes::kSpeedEffect, root);
    car.turboeffect[1] = &addEffectObject(engine, "TurboEffect", meshes::kTurboEffect, root);
    GameObject& shot = engine.createObject(kTankShot.name, &root);
    shot.setLocalPosition(kTankShotPlace);
    addEffect(shot, kTankShot);
    car.explosionTank = &shot;
    car.spark = &effectTemplate(engine, kSpark);
    car.coinEffect = &effectTemplate(engine, kCoinBurst);
    car.energyEffect = &effectTemplate(engine, kEnergyBurst);
}

void addSounds(Engine& engine, CarMovement& car, GameObject& root) {
    GameObject& sounds = engine.createObject("CarSounds", &root);
    car.audio = &sounds.addComponent<AudioSource>();
    car.checkpointClip = AudioClip{"sfx.checkpoint"};
    car.turboClip = AudioClip{"sfx.turbo"};
}

}  // namespace

CarMovement& buildPlayerCar(Engine& engine) {
    GameObject& root = engine.createObject("PlayerCar");
    root.tag = "mycar";
    root.setLocalPosition(Vec3(0.0f, 0.0f, -5.0f));

    // The engine sound comes first: set-up takes the first audio source of the car's object.
    AudioSource& engineSound = root.addComponent<AudioSource>();
    engineSound.loopClip = AudioClip{"sfx.engine"};
    engineSound.volume = gameplay::kEngineVolume;
    engineSound.playOnStart = true;
    engineSound.playing = true;

    BoxCollider& box = root.addComponent<BoxCollider>();
    box.center = Vec3(0.0f, gameplay::kCarBoxCentreY, 0.0f);
    box.size = Vec3(gameplay::kCarBoxWidth, gameplay::kCarBoxHeight, gameplay::kCarBoxLength);
    box.body = true;  // pickups are triggers; traffic rays hit this box

    CarMovement& car = root.addComponent<CarMovement>();
    applySensorValues(car);
    car.magnet = gameplay::kMagnet;
    // The garage's maxima: a stat read in the drive is never beyond what the garage can give.
    car.statMaxima = {menuscene::kDodgeMax, menuscene::kMustangMax, menuscene::kCamaroMax,
                      menuscene::kLambMax, menuscene::kBuggatiMax};
    car.carChild = &addBody(engine, root);
    addModels(engine, car, *car.carChild);
    addEffects(engine, car, root);
    addSounds(engine, car, root);
    return car;
}

}  // namespace varno
