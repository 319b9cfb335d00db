#pragma once
// A plain engine for engine tests, with helpers that build objects carrying probes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Probe.h"

namespace varno::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        log::setQuiet(true);
        probeLog().clear();
    }
    ~EngineTest() override { log::setQuiet(false); }

    GameObject& object(std::string name, GameObject* parent = nullptr) {
        return engine.createObject(std::move(name), parent);
    }
    // An object named label carrying a probe labelled the same.
    Probe& probed(const std::string& label, GameObject* parent = nullptr) {
        return withProbe(object(label, parent), label);
    }
    static Probe& withProbe(GameObject& o, const std::string& label) {
        return o.addComponent<Probe>(label);
    }
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            engine.frame(dt);
    }
    // The log from here on.
    static void clearLog() { probeLog().clear(); }
    // The log without one event (the physics steps, when a test is about the other calls).
    static std::vector<std::string> logWithout(std::string_view event) {
        std::vector<std::string> kept;
        for (const std::string& entry : probeLog())
            if (!entry.ends_with("." + std::string(event))) kept.push_back(entry);
        return kept;
    }

    Engine engine;
};

}  // namespace varno::test
