#include "driving/CoinsMove.h"
#include "driving/MagnetCoins.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/gameplay/WorldTemplates.h"
#include "world/TrafficGenerator.h"
#include "world/coinsRotation.h"
#include "world/powerrotate.h"

namespace varno {
namespace {

// A single pickup: the tag the car reacts to, its model, and its height above the object's
// origin (the generator places the energy pickup at 0.5 already, the power pickups on the road).
struct PickupDef {
    const char* name;
    const char* tag;
    const char* mesh;
    float lift;
};

constexpr PickupDef kEnergy{"EnergyPickup", "Energy", meshes::kEnergy, 0.0f};
constexpr PickupDef kMonster{"MonsterPickup", "MonsterPower", meshes::kMonsterPickup,
                             gameplay::kPickupLift};
constexpr PickupDef kTank{"TankPickup", "TankPower", meshes::kTankPickup, gameplay::kPickupLift};
constexpr PickupDef kBike{"BikePickup", "BikePower", meshes::kBikePickup, gameplay::kPickupLift};
constexpr PickupDef kJet{"JetPickup", "JetPower", meshes::kJetPickup, gameplay::kPickupLift};

BoxCollider& addTrigger(GameObject& object, float lift) {
    BoxCollider& trigger = object.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = Vec3(0.0f, lift, 0.0f);
    trigger.size = Vec3(gameplay::kPickupTriggerSize);
    return trigger;
}

// The car switches off the object it touches, so the tag and the trigger sit on the root, which
// returns the pickup to its pool; the same mover as a coin row scrolls and recycles it.
GameObject& pickupTemplate(Engine& engine, const PickupDef& def) {
    GameObject& root = engine.createTemplate(def.name);
    root.tag = def.tag;
    addTrigger(root, def.lift);
    root.addComponent<CoinsMove>();
    GameObject& model = engine.createTemplate("Model", &root);
    model.setLocalPosition(Vec3(0.0f, def.lift, 0.0f));
    model.addComponent<Model>().mesh = def.mesh;
    model.addComponent<powerrotate>().speed = gameplay::kPickupSpin;
    root.setActive(false);
    return root;
}

// A row of coins along the lane, starting at the row's origin and running ahead of it.
GameObject& coinRowTemplate(Engine& engine) {
    GameObject& row = engine.createTemplate("CoinRow");
    row.addComponent<CoinsMove>();
    for (int i = 0; i < gameplay::kCoinsPerRow; ++i) {
        GameObject& coin = engine.createTemplate("Coin", &row);
        coin.tag = "coin";
        coin.setLocalPosition(Vec3(0.0f, gameplay::kPickupLift, i * gameplay::kCoinSpacing));
        coin.addComponent<Model>().mesh = meshes::kCoin;
        addTrigger(coin, 0.0f);
        coin.addComponent<coinsRotation>();
        coin.addComponent<MagnetCoins>();
    }
    row.setActive(false);
    return row;
}

}  // namespace

void addPickupTemplates(Engine& engine, TrafficGenerator& generator) {
    generator.coins = &coinRowTemplate(engine);
    generator.energy = &pickupTemplate(engine, kEnergy);
    generator.monster = &pickupTemplate(engine, kMonster);
    generator.tank = &pickupTemplate(engine, kTank);
    generator.bike = &pickupTemplate(engine, kBike);
    generator.jet = &pickupTemplate(engine, kJet);
}

}  // namespace varno
