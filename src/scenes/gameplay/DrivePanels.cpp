#include <array>

#include "driving/CarMovement.h"
#include "driving/DriveReadouts.h"
#include "platform/Engine.h"
#include "scenes/ControlsCard.h"
#include "scenes/GameplaySettings.h"
#include "scenes/Ui.h"
#include "scenes/gameplay/GameplayParts.h"
#include "world/DestroyAfter.h"

namespace varno {
namespace {

using ui::addButton;
using ui::addControlsCard;
using ui::addCover;
using ui::addImage;
using ui::addLabel;

constexpr const char* kNoVideoText = "No Ads are available.";

// A hint that the scene animates (the front end shows it while its state plays).
Animator& addHint(Engine& e, const char* name, GameObject* parent, const RectLayout& place,
                  const char* text) {
    Label& hint = addLabel(e, name, parent, place, 26, text);
    return hint.gameObject().addComponent<Animator>();
}

// A notice that hides itself a while after it is shown; it starts hidden.
GameObject& addNotice(Engine& e, const char* name, GameObject* parent, const RectLayout& place,
                      const char* text) {
    GameObject& notice = addLabel(e, name, parent, place, 26, text).gameObject();
    notice.addComponent<DestroyAfter>().time = gameplay::kNoticeSeconds;
    notice.setActive(false);
    return notice;
}

// A price with its currency icon, centred low in a control.
void addPrice(Engine& e, const std::string& name, GameObject& control, const char* icon,
              const char* amount) {
    addImage(e, name + "Icon", &control,
             {.anchor = {0.5f, 0}, .position = {-26, 24}, .size = {28, 28}}, icon);
    addLabel(e, name, &control,
             {.anchor = {0.5f, 0}, .pivot = {0, 0.5f}, .position = {-8, 24}, .size = {60, 30}}, 24,
             amount, TextAlign::Left);
}

// --- the purchase panel ----------------------------------------------------------------------

struct OptionDef {
    const char* operation;
    const char* sprite;
    const char* caption;
    const char* icon;    // currency of the price, none for the video
    const char* amount;  // the power vehicle's price is on its offer picture
};

// By slot of `firstbuybutton`: video boost, power vehicle, boost, double coins.
constexpr std::array<OptionDef, 4> kOptions = {{
    {"BuyBoostAD", "ui.button.video", "BOOST", nullptr, nullptr},
    {"BuyPOwer", "ui.button.gold", "POWER", nullptr, nullptr},
    {"BuyBoost", "ui.button.blue", "BOOST", "ui.coin", "200"},
    {"BuyDouble", "ui.button.purple", "x2 COINS", "ui.diamond", "1"},
}};
// Left to right after the offered vehicle: the power vehicle next to its picture, then the rest.
constexpr std::array<int, 4> kOptionOrder = {1, 2, 0, 3};

void fillPurchasePanel(Engine& e, CarMovement& car) {
    GameObject* panel = car.purchase_start;
    if (!panel) return;
    car.powerCarfirstSprite = {Sprite{"offer.monster"}, Sprite{"offer.tank"}, Sprite{"offer.bike"},
                               Sprite{"offer.jet"}};
    car.powerCarfirst = &addImage(
        e, "PowerCarFirst", panel,
        {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {12, 0}, .size = {140, 140}},
        car.powerCarfirstSprite[0].name);
    for (std::size_t column = 0; column < kOptionOrder.size(); ++column) {
        const auto slot = static_cast<std::size_t>(kOptionOrder[column]);
        const OptionDef& def = kOptions[slot];
        const RectLayout place{.anchor = {0, 0.5f},
                               .pivot = {0, 0.5f},
                               .position = {164.0f + 112.0f * static_cast<float>(column), 0},
                               .size = {104, 130}};
        Button& button =
            addButton(e, def.operation, panel, place, def.sprite, {{&car, def.operation}});
        addLabel(e, std::string(def.operation) + "Text", &button.gameObject(),
                 {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -12}, .size = {100, 34}},
                 22, def.caption);
        if (def.icon)
            addPrice(e, std::string(def.operation) + "Price", button.gameObject(), def.icon,
                     def.amount);
        car.firstbuybutton[slot] = &button;
    }
    car.noadsav =
        &addHint(e, "NoVideoHint", panel,
                 {.anchor = {0.5f, 1}, .pivot = {0.5f, 0}, .position = {0, 8}, .size = {520, 40}},
                 kNoVideoText);
}

// --- the continue offer ----------------------------------------------------------------------

void addContinuePanel(Engine& e, CarMovement& car) {
    GameObject& cover = addCover(e, "ContinuePanel", 0.6f);
    GameObject* panel =
        &addImage(e, "ContinueBox", &cover, {.size = {560, 440}}, "ui.panel").gameObject();
    addLabel(e, "ContinueCaption", panel,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {500, 50}}, 40,
             "CONTINUE?");
    car.continue_count = &addLabel(
        e, "ContinueCount", panel,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -76}, .size = {200, 120}}, 110,
        "6");
    Button& pay =
        addButton(e, "buy_continue", panel,
                  {.anchor = {0.5f, 0}, .pivot = {1, 0}, .position = {-10, 110}, .size = {220, 90}},
                  "ui.button.gold", {{&car, "buy_continue"}});
    addImage(e, "ContinuePriceIcon", &pay.gameObject(),
             {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {36, 36}}, "ui.coin");
    car.pricetocon =
        &addLabel(e, "ContinuePrice", &pay.gameObject(),
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {66, 0}, .size = {140, 50}},
                  34, "300", TextAlign::Left);
    addButton(e, "video_continue", panel,
              {.anchor = {0.5f, 0}, .pivot = {0, 0}, .position = {10, 110}, .size = {220, 90}},
              "ui.button.video", {{&car, "video_continue"}}, "FREE", 34);
    addButton(e, "no_continue", panel,
              {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 24}, .size = {240, 60}},
              "ui.button", {{&car, "no_continue"}}, "NO THANKS", 26);
    car.lowbalaance =
        &addHint(e, "LowBalanceHint", panel,
                 {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 206}, .size = {500, 36}},
                 "Low Balance!");
    car.noADs = &addNotice(
        e, "NoVideoNotice", panel,
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 206}, .size = {500, 36}},
        kNoVideoText);
    car.continue_Obj = &cover;
}

