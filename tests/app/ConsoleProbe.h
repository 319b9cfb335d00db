/*
 * Gives tests state whose changes can be read back. Engine callbacks and the control operations
 * bump counters, the pause callback keeps the latest flag, and operations with arguments write
 * into ordinary fields. Operations with results mostly compute from those same fields, so a call
 * can be checked against a field set earlier.
 */
#pragma once
// A behaviour with one field of every kind the console reads and writes, operations with and
// without arguments and results, and counters of what the engine and the controls called.
#include <array>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {
class Button;
class Label;
}  // namespace varno

namespace varno::test {

enum class Gear { Park, Drive, Reverse };

class ConsoleProbe : public Behaviour {
    VARNO_CLASS(ConsoleProbe)
public:
    int count = -17;
    float ratio = 0.2f;
    bool flag = true;
    std::string title = "Tap to start";
    Vec3 offset{1.0f, 2.5f, -3.0f};
    Vec2 cell{64.0f, 32.0f};
    Sprite icon{"coin"};
    AudioClip sound{"horn"};
    Gear gear = Gear::Drive;
    GameObject* target = nullptr;
    Label* label = nullptr;
    std::vector<int> laps{4, 5, 6};
    // Value-initialised, so both slots are null until a scene fills them.
    std::array<GameObject*, 2> pair{};
    std::vector<Button*> buttons;
    // One value for all probes in the process, whichever engine they belong to.
    static int shared;

    int awakes = 0, enables = 0, disables = 0, starts = 0, updates = 0;
    int downs = 0, ups = 0, clicks = 0;
    bool paused = false;

    void awake() override { ++awakes; }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    void start() override { ++starts; }
    void update() override { ++updates; }
    void onApplicationPause(bool p) override { paused = p; }

    void Down() { ++downs; }
    void Up() { ++ups; }
    void Click() { ++clicks; }
    void Add(int n) { count += n; }
    void Place(float x, bool keep, std::string name) {
        offset.x = x;
        flag = keep;
        title = std::move(name);
    }
    // Works on the current count: after Add(3) on a fresh probe it returns (-17 + 3) * 2 = -28.
    int Twice() { return count * 2; }
    float Half() { return ratio / 2.0f; }
    std::string Title() { return title; }
    int Roll();
    void Note(std::string line);
    void GoToScene(int index);
    // Takes no argument, so a control can name it as its click operation; the target scene is
    // fixed here.
    void LeaveScene() { GoToScene(1); }
    void SignIn();
};

}  // namespace varno::test
