// The per-frame walk against a plain model of it, over a few hundred behaviours spread over the
// words of the life cycle's marks: seeded runs of switches between frames and from inside a step,
// removals that number the behaviours again, and behaviours made late. Each frame's updates must
// be the model's, in creation order.
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace varno::test {
namespace {

// One probe on its own object under one of a few parents, as the model sees it.
struct Modelled {
    Probe* probe;
    GameObject* object;
    std::size_t parent;
    bool enabled = true;
    bool started = false;
    bool alive = true;
};

class UpdateModel {
public:
    explicit UpdateModel(Engine& engine, unsigned seed) : engine_(engine), random_(seed) {
        for (int i = 0; i < kParents; ++i)
            parents_.push_back(&engine_.createObject("parent" + std::to_string(i)));
        for (int i = 0; i < kFirstProbes; ++i)
            add();
    }

    // Switches between frames: behaviours, their objects and parents, removals and new ones.
    void switchBetweenFrames() {
        for (int i = 0; i < kSwitchesBetweenFrames; ++i) {
            switch (draw(5)) {
                case 0: {
                    Modelled& m = *anyAlive();
                    m.enabled = !m.enabled;
                    m.probe->setEnabled(m.enabled);
                    break;
                }
                case 1: {
                    Modelled& m = *anyAlive();
                    m.object->setActive(!m.object->activeSelf());
                    break;
                }
                case 2: {
                    GameObject& parent = *parents_[draw(parents_.size())];
                    parent.setActive(!parent.activeSelf());
                    break;
                }
                case 3: {
                    Modelled& m = *anyAlive();
                    m.alive = false;
                    engine_.destroy(*m.object);
                    break;
                }
                default:
                    add();
            }
        }
    }

    // One behaviour switches others, behind and ahead of it, from inside its next update.
    void switchFromAStep() {
        if (driver_ && driver_->alive) driver_->probe->hook = nullptr;
        driver_ = anyAlive();
        targets_.clear();
        std::vector<Probe*> targets;
        for (int i = 0; i < kSwitchesFromAStep; ++i) {
            targets_.push_back(anyAlive());
            targets.push_back(targets_.back()->probe);
        }
        driver_->probe->hook = [targets](Probe&, std::string_view event) {
            if (event != "update") return;
            for (Probe* t : targets)
                t->setEnabled(!t->enabled());
        };
    }

    // The updates the frame should make: every behaviour active and enabled when the frame
    // begins is set up first; then the walk meets each in creation order as the flags then stand.
    std::vector<std::string> expectedUpdates() {
        for (Modelled& m : probes_)
            if (m.alive && stepped(m)) m.started = true;
        std::vector<std::string> updates;
        for (Modelled& m : probes_) {
            if (!m.alive || !m.started || !stepped(m)) continue;
            updates.push_back(m.probe->label);
            if (&m == driver_)
                for (Modelled* t : targets_)
                    t->enabled = !t->enabled;
        }
        return updates;
    }

private:
    static constexpr int kParents = 5;
    static constexpr int kFirstProbes = 220;
    static constexpr int kSwitchesBetweenFrames = 12;
    static constexpr int kSwitchesFromAStep = 6;

    std::size_t draw(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    void add() {
        const std::size_t parent = draw(parents_.size());
        GameObject& o = engine_.createObject("probe" + std::to_string(made_), parents_[parent]);
        Probe& p = o.addComponent<Probe>("p" + std::to_string(made_));
        ++made_;
        probes_.push_back({&p, &o, parent});
    }
    Modelled* anyAlive() {
        for (;;) {
            Modelled& m = probes_[draw(probes_.size())];
            if (m.alive) return &m;
        }
    }
    bool stepped(const Modelled& m) const {
        return m.enabled && m.object->activeSelf() && parents_[m.parent]->activeSelf();
    }

    Engine& engine_;
    std::mt19937 random_;
    std::vector<GameObject*> parents_;
    std::deque<Modelled> probes_;  // in creation order; a deque keeps the driver's place
    Modelled* driver_ = nullptr;
    std::vector<Modelled*> targets_;
    int made_ = 0;
};

class EngineUpdateOrder : public EngineTest {};

TEST_F(EngineUpdateOrder, EachFrameUpdatesTheModelsBehavioursInCreationOrder) {
    constexpr int kFrames = 60;
    for (unsigned seed : {1u, 2u, 3u}) {
        Engine fresh;
        UpdateModel model(fresh, seed);
        for (int frame = 0; frame < kFrames; ++frame) {
            model.switchBetweenFrames();
            model.switchFromAStep();
            std::vector<std::string> expected = model.expectedUpdates();
            clearLog();
            fresh.frame(1.0f / 60.0f);
            ASSERT_EQ(probeLabels("update"), expected) << "seed " << seed << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace varno::test
