/*
 * Builds the lucky wheel panel: a disc with its prize sectors, a fixed pointer, the spin and
 * purchase buttons and the balances. Sector angles come from the menu's own range table, so the
 * picture agrees with the ranges that decide the prize. A Spinner on the disc receives the labels,
 * the spin button, the effects and the behaviours it works with. wireWheelToPlayButton is a later
 * step, because it needs both this panel and the play button to exist.
 */
#include <array>
#include <cmath>

#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "menu/ShopingCArt.h"
#include "menu/Spinner.h"
#include "menu/WheelSectors.h"
#include "platform/Model.h"
#include "scenes/MenuSettings.h"
#include "scenes/Meshes.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"
#include "world/DestroyAfter.h"

namespace varno::menuscene {
namespace {

constexpr float kWheelSize = 460.0f;
// Half of the 150 wide sector picture reaches out to 225 from the centre, just inside the disc's
// radius of 230.
constexpr float kSectorRadius = 150.0f;
const Vec2 kWheelCentre{-220.0f, -10.0f};

// What each sector shows, in sector order 1..8, and the effect of its prize (none for 8).
struct SectorLook {
    const char* sprite;
    const char* caption;
    const char* effect;
};

// Entry 0 is sector 1. The captions are only drawn and award nothing, so they have to be kept in
// step with the prizes by hand.
constexpr std::array<SectorLook, menu::kWheelSectors> kSectorLooks = {{
    {"wheel.sector.coins", "200", meshes::kCoinBurst},
    {"wheel.sector.petrol", "PETROL", meshes::kEnergyBurst},
    {"wheel.sector.coins", "400", meshes::kCoinBurst},
    {"wheel.sector.spin", "+1 SPIN", meshes::kEnergyBurst},
    {"wheel.sector.coins", "1000", meshes::kCoinBurst},
    {"wheel.sector.diamond", "DIAMOND", meshes::kEnergyBurst},
    {"wheel.sector.coins", "2000", meshes::kCoinBurst},
    {"wheel.sector.empty", "TRY AGAIN", nullptr},
}};

// Picked by sector % 2, so even sectors take the first colour and odd ones the second. As the
// number of sectors is even, the last one also differs from sector 1.
const std::array<Vec4, 2> kSectorColors = {Vec4(0.95f, 0.75f, 0.15f, 1.0f),
                                           Vec4(0.2f, 0.45f, 0.9f, 1.0f)};

// The centre angle of a sector, from its range in the sector table; sector 1 wraps round 0.
float sectorCentre(int sector) {
    // Averaging fails for a range that crosses 0: from 337.5 to 22.5, say, the middle would come
    // out as 180, the opposite side of the wheel.
    if (sector == 1) return 0.0f;
    for (const menu::SectorRange& range : menu::kSectorRanges)
        if (range.sector == sector) return (range.from + range.to) * 0.5f;
    // A sector with no range in the table falls back to the top, where it would lie over sector 1.
    return 0.0f;
}

// The wheel turns the positive way (counter-clockwise on the canvas) and its final angle picks
// the sector under the pointer at the top, so the sector won at angle a is drawn a degrees
// clockwise from the top.
void addSector(Engine& e, GameObject& wheel, int sector) {
    const SectorLook& look = kSectorLooks[static_cast<std::size_t>(sector - 1)];
    const float degrees = sectorCentre(sector);
    // Sine goes to x and cosine to y, so that 0 is the top and angles grow clockwise. A sector at
    // 90 is placed at (150, 0), on the right, and a quarter turn of the wheel brings it up to the
    // pointer.
    const float radians = glm::radians(degrees);
    const std::string name = "WheelSector" + std::to_string(sector);
    Image& wedge = addImage(
        e, name, &wheel,
        {.position = {kSectorRadius * std::sin(radians), kSectorRadius * std::cos(radians)},
         .size = {150, 150}},
        look.sprite, kSectorColors[static_cast<std::size_t>(sector % 2)]);
    // Negative because positive rotation is counter-clockwise. It turns the picture so that its
    // top faces outwards, and the caption, being its child, turns with it.
    wedge.gameObject().setLocalEulerAngles(Vec3(0.0f, 0.0f, -degrees));
    addLabel(e, name + "Text", &wedge.gameObject(), {.size = {150, 40}}, 24, look.caption);
}

// The prize effects are templates: each prize shows a copy, which switches itself off.
GameObject* addEffect(Engine& e, int sector, const char* mesh) {
    // A sector without a prize has no mesh, and the null is stored in its place so that the later
    // indices still match their sectors.
    if (!mesh) return nullptr;
    GameObject& effect = e.createTemplate("PrizeEffect" + std::to_string(sector));
    effect.addComponent<Model>().mesh = mesh;
    effect.addComponent<DestroyAfter>().time = kPrizeEffectSeconds;
    return &effect;
}

Label& addBalance(Engine& e, GameObject& panel, const char* name, const char* icon, float x) {
    addImage(e, std::string(name) + "Icon", &panel,
             {.anchor = {1, 1}, .position = {x - 70, -120}, .size = {40, 40}}, icon);
    return addLabel(
        e, std::string(name) + "Text", &panel,
        {.anchor = {1, 1}, .pivot = {0, 0.5f}, .position = {x - 44, -120}, .size = {110, 40}}, 28,
        {}, TextAlign::Left);
}

}  // namespace

void buildWheelPanel(Engine& engine, const MenuBehaviours& b) {
    Image& panel = addImage(engine, "SpinnerPanel", &b.layer, {.size = {1280, 720}}, "ui.panel",
                            Vec4(0.05f, 0.05f, 0.12f, 0.92f));
    GameObject& p = panel.gameObject();
    // An opaque layer under the wheel, so that no garage label shows through the panel.
    addImage(engine, "SpinnerBacking", &p, {.size = {1280, 720}}, "ui.backing");
    addLabel(engine, "WheelTitle", &p,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -30}, .size = {500, 60}}, 46,
             "LUCKY WHEEL");
    // The sectors are children of the disc and turn with it. The pointer, labels and buttons
    // belong to the panel, so they stay still.
    Image& disc =
        addImage(engine, "Wheel", &p, {.position = kWheelCentre, .size = {kWheelSize, kWheelSize}},
                 "wheel.disc");
    Spinner& spinner = disc.gameObject().addComponent<Spinner>();
    for (int sector = 1; sector <= menu::kWheelSectors; ++sector) {
        addSector(engine, disc.gameObject(), sector);
        // Each sector is drawn, but effects are stored only as far as `particles` has room;
        // without this test a shorter array would be written past its end.
        if (sector <= static_cast<int>(spinner.particles.size()))
            spinner.particles[static_cast<std::size_t>(sector - 1)] = addEffect(
                engine, sector, kSectorLooks[static_cast<std::size_t>(sector - 1)].effect);
    }
    // Centred on the top of the rim: the wheel's centre at -10 plus its radius of 230 gives a
    // height of 220.
    addImage(engine, "WheelPointer", &p,
             {.position = {kWheelCentre.x, kWheelCentre.y + kWheelSize * 0.5f}, .size = {50, 64}},
             "wheel.pointer");
    addLabel(engine, "SpinsCaption", &p, {.position = {330, 130}, .size = {300, 40}}, 28,
             "SPINS LEFT");
    spinner.remaining =
        &addLabel(engine, "SpinsLeft", &p, {.position = {330, 80}, .size = {200, 60}}, 52);
    spinner.spinbutton = &addButton(engine, "Spin", &p, {.position = {330, -20}, .size = {260, 90}},
                                    "ui.button.gold", {{&spinner, "Spin"}}, "SPIN", 40);
    // The amount and the price on this button are fixed text. A change to what PurchaseSpin gives
    // or takes does not reach these labels.
    Button& pack =
        addButton(engine, "PurchaseSpin", &p, {.position = {330, -130}, .size = {300, 70}},
                  "ui.button.purple", {{&spinner, "PurchaseSpin"}});
    GameObject& packObject = pack.gameObject();
    addLabel(engine, "PurchaseSpinText", &packObject,
             {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {24, 0}, .size = {190, 40}}, 26,
             "3 SPINS FOR", TextAlign::Left);
    addLabel(engine, "PurchaseSpinPrice", &packObject,
             {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-58, 0}, .size = {30, 40}}, 26,
             "2", TextAlign::Right);
    addImage(engine, "PurchaseSpinDiamond", &packObject,
             {.anchor = {1, 0.5f}, .position = {-36, 0}, .size = {34, 34}}, "ui.diamond");
    // The order matters, as the labels are told apart by position alone: coins first, diamonds
    // second.
    spinner.coinsDiamond = {&addBalance(engine, p, "WheelCoin", "ui.coin", -260),
                            &addBalance(engine, p, "WheelDiamond", "ui.diamond", -80)};
    spinner.data = &b.data;
    spinner.menu = &b.menu;
    spinner.shop = &b.shop;
    // MenuManager gets the whole panel and not the disc, so showing or hiding it takes the
    // backing, the buttons and the balances along.
    b.menu.spinnerObject = &p;
    p.setActive(false);
}

void wireWheelToPlayButton(MenuManager& menu) {
    // Without a wheel panel there is nothing to wire, so the call does nothing. It has to come
    // after both panels are built: if playButton is not set yet, the null is copied and stays.
    if (!menu.spinnerObject) return;
    // The panel was hidden when it was built, so the search is passed true to take in inactive
    // objects.
    if (Spinner* spinner = menu.spinnerObject->getComponentInChildren<Spinner>(true))
        spinner->PLayButton = menu.playButton;
}

}  // namespace varno::menuscene
