#pragma once
// A behaviour for engine tests: it writes every call the engine makes on it to one shared log
// ("A.awake", "A.update", ...) and runs a test's hook after each, so a test can act from inside
// the life cycle. Its references show how copies remap them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace varno::test {

// The calls of every probe, oldest first.
std::vector<std::string>& probeLog();
// Only the entries of one event ("update"), as the labels that got it.
std::vector<std::string> probeLabels(std::string_view event);

class Probe : public Behaviour {
    VARNO_CLASS(Probe)
public:
    Probe() = default;
    explicit Probe(std::string name) : label(std::move(name)) {}

    std::string label = "probe";
    GameObject* other = nullptr;
    Probe* peer = nullptr;
    std::vector<GameObject*> others;
    int ticks = 0;   // counted by the allocation-free sequences and delayed calls
    int frames = 0;  // updates seen
    BoxCollider* lastContact = nullptr;
    float lastDeltaTime = -1.0f;  // deltaTime seen by the last call

    // Runs after the call named by event has been logged.
    std::function<void(Probe&, std::string_view event)> hook;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++frames;
        note("update");
    }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(BoxCollider& other) override;
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

    // Operations, for delayed calls and controls.
    void Ping() { note("Ping"); }
    void Tick() { ++ticks; }
    void CancelAll() {
        note("CancelAll");
        cancelInvoke();
    }

    // Timed sequences.
    Sequence gameWait(float seconds);
    Sequence realWait(float seconds);
    Sequence everyFrame();
    Sequence stopsItself();
    Sequence tickAfter(float seconds);  // allocates nothing once frames are pooled
    Sequence removesItsObject();

    void note(std::string_view event);
};

}  // namespace varno::test
