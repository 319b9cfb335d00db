/*
 * Builds the car-mode widgets of the garage menu and the buy button, and stores pointers to them
 * in the MenuManager. Clicks travel the other way, through bindings that pair a behaviour with the
 * name of an operation. The stat rows come from a table whose index also selects the entries in
 * the menu's arrays, so the two must stay in step.
 */
#include <array>

#include "menu/MenuManager.h"
#include "menu/NewBadge.h"
#include "scenes/MenuSettings.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuParts.h"

namespace varno::menuscene {
namespace {

struct StatRow {
    const char* name;  // object names: <name>Bar, <name>MaxBar
    const char* caption;
    const char* upgrade;  // the operation of its upgrade button
};

// A row's position here is the stat's index in the menu's bars, buttons and price labels, so
// reordering the rows changes which stat each widget belongs to. If kStats outgrew the table, the
// extra rows would hold null names, which addStatRow cannot turn into strings.
constexpr std::array<StatRow, MenuManager::kStats> kStatRows = {{
    {"Acc", "ACCELERATION", "PurchaseButtonAcc"},
    {"Speed", "TOP SPEED", "PurchaseButtonSpeed"},
    {"Resist", "RESISTANCE", "PurchaseButtonResist"},
    {"Turbo", "TURBO", "PurchaseButtonTurbo"},
}};

constexpr float kRowHeight = 84.0f;
const Vec4 kMaxBarColor{0.35f, 0.35f, 0.45f, 1.0f};
const Vec4 kStatBarColor{0.95f, 0.65f, 0.1f, 1.0f};

// A price tag inside an upgrade or buy button: coin icon and the price label.
Label& addPriceTag(Engine& e, const std::string& name, GameObject& button, float fontSize) {
    addImage(e, name + "Coin", &button,
             {.anchor = {0, 0.5f}, .position = {24, 0}, .size = {30, 30}}, "ui.coin");
    return addLabel(
        e, name, &button,
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {44, 0}, .size = {80, 40}}, fontSize,
        {}, TextAlign::Left);
}

// One stat: caption, the maximum bar with the level bar over it, and the upgrade button.
void addStatRow(Engine& e, GameObject& panel, std::size_t s, MenuManager& menu) {
    const StatRow& row = kStatRows[s];
    // Measured down from the panel's top edge: the four rows land at -50, -134, -218 and -302. The
    // last button reaches 28 further, to -330, which stays inside the panel's height of 380.
    const float y = -50.0f - kRowHeight * static_cast<float>(s);
    const std::string name = row.name;
    addLabel(e, name + "Caption", &panel,
             {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {20, y + 18}, .size = {240, 28}},
             22, row.caption, TextAlign::Left);
    const Place bar{
        .anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {20, y - 12}, .size = {240, 20}};
    // Both bars share one place, so their order matters: the maximum is created first and the
    // level bar is drawn over it.
    menu.sliderMax[s] = &addSlider(e, name + "MaxBar", &panel, bar, kMaxBarColor);
    menu.slider[s] = &addSlider(e, name + "Bar", &panel, bar, kStatBarColor);
    // The operation's name serves as the object's name as well as the binding's target.
    Button& upgrade =
        addButton(e, row.upgrade, &panel,
                  {.anchor = {1, 1}, .pivot = {1, 0.5f}, .position = {-16, y}, .size = {120, 56}},
                  "ui.button.green", {{&menu, row.upgrade}});
    // The menu keeps the same button twice, once as an object and once as the Button component.
    menu.PurchaseButtons[s] = &upgrade.gameObject();
    menu.purchaseExtra[s] = &upgrade;
    menu.purchaseAmount[s] = &addPriceTag(e, name + "Price", upgrade.gameObject(), 24);
}

}  // namespace

GameObject& buildGaragePanel(Engine& engine, const MenuBehaviours& b) {
    MenuManager& menu = b.menu;
    Label& carName = addLabel(
        engine, "CarName", &b.layer,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -90}, .size = {520, 64}}, 48);
    menu.CarName = &carName;
    Button& previous =
        addButton(engine, "previousCar", &b.layer,
                  {.anchor = {0.5f, 0.5f}, .position = {-kArrowSpread, 40}, .size = {80, 80}},
                  "ui.arrow.left", {{&menu, "previousCar"}});
    Button& next =
        addButton(engine, "nextCar", &b.layer,
                  {.anchor = {0.5f, 0.5f}, .position = {kArrowSpread, 40}, .size = {80, 80}},
                  "ui.arrow.right", {{&menu, "nextCar"}});
    // Left and Right (the d-pad, the stick) turn the showroom as the arrows do.
    previous.role = ControlRole::SteerLeft;
    next.role = ControlRole::SteerRight;
    Image& stats =
        addImage(engine, "StatsPanel", &b.layer,
                 {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-20, -110}, .size = {400, 380}},
                 "ui.panel");
    for (std::size_t s = 0; s < kStatRows.size(); ++s)
        addStatRow(engine, stats.gameObject(), s, menu);
    // Its bottom edge at 130 clears the buy button, which shares the same horizontal offset and
    // ends at 30 + 84 = 114.
    Button& power = addButton(
        engine, "PowerButton", &b.layer,
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {kBuyOffset, 130}, .size = {260, 60}},
        "ui.button.purple", {{&menu, "PowerButton"}}, "POWER VEHICLES", 24);
    // Hidden once the player has visited the showcase and left it by the back button, and from
    // the next launch on once it has been visited at all.
    Image& badge =
        addImage(engine, "PowerNewBadge", &power.gameObject(),
                 {.anchor = {1, 1}, .position = {-6, -6}, .size = {54, 30}}, "ui.badge.new");
    // The component sits on the button and not on the badge it controls, so switching the badge's
    // object off leaves the component's own object active.
    NewBadge& memory = power.gameObject().addComponent<NewBadge>();
    memory.badge = &badge.gameObject();
    memory.key = kPowerGarageSeenKey;
    // Appended to the binding given to addButton, so one click calls both the menu's operation and
    // this one.
    power.onClick.push_back(Binding{&memory, "Seen"});
    // Assignment replaces the whole list, so objects put into normalshow before this call would be
    // lost. The badge needs no entry because it is a child of the power button.
    menu.normalshow = {&stats.gameObject(), &carName.gameObject(), &previous.gameObject(),
                       &next.gameObject(), &power.gameObject()};
    return badge.gameObject();
}

void buildBuyButton(Engine& engine, const MenuBehaviours& b) {
    Button& buy = addButton(
        engine, "CarpurchaseButton", &b.layer,
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {kBuyOffset, 30}, .size = {260, 84}},
        "ui.button.gold", {{&b.menu, "CarpurchaseButton"}});
    // Caption and price share the 260 wide button: the price label runs from 44 to 124, and the
    // caption, hung from the right edge, from 154 to 244.
    addLabel(engine, "BuyCaption", &buy.gameObject(),
             {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-16, 0}, .size = {90, 40}}, 30,
             "BUY", TextAlign::Right);
    b.menu.PurchasePrice = &addPriceTag(engine, "PurchasePrice", buy.gameObject(), 30);
    b.menu.purchaseButton = &buy.gameObject();
    // Starts hidden; the menu reaches it through the purchaseButton pointer stored above.
    buy.gameObject().setActive(false);
}

}  // namespace varno::menuscene
