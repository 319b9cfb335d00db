#include "platform/LifeCycle.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace varno {
namespace {
constexpr int kMaxPhysicsStepsPerFrame = 1000;
}  // namespace

LifeCycle::LifeCycle(Physics& physics, Scheduler& scheduler)
    : physics_(physics), scheduler_(scheduler) {}

// --- objects and behaviours coming and going --------------------------------------------

Behaviour* LifeCycle::attached(GameObject& object, Component& component) {
    if (object.isTemplate_) return nullptr;
    if (auto* bc = dynamic_cast<BoxCollider*>(&component)) physics_.add(bc);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return nullptr;
    behaviours_.push_back(b);
    b->made_ = ++made_;
    stepped_.reserve(behaviours_.capacity());
    sync(*b);
    return !held_ && object.activeInHierarchy_ ? b : nullptr;
}

void LifeCycle::wakeBehaviour(Behaviour& b) {
    if (b.destroyed_) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    if (b.enabled_ && !b.enableCalled_ && b.gameObject().activeInHierarchy_) {
        b.enableCalled_ = true;
        b.onEnable();
    }
}

void LifeCycle::sleepBehaviour(Behaviour& b) {
    if (b.enableCalled_) {
        b.enableCalled_ = false;
        b.onDisable();
    }
}

void LifeCycle::wake(GameObject& root) {
    if (root.isTemplate_ || root.destroyed_) return;
    const bool active = root.activeInHierarchy_;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(root.components_[i].get());
        if (!b) continue;
        sync(*b);
        if (active)
            wakeBehaviour(*b);
        else {
            sleepBehaviour(*b);
            scheduler_.stopAll(*b);
        }
        if (root.activeInHierarchy_ != active) return;  // a callback switched it again
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i)
        wake(*root.children_[i]);
}

bool LifeCycle::activationChanged(GameObject& root) {
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    root.refreshHierarchy(parentActive);
    syncTree(root);
    physics_.activationChanged(root);
    physics_.endInactiveContacts();
    return !held_;
}

void LifeCycle::sync(Behaviour& b) {
    if (b.made_ == 0 || b.stepped_ == b.isActiveAndEnabled()) return;
    const auto at =
        std::lower_bound(stepped_.begin(), stepped_.end(), b.made_,
                         [](const Behaviour* x, std::uint64_t m) { return x->made_ < m; });
    b.stepped_ = !b.stepped_;
    if (b.stepped_)
        stepped_.insert(at, &b);
    else
        stepped_.erase(at);
    if (!b.started_ && b.stepped_)
        ++unstarted_;
    else if (!b.started_)
        --unstarted_;
    ++steppedChanges_;
}

void LifeCycle::syncTree(GameObject& root) {
    for (const auto& c : root.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) sync(*b);
    for (GameObject* child : root.children_)
        syncTree(*child);
}

void LifeCycle::enableChanged(Behaviour& b) {
    if (b.enabled_ && b.gameObject().activeInHierarchy_)
        wakeBehaviour(b);
    else if (!b.enabled_)
        sleepBehaviour(b);
}

void LifeCycle::applicationPaused(bool paused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->isActiveAndEnabled()) behaviours_[i]->onApplicationPause(paused);
}

void LifeCycle::dropCollider(Component& c) {
    if (auto* bc = dynamic_cast<BoxCollider*>(&c)) physics_.remove(bc);
}

void LifeCycle::remove(GameObject& root) {
    for (GameObject* c : root.children_)
        remove(*c);
    for (auto& c : root.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_) {
            sleepBehaviour(*b);
            scheduler_.stopAll(*b);
            if (b->awoken_) b->onDestroy();
            b->destroyed_ = true;
            sync(*b);
        }
        dropCollider(*c);
    }
    root.destroyed_ = true;
}

void LifeCycle::unload(const std::vector<GameObject*>& doomed) {
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enableCalled_) {
                b->enableCalled_ = false;
                b->onDisable();
            }
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_) {
                if (b->awoken_) b->onDestroy();
                b->destroyed_ = true;
                sync(*b);
            }
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            dropCollider(*c);
}

void LifeCycle::dropDestroyed() {
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
}

// --- the frame's steps ------------------------------------------------------------------

template <class Step>
void LifeCycle::stepEach(std::uint64_t madeBefore, Step&& step) {
    std::size_t i = 0;
    while (i < stepped_.size() && stepped_[i]->made_ < madeBefore) {
        Behaviour* b = stepped_[i];
        const std::uint64_t changes = steppedChanges_;
        step(*b);
        if (changes == steppedChanges_) {
            ++i;
            continue;
        }
        // The list changed under the step: go on after the one just stepped.
        i = static_cast<std::size_t>(
            std::upper_bound(stepped_.begin(), stepped_.end(), b->made_,
                             [](std::uint64_t m, const Behaviour* x) { return m < x->made_; }) -
            stepped_.begin());
    }
}

void LifeCycle::runStarts() {
    if (unstarted_ == 0) return;
    // Behaviours made by a set-up start in the next frame, like those made later in the frame.
    stepEach(made_ + 1, [this](Behaviour& b) {
        if (!b.started_ && b.isActiveAndEnabled()) {
            b.started_ = true;
            --unstarted_;
            b.start();
        }
    });
}

void LifeCycle::runPhysics(Time& time, float scaledDt) {
    fixedAccumulator_ += scaledDt;
    const float step = time.fixedDeltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= step - 1e-6f && steps < kMaxPhysicsStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time.deltaTime = step;
        stepEach(made_ + 1, [](Behaviour& b) {
            if (b.started_ && b.isActiveAndEnabled()) b.fixedUpdate();
        });
        physics_.detectContacts();
    }
    if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = 0.0f;
}

void LifeCycle::runUpdates() {
    stepEach(made_ + 1, [](Behaviour& b) {
        if (b.started_ && b.isActiveAndEnabled()) b.update();
    });
}

}  // namespace varno