// --- the results -------------------------------------------------------------------------------

struct ResultRow {
    const char* name;
    const char* caption;
    float top;         // from the top of the canvas
    const char* unit;  // after the number, in a label of its own; none for the coins
};

// Best, distance and coins, as `reslutStatusTExt` holds them.
constexpr std::array<ResultRow, 3> kResultRows = {{
    {"ResultBest", "BEST", 190, "m"},
    {"ResultDistance", "DISTANCE", 260, "m"},
    {"ResultCoins", "COINS", 330, nullptr},
}};
constexpr float kUnitWidth = 40;

// Beside the best distance's caption, shown by the readouts when the drive beat it.
void addNewBest(Engine& e, GameObject& cover) {
    GameObject& badge =
        addLabel(
            e, "NewBest", &cover,
            {.anchor = {0.5f, 1}, .pivot = {0, 0.5f}, .position = {-190, -190}, .size = {200, 40}},
            26, "NEW BEST!", TextAlign::Left)
            .gameObject();
    badge.getComponent<Label>()->color = Vec4(1.0f, 0.82f, 0.2f, 1.0f);
    badge.setActive(false);
    if (GameObject* hud = e.find("HUD"))
        if (DriveReadouts* readouts = hud->getComponent<DriveReadouts>())
            readouts->newBest = &badge;
}

