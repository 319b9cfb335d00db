/*
 * Lays out the drive's HUD under one root object and stores the widgets in the car's fields,
 * through which the car can update them. Input goes the other way: each button carries bindings
 * that name an operation of the car. The speed readout differs, as a component on the root holds
 * both the car and its label. The purchase panel is left empty here and gets its options from a
 * later builder, which therefore needs this one to have run.
 */
#include <string>

#include "driving/CarMovement.h"
#include "driving/DriveReadouts.h"
#include "platform/Engine.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Ui.h"
#include "scenes/gameplay/GameplayParts.h"

namespace varno {
namespace {

// Anchor and pivot are the same point, so a position is the offset from that corner or edge to the
// widget's own. On the right and at the top, inward offsets are negative: the coin icon at -24
// with width 44 spans x 1212 to 1256 of 1280.
constexpr RectLayout kTopLeft{.anchor = {0, 1}, .pivot = {0, 1}};
constexpr RectLayout kTopCentre{.anchor = {0.5f, 1}, .pivot = {0.5f, 1}};
constexpr RectLayout kTopRight{.anchor = {1, 1}, .pivot = {1, 1}};

// The corner is taken by value, so the shared constants stay unchanged.
RectLayout at(RectLayout corner, Vec2 position, Vec2 size) {
    corner.position = position;
    corner.size = size;
    return corner;
}

Image& addImage(Engine& e, const char* name, GameObject& parent, const RectLayout& p,
                const std::string& sprite) {
    return ui::addImage(e, name, &parent, p, sprite);
}

Label& addLabel(Engine& e, const char* name, GameObject& parent, const RectLayout& p,
                float fontSize, const char* text, TextAlign align = TextAlign::Center) {
    return ui::addLabel(e, name, &parent, p, fontSize, text, align);
}

// Top left the countdown, top centre the section's distance.
void addProgress(Engine& e, GameObject& hud, CarMovement& car) {
    // The maximum sets the slider's range; the value is set separately below, so that the
    // countdown starts full.
    car.TimeSlider = &ui::addSlider(e, "TimeSlider", &hud, at(kTopLeft, {24, -24}, {300, 30}),
                                    gameplay::kTimeSliderMax);
    car.TimeSlider->setValue(gameplay::kTimeSliderMax);
    car.TimeText = &addLabel(e, "TimeText", hud, at(kTopLeft, {24, -60}, {160, 44}), 36, "25\"",
                             TextAlign::Left);
    car.distSlider = &ui::addSlider(e, "DistSlider", &hud, at(kTopCentre, {0, -24}, {520, 30}),
                                    gameplay::kDistSliderMax);
    car.DistText =
        &addLabel(e, "DistText", hud, at(kTopCentre, {0, -60}, {320, 40}), 30, "0 meters");
    // The car keeps the banner's animator rather than the image, so it drives the banner through
    // animation.
    Image& banner = addImage(e, "CheckpointBanner", hud, at(kTopCentre, {0, -120}, {440, 90}),
                             "hud.checkpoint");
    car.checkinfoAnim = &banner.gameObject().addComponent<Animator>();
}

// Top right the coins, the energy indicator under them, its message across the middle.
void addCoinsAndEnergy(Engine& e, GameObject& hud, CarMovement& car) {
    addImage(e, "CoinIcon", hud, at(kTopRight, {-24, -24}, {44, 44}), "hud.coin");
    car.coinText = &addLabel(e, "CoinText", hud, at(kTopRight, {-80, -24}, {180, 44}), 36, "0",
                             TextAlign::Right);
    // Must be filled before the image below, which takes its first sprite from entry 0.
    car.energySprite = {Sprite{"hud.energy0"}, Sprite{"hud.energy1"}, Sprite{"hud.energy2"},
                        Sprite{"hud.energy3"}};
    car.energyImage = &addImage(e, "EnergyImage", hud, at(kTopRight, {-24, -80}, {200, 50}),
                                car.energySprite[0].name);
    Label& info = addLabel(e, "EnergyInfo", hud, {.position = {0, 170}, .size = {640, 72}}, 52, "");
    car.energyinfo = &info;
    car.infoAnim = &info.gameObject().addComponent<Animator>();
}

// Under the energy indicator, clear of the mission box on the left: the speed.
void addSpeed(Engine& e, GameObject& hud, CarMovement& car) {
    // The car has no pointer to this label; the component on the HUD root links the two. The label
    // starts 138 below the top, 8 under the energy image, which ends at 130.
    DriveReadouts& readouts = hud.addComponent<DriveReadouts>();
    readouts.car = &car;
    readouts.speedText = &addLabel(e, "SpeedText", hud, at(kTopRight, {-24, -138}, {220, 40}), 30,
                                   "0 km/h", TextAlign::Right);
}

struct SteeringDef {
    const char* name;  // the operation its click calls
    const char* sprite;
    RectLayout place;
    // Operations of the car for press and release. They are plain strings, so they have to match
    // the names the car answers to.
    const char* down;
    const char* up;
    ControlRole role;
};

// Big controls in the bottom corners, for the thumbs, their touch areas no wider than the circles
// they show so that the car in an outer lane is never under one.
constexpr SteeringDef kSteering[2] = {
    {"OnLeftClick",
     "hud.left",
     {.anchor = {0, 0}, .pivot = {0, 0}, .position = {12, 12}, .size = {230, 220}},
     "LeftPress",
     "NoLeftPress",
     ControlRole::SteerLeft},
    {"OnRightClick",
     "hud.right",
     {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-12, 12}, .size = {230, 220}},
     "RightPress",
     "NoRightPress",
     ControlRole::SteerRight},
};

// Each control sends three kinds of call. For the left one, pressing calls LeftPress, letting go
// NoLeftPress and a click OnLeftClick. Index 0 is left and 1 is right in both of the car's arrays,
// which hold the button's object and the button itself.
void addSteering(Engine& e, GameObject& hud, CarMovement& car) {
    for (std::size_t i = 0; i < 2; ++i) {
        const SteeringDef& def = kSteering[i];
        Button& button =
            ui::addButton(e, def.name, &hud, def.place, def.sprite, {{&car, def.name}});
        button.onDown.push_back(Binding{&car, def.down});
        button.onUp.push_back(Binding{&car, def.up});
        button.role = def.role;
        car.leftrightbutton[i] = &button.gameObject();
        car.controller[i] = &button;
    }
}

// Shown while the car waits for the start; the purchase panel sits between the steering controls.
void addStartControls(Engine& e, GameObject& hud, CarMovement& car) {
    // The name serves twice, as the object's name and as the operation its click calls.
    Button& tap = ui::addButton(e, "TaptoStart", &hud, {.size = {460, 120}}, "hud.taptostart",
                                {{&car, "TaptoStart"}});
    tap.role = ControlRole::Confirm;
    car.taptostart = &tap.gameObject();
    // At 620 wide the panel spans x 330 to 950. The steering controls end at 242 and begin again
    // at 1038, so 88 stays free on either side.
    Image& panel =
        addImage(e, "PurchasePanel", hud,
                 {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 24}, .size = {620, 170}},
                 "ui.panel");
    car.purchase_start = &panel.gameObject();
}

}  // namespace

// The root has no widget, so its children are placed against the whole canvas. The start controls
// come last, to draw over the rest of the HUD.
void buildHud(Engine& engine, CarMovement& car) {
    GameObject& hud = engine.createObject("HUD");
    addProgress(engine, hud, car);
    addCoinsAndEnergy(engine, hud, car);
    addSpeed(engine, hud, car);
    addSteering(engine, hud, car);
    addStartControls(engine, hud, car);
}

}  // namespace varno
