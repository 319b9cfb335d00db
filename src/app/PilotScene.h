#pragma once
// What the autopilot sees of the loaded scene, as a player would: the controls on screen, found
// by their names (the steering controls by what a press on them calls), the panels that are up,
// the labels it reads, and the objects on the road, found by their tags. Everything is looked up
// again after a scene load and whenever the scene gains objects (the pools fill at set-up); the
// pointers handed out stay valid until the next scene load.
#include <array>
#include <cstddef>
#include <vector>

namespace varno {

class Engine;
class GameObject;
class Button;

// The scene objects the autopilot looks at, by their names in the two scenes.
enum class Seen {
    // the drive
    SpeedEffect,
    TaptoStart,
    BuyBoost,
    BuyPOwer,
    BuyBoostAD,
    BuyDouble,
    ContinuePanel,
    ContinuePrice,
    CoinText,
    NoVideoNotice,
    BuyContinue,
    VideoContinue,
    NoContinue,
    ResultsPanel,
    ADsPanel,
    RestartGame,
    HomeButton,
    PausePanel,
    Resume,
    // the menu
    GarageSplash,
    LoadingScreen,
    PlayButton,
    LevelUpButton,
    ShopRoot,
    VideoForPetrol,
    ShopBack,
    PetrolSlider,
    Count
};

enum class RoadKind { Vehicle, Coin, Energy, Power };

struct RoadObject {
    GameObject* object;
    RoadKind kind;
};

class PilotScene {
public:
    explicit PilotScene(Engine& engine) : engine_(engine) {}

    // Looks everything up again when the scene changed since the last call.
    void refresh();

    GameObject* object(Seen s) const { return seen_[static_cast<std::size_t>(s)]; }
    GameObject* car() const { return car_; }  // the player's car, tagged "mycar"
    bool visible(Seen s) const;               // active in the hierarchy
    Button* control(Seen s) const;            // a visible, interactable control; null otherwise
    Button* steering(int side) const;         // 0 left, 1 right; null while hidden
    // The number a label shows; -1 when it shows none.
    int number(Seen s) const;
    float sliderValue(Seen s) const;  // 0 without the slider
    // Every pooled object of the road, on it or not (test activeInHierarchy).
    const std::vector<RoadObject>& road() const { return road_; }

private:
    void findAll();

    Engine& engine_;
    int loads_ = -1;
    std::size_t objectCount_ = 0;
    std::array<GameObject*, static_cast<std::size_t>(Seen::Count)> seen_{};
    std::array<Button*, 2> steering_{};
    GameObject* car_ = nullptr;
    std::vector<RoadObject> road_;
};

}  // namespace varno
