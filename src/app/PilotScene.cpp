/*
 * Caches the scene objects the autopilot asks about, so that its queries do not search the scene
 * each time. One pass over the engine's objects fills the named objects, the car, the steering
 * buttons and the list of road objects. refresh() decides whether that pass is due and has to run
 * before the queries, which only read the stored pointers. Whatever can change on an object that
 * stays in place, such as its activity, label text or slider value, is read anew on each query.
 */
#include "app/PilotScene.h"

#include <charconv>
#include <string_view>

#include "platform/Engine.h"

namespace varno {
namespace {

// By Seen, in its order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Seen::Count)> kNames = {
    "SpeedEffect",   "TaptoStart",     "BuyBoost",      "BuyPOwer",     "BuyBoostAD",
    "BuyDouble",     "ContinuePanel",  "ContinuePrice", "CoinText",     "NoVideoNotice",
    "buy_continue",  "video_continue", "no_continue",   "ResultsPanel", "ADsPanel",
    "RestartGame",   "HomeButton",     "PausePanel",    "Resume",       "GarageSplash",
    "LoadingScreen", "PlayButton",     "levelUpButton", "ShopRoot",     "videoAdForPetrol",
    "BackButton",    "PetrolSlider",
};

struct TagKind {
    std::string_view tag;
    RoadKind kind;
};

// The tags differ from one another, so an object enters the road list at most once. Four tags
// share the kind Power.
constexpr std::array<TagKind, 8> kRoadTags = {{
    {"trafficcar", RoadKind::Vehicle},
    {"policecar", RoadKind::Vehicle},
    {"coin", RoadKind::Coin},
    {"Energy", RoadKind::Energy},
    {"MonsterPower", RoadKind::Power},
    {"TankPower", RoadKind::Power},
    {"BikePower", RoadKind::Power},
    {"JetPower", RoadKind::Power},
}};

constexpr std::string_view kCarTag = "mycar";

// The steering controls are told apart by the operation a press on them calls.
constexpr std::array<std::string_view, 2> kSteeringPress = {"LeftPress", "RightPress"};

// Returns 0 for left, 1 for right and -1 for a button that is no steering control; the number
// doubles as the index into steering_.
int steeringSide(const Button& button) {
    for (const Binding& b : button.onDown)
        for (std::size_t side = 0; side < kSteeringPress.size(); ++side)
            if (b.operation == kSteeringPress[side]) return static_cast<int>(side);
    return -1;
}

bool usable(const Button* b) {
    return b && b->interactable && b->gameObject().activeInHierarchy();
}

}  // namespace

void PilotScene::refresh() {
    // Both the load count and the object count must be unchanged to keep the cache; a new scene
    // may hold just as many objects as the old one.
    if (engine_.sceneLoads() == loads_ && engine_.objects().size() == objectCount_) return;
    loads_ = engine_.sceneLoads();
    objectCount_ = engine_.objects().size();
    findAll();
}

void PilotScene::findAll() {
    // Everything is cleared first because the pass below only fills empty slots: the first match
    // in the engine's order wins, and a pointer left over would never be replaced.
    seen_.fill(nullptr);
    steering_.fill(nullptr);
    car_ = nullptr;
    road_.clear();
    for (GameObject* o : engine_.objects()) {
        if (o->destroyed()) continue;
        if (!car_ && o->tag == kCarTag) car_ = o;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (!seen_[i] && o->name == kNames[i]) seen_[i] = o;
        for (const TagKind& t : kRoadTags)
            if (o->tag == t.tag) road_.push_back({o, t.kind});
        if (const Button* b = o->getComponent<Button>()) {
            const int side = steeringSide(*b);
            if (side >= 0 && !steering_[static_cast<std::size_t>(side)])
                steering_[static_cast<std::size_t>(side)] = o->getComponent<Button>();
        }
    }
}

bool PilotScene::visible(Seen s) const {
    const GameObject* o = object(s);
    return o && o->activeInHierarchy();
}

Button* PilotScene::control(Seen s) const {
    GameObject* o = object(s);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    return usable(b) ? b : nullptr;
}

Button* PilotScene::steering(int side) const {
    if (side < 0 || side > 1) return nullptr;
    Button* b = steering_[static_cast<std::size_t>(side)];
    return usable(b) ? b : nullptr;
}

int PilotScene::number(Seen s) const {
    const GameObject* o = object(s);
    const Label* label = o ? o->getComponent<Label>() : nullptr;
    if (!label) return -1;
    // Only the start of the text has to be a number: "250 m" gives 250, while "x2", an empty text
    // or a number too large for an int gives -1.
    int value = -1;
    const char* begin = label->text.data();
    const auto [end, error] = std::from_chars(begin, begin + label->text.size(), value);
    return error == std::errc() && end != begin ? value : -1;
}

float PilotScene::sliderValue(Seen s) const {
    const GameObject* o = object(s);
    const Slider* slider = o ? o->getComponent<Slider>() : nullptr;
    return slider ? slider->value() : 0.0f;
}

}  // namespace varno
