/*
 * Sets up a news broadcast that waits switched off: a circle on the ground, an overlay and a
 * helicopter with a separate rotor. The circle and overlay are built first, because the
 * helicopter's component keeps pointers to both. The car receives the same objects, so both sides
 * act on one shared set.
 */
#include "driving/CarMovement.h"
#include "platform/Animator.h"
#include "platform/Model.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Meshes.h"
#include "scenes/Ui.h"
#include "scenes/gameplay/GameplayParts.h"
#include "world/LiveCircle.h"
#include "world/LiveTelecastHelicopter.h"
#include "world/helicopterblade.h"

namespace varno {
namespace {

GameObject& buildHelicopter(Engine& engine) {
    GameObject& heli = engine.createObject("NewsHelicopter");
    heli.setLocalPosition(
        Vec3(gameplay::kHelicopterX, gameplay::kHelicopterY, gameplay::kHelicopterZ));
    heli.addComponent<Model>().mesh = meshes::kHelicopter;
    // As a child with its own model, the rotor follows the helicopter yet can move apart from its
    // body.
    GameObject& rotor = engine.createObject("Rotor", &heli);
    rotor.setLocalPosition(Vec3(0.0f, 0.75f, 0.0f));
    rotor.addComponent<Model>().mesh = meshes::kRotor;
    rotor.addComponent<helicopterblade>();
    return heli;
}

// The overlay of a news broadcast: a "LIVE" badge with a ticker line under the distance bar.
GameObject& buildNewsOverlay(Engine& engine) {
    GameObject& news = engine.createObject("NewsUI");
    // Centred 250 left of the canvas middle, the badge spans x 335 to 445; the ticker spans 460 to
    // 940, which leaves 15 between them.
    const RectLayout badge{
        .anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {-250, -110}, .size = {110, 46}};
    ui::addImage(engine, "LiveBadge", &news, badge, "hud.live", Vec4(0.85f, 0.1f, 0.1f, 1.0f));
    ui::addLabel(engine, "LiveText", &news, badge, 30, "LIVE");
    ui::addLabel(
        engine, "NewsTicker", &news,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {60, -112}, .size = {480, 40}}, 24,
        "Stay in the circle for coins!", TextAlign::Left);
    return news;
}

}  // namespace

void buildLiveBroadcast(Engine& engine, CarMovement& car) {
    GameObject& circle = engine.createObject("LivePlate");
    // The same x and z as the car's starting place, raised 0.01 so that the circle does not lie in
    // the plane y = 0.
    circle.setLocalPosition(Vec3(0.0f, 0.01f, -5.0f));
    circle.addComponent<Model>().mesh = meshes::kLiveCircle;
    circle.addComponent<LiveCircle>();
    circle.setActive(false);

    GameObject& news = buildNewsOverlay(engine);
    news.setActive(false);

    GameObject& heli = buildHelicopter(engine);
    auto& broadcast = heli.addComponent<LiveTelecastHelicopter>();
    broadcast.car = &car;
    broadcast.newsUI = &news;
    broadcast.livePlate = &circle;
    broadcast.heliANim = &heli.addComponent<Animator>();
    // Its flag exists from the start, so the first broadcast of a drive allocates nothing.
    broadcast.heliANim->setBool("helicopter", false);
    heli.setActive(false);

    // The helicopter and its overlay go into one list; the circle has its own field.
    car.pressHelicopter = {&heli, &news};
    car.livePlate = &circle;
}

}  // namespace varno