// The mission's line goes under the numbers, 150 above the bottom; the controls below it.
void addResultsPanel(Engine& e, CarMovement& car) {
    GameObject& cover = addCover(e, "ResultsPanel", 0.7f);
    car.resultstatus = {Sprite{"result.mission"}, Sprite{"result.gameover"}};
    car.resultImage = &addImage(
        e, "ResultImage", &cover,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -30}, .size = {460, 110}},
        car.resultstatus[1].name);
    addImage(e, "ResultBox", &cover,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -155}, .size = {660, 240}},
             "ui.panel");
    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        const ResultRow& row = kResultRows[i];
        addLabel(e, std::string(row.name) + "Caption", &cover,
                 {.anchor = {0.5f, 1},
                  .pivot = {0, 0.5f},
                  .position = {-300, -row.top},
                  .size = {260, 50}},
                 34, row.caption, TextAlign::Left);
        const float unitWidth = row.unit ? kUnitWidth : 0.0f;
        car.reslutStatusTExt[i] = &addLabel(e, row.name, &cover,
                                            {.anchor = {0.5f, 1},
                                             .pivot = {1, 0.5f},
                                             .position = {300 - unitWidth, -row.top},
                                             .size = {300, 50}},
                                            34, "0", TextAlign::Right);
        if (row.unit)
            addLabel(e, std::string(row.name) + "Unit", &cover,
                     {.anchor = {0.5f, 1},
                      .pivot = {1, 0.5f},
                      .position = {300, -row.top},
                      .size = {unitWidth - 6, 50}},
                     34, row.unit, TextAlign::Left);
    }
    addNewBest(e, cover);
    addButton(e, "HomeButton", &cover,
              {.anchor = {0.5f, 0}, .pivot = {1, 0}, .position = {-20, 40}, .size = {240, 84}},
              "ui.button.blue", {{&car, "HomeButton"}}, "HOME", 32);
    // A drive paused during the offer ends paused: the new drive must not start frozen.
    addButton(e, "RestartGame", &cover,
              {.anchor = {0.5f, 0}, .pivot = {0, 0}, .position = {20, 40}, .size = {240, 84}},
              "ui.button.green", {{&car, "Resume"}, {&car, "RestartGame"}}, "REPLAY", 32);
    car.Restart = &cover;
}

// --- pause and the ad cover ---------------------------------------------------------------------

// Top right, between the distance bar and the coins.
void addPauseControl(Engine& e, CarMovement& car) {
    addButton(e, "Pause", nullptr,
              {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-290, -20}, .size = {56, 56}},
              "hud.pause", {{&car, "Pause"}})
        .role = ControlRole::Back;
}

void addPausePanel(Engine& e, CarMovement& car) {
    GameObject& cover = addCover(e, "PausePanel", 0.6f);
    GameObject* panel =
        &addImage(e, "PauseBox", &cover, {.position = {-240, 0}, .size = {460, 420}}, "ui.panel")
             .gameObject();
    addControlsCard(e, "PauseControls", &cover, {.position = {240, 0}, .size = {460, 420}});
    addLabel(e, "PauseCaption", panel,
             {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -24}, .size = {400, 56}}, 44,
             "PAUSED");
    // Pausing again resumes: Esc and P toggle the pause, never restart the drive.
    addButton(e, "Resume", panel, {.position = {0, 40}, .size = {300, 76}}, "ui.button.green",
              {{&car, "Resume"}}, "RESUME", 32)
        .role = ControlRole::Back;
    // The pause holds the time scale at 0; the new drive needs it back at 1.
    addButton(e, "RestartGame2", panel, {.position = {0, -52}, .size = {300, 76}}, "ui.button.gold",
              {{&car, "Resume"}, {&car, "RestartGame"}}, "RESTART", 32);
    addButton(e, "HomeButton2", panel, {.position = {0, -144}, .size = {300, 76}}, "ui.button.blue",
              {{&car, "HomeButton"}}, "HOME", 32);
    car.pauseObj = &cover;
}

}  // namespace

void buildDrivePanels(Engine& engine, CarMovement& car) {
    fillPurchasePanel(engine, car);
    addPauseControl(engine, car);
    // Later panels draw over earlier ones: the pause panel may open over the continue offer.
    addContinuePanel(engine, car);
    addResultsPanel(engine, car);
    addPausePanel(engine, car);
    car.ADsPanel = &addCover(engine, "ADsPanel", 0.9f);
}

}  // namespace varno
