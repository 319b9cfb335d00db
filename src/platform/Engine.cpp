#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/ReferenceAudit.h"

namespace varno {
namespace {
Engine* g_current = nullptr;
constexpr int kAsyncLoadFrames = 5;
constexpr int kMaxPhysicsStepsPerFrame = 1000;
// Frame times and delays are single precision: three frames of 0.1 s add up to a little less than
// a delay of 0.3 s, and must still end it.
constexpr double kTimeSlack = 1e-5;

bool reached(double now, double until) { return now + kTimeSlack >= until; }
}  // namespace

Engine* Engine::current() { return g_current; }

Engine::Engine(EngineServices s)
    : random_(s.seed),
      store_(s.store ? std::move(s.store) : makeMemoryStore()),
      ads_(s.ads ? std::move(s.ads) : std::make_unique<LocalAds>()),
      services_(s.services ? std::move(s.services) : std::make_unique<LocalGameServices>()),
      bridge_(s.bridge ? std::move(s.bridge) : std::make_unique<NoJavaBridge>()) {
    g_current = this;
    resetAllStatics();
    delayed_.reserve(64);
    sequences_.reserve(64);
    toDestroy_.reserve(64);
}

Engine::~Engine() {
    g_current = this;
    loading_ = true;  // nothing asked for from here on happens
    unloadScene(true);
    sequences_.clear();
    behaviours_.clear();
    order_.clear();
    owned_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine::CallScope::CallScope(Engine& engine) : engine_(engine) { ++engine_.callScopes_; }

Engine::CallScope::~CallScope() {
    if (--engine_.callScopes_ == 0) engine_.applyRequests();
}

const std::string& Engine::setting(std::string_view name) const {
    static const std::string empty;
    auto it = settings_.find(name);
    return it == settings_.end() ? empty : it->second;
}

// --- scenes -----------------------------------------------------------------------------

void Engine::registerScene(int buildIndex, SceneBuilder builder) {
    scenes_[buildIndex] = std::move(builder);
}

void Engine::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        log::warn("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    if (inFrame_ || loading_) pendingLoad_ = buildIndex;
    else if (callScopes_ > 0) requestedLoad_ = buildIndex;
    else performLoad(buildIndex);
}

// Callbacks of the unload and of the new scene may ask for removals and loads: the removals
// happen when the load is over, the loads at the end of the next frame.
void Engine::performLoad(int buildIndex) {
    const bool wasLoading = loading_;
    loading_ = true;
    unloadScene(false);
    buildScene(buildIndex);
    loading_ = wasLoading;
    applyRemovals();
}

const SceneLoad& Engine::loadSceneAsync(int buildIndex) {
    asyncLoad_ = SceneLoad{};
    asyncLoad_.index = buildIndex;
    if (!hasScene(buildIndex)) {
        log::warn("no scene with build index " + std::to_string(buildIndex));
        asyncLoad_.isDone = true;
        return asyncLoad_;
    }
    asyncActive_ = true;
    return asyncLoad_;
}

void Engine::unloadScene(bool survivorsToo) {
    Engine* previous = g_current;
    g_current = this;
    std::vector<GameObject*> doomed;
    for (auto& o : owned_)
        if (survivorsToo || !o->survivesLoad_) doomed.push_back(o.get());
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
            }
    for (GameObject* o : doomed) {
        o->destroyed_ = true;
        if (o->parent_ && o->parent_->survivesLoad_) std::erase(o->parent_->children_, o);
        for (auto& c : o->components_)
            if (auto* bc = dynamic_cast<BoxCollider*>(c.get())) physics_.remove(bc);
    }
    audit::checkUnload(owned_, doomed);
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.target->destroyed_; });
    std::erase_if(sequences_, [](const RunningSequence& r) { return r.owner->destroyed_; });
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(order_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(toDestroy_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(owned_, [](const auto& o) { return o->destroyed_; });
    g_current = previous;
}

void Engine::buildScene(int buildIndex) {
    Engine* previous = g_current;
    g_current = this;
    sceneIndex_ = buildIndex;
    ++sceneLoads_;
    building_ = true;
    scenes_.at(buildIndex)(*this);
    building_ = false;
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (!order_[i]->parent_) wake(*order_[i]);
    store_->checkpoint();
    g_current = previous;
}

// --- objects ----------------------------------------------------------------------------

GameObject& Engine::newObject(std::string name, GameObject* parent, bool isTemplate) {
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *owned_.back();
    o.isTemplate_ = isTemplate || (parent && parent->isTemplate_);
    o.survivesLoad_ = parent && parent->survivesLoad_;
    if (!o.isTemplate_) order_.push_back(&o);
    o.activeInHierarchy_ = !o.isTemplate_ && (!parent || parent->activeInHierarchy_);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return newObject(std::move(name), parent, false);
}

GameObject& Engine::createTemplate(std::string name, GameObject* parent) {
    return newObject(std::move(name), parent, true);
}

GameObject& Engine::copyTree(const GameObject& original, GameObject* parent,
                             std::map<const GameObject*, GameObject*>& objects,
                             std::map<const Component*, Component*>& components) {
    const std::size_t childCount = original.children_.size();  // the copy may become one of them
    GameObject& copy = newObject(original.name, parent, false);
    copy.tag = original.tag;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = copy.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy.children_.reserve(original.children_.capacity());
    objects[&original] = &copy;
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> cc = c->clone();
        components[c.get()] = cc.get();
        copy.attach(std::move(cc));
    }
    for (std::size_t i = 0; i < childCount; ++i)
        copyTree(*original.children_[i], &copy, objects, components);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    std::map<const GameObject*, GameObject*> objects;
    std::map<const Component*, Component*> components;
    CallScope scope(*this);
    const bool wasBuilding = building_;
    building_ = true;  // no life cycle until the whole tree and its references are in place
    GameObject& copy = copyTree(original, parent, objects, components);
    building_ = wasBuilding;

    Remapper map;
    map.object = [&objects](GameObject* o) {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    };
    map.component = [&components](Component* c) {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    };
    for (auto& [from, to] : components) to->classInfo().remapReferences(*to, map);
    audit::checkCopy(original, copy);
    if (!building_) wake(copy);
    return copy;
}

void Engine::destroy(GameObject& object) {
    if (object.destroyed_) return;
    toDestroy_.push_back(&object);
    if (!deferring()) applyRemovals();
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->survivesLoad_ = true;
        for (GameObject* c : o->children_) stack.push_back(c);
    }
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (GameObject* o : order_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) return o;
    return nullptr;
}

GameObject* Engine::find(std::string_view name) const {
    for (GameObject* o : order_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o;
    return nullptr;
}

// --- life cycle -------------------------------------------------------------------------

void Engine::attached(GameObject& object, Component& component) {
    if (object.isTemplate_) return;
    if (auto* bc = dynamic_cast<BoxCollider*>(&component)) physics_.add(bc);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    behaviours_.push_back(b);
    if (!building_ && object.activeInHierarchy_) {
        CallScope scope(*this);
        wakeBehaviour(*b);
    }
}

void Engine::wakeBehaviour(Behaviour& b) {
    if (b.destroyed_) return;
    Engine* previous = g_current;
    g_current = this;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    if (b.enabled_ && !b.enableCalled_ && b.gameObject().activeInHierarchy_) {
        b.enableCalled_ = true;
        b.onEnable();
    }
    g_current = previous;
}

void Engine::sleepBehaviour(Behaviour& b) {
    if (b.enableCalled_) {
        b.enableCalled_ = false;
        b.onDisable();
    }
}

// Brings every behaviour under root in line with its object's state, parents first.
void Engine::wake(GameObject& root) {
    if (root.isTemplate_ || root.destroyed_) return;
    const bool active = root.activeInHierarchy_;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(root.components_[i].get());
        if (!b) continue;
        if (active) wakeBehaviour(*b);
        else {
            sleepBehaviour(*b);
            stopSequences(*b);
        }
        if (root.activeInHierarchy_ != active) return;  // a callback switched it again
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) wake(*root.children_[i]);
}

void Engine::activationChanged(GameObject& root) {
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    root.refreshHierarchy(parentActive);
    physics_.endInactiveContacts();
    if (building_) return;
    CallScope scope(*this);
    wake(root);
}

void Engine::enableChanged(Behaviour& b) {
    if (building_ || b.gameObject().isTemplate_) return;
    CallScope scope(*this);
    if (b.enabled_ && b.gameObject().activeInHierarchy_) wakeBehaviour(b);
    else if (!b.enabled_) sleepBehaviour(b);
}

void Engine::setApplicationPaused(bool paused) {
    Engine* previous = g_current;
    g_current = this;
    {
        CallScope scope(*this);
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (behaviours_[i]->isActiveAndEnabled()) behaviours_[i]->onApplicationPause(paused);
    }
    g_current = previous ? previous : this;
}

// --- delayed calls and sequences --------------------------------------------------------

void Engine::invoke(Behaviour& b, std::string_view operation, float delay) {
    const OpInfo* op = b.classInfo().findOp(operation);
    if (!op) {
        log::warn("delayed call of unknown operation " + b.classInfo().name + "." +
                  std::string(operation));
        return;
    }
    delayed_.push_back({&b, op, time_.time + std::max(0.0f, delay), frameSerial_});
}

void Engine::cancelInvoke(Behaviour& b, std::string_view operation) {
    std::erase_if(delayed_, [&](const DelayedCall& d) {
        return d.target == &b && (operation.empty() || d.op->name == operation);
    });
}

bool Engine::isInvoking(const Behaviour& b, std::string_view operation) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return d.target == &b && (operation.empty() || d.op->name == operation);
    });
}

void Engine::startSequence(Behaviour& b, std::string_view name, Sequence sequence) {
    if (sequence.done() || b.destroyed_) return;
    if (!b.gameObject().activeInHierarchy_) return;  // an inactive object runs no sequence
    auto known = sequenceNames_.find(name);
    if (known == sequenceNames_.end()) known = sequenceNames_.emplace(name).first;
    Sequence::Handle h = sequence.handle();  // a plain value: one toolchain's resume() is not const
    sequences_.push_back({&b, *known, std::move(sequence), false});
    Engine* previous = g_current;
    g_current = this;
    {
        CallScope scope(*this);  // it may remove its own object: not while it runs
        h.resume();  // at once up to its first wait; it may stop itself or start others
    }
    g_current = previous ? previous : this;
}

void Engine::stopSequence(Behaviour& b, std::string_view name) {
    for (auto& rs : sequences_)
        if (rs.owner == &b && rs.name == name) rs.stopped = true;
}

void Engine::stopSequences(Behaviour& b) {
    for (auto& rs : sequences_)
        if (rs.owner == &b) rs.stopped = true;
}

int Engine::runningSequences() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& r) {
        return !r.stopped && !r.sequence.done();
    }));
}

// --- the frame --------------------------------------------------------------------------

void Engine::frame(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    Engine* previous = g_current;
    g_current = this;
    inFrame_ = true;
    ++frameSerial_;

    const float scale = std::isfinite(time_.timeScale) ? std::max(0.0f, time_.timeScale) : 0.0f;
    const float scaled = dt * scale;
    time_.unscaledDeltaTime = dt;
    time_.realtime += dt;
    time_.time += scaled;
    clock_.advance(dt);
    time_.deltaTime = scaled;
    ads_->update(dt);

    runStarts();
    runPhysics(scaled);
    time_.deltaTime = scaled;
    runUpdates();
    runDelayedCalls();
    runSequences();
    finishFrame();

    ++time_.frameCount;
    inFrame_ = false;
    g_current = previous ? previous : this;
}

void Engine::runStarts() {
    // Behaviours made by a set-up start in the next frame, like those made later in the frame.
    const std::size_t madeBefore = behaviours_.size();
    for (std::size_t i = 0; i < madeBefore && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->start();
        }
    }
}

void Engine::runPhysics(float scaledDt) {
    fixedAccumulator_ += scaledDt;
    const float step = time_.fixedDeltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= step - 1e-6f && steps < kMaxPhysicsStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.deltaTime = step;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b->started_ && b->isActiveAndEnabled()) b->fixedUpdate();
        }
        physics_.detectContacts();
    }
    if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = 0.0f;
}

void Engine::runUpdates() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isActiveAndEnabled()) b->update();
    }
}

// The due call with the earliest due time first, looked for again after each: a call may add or
// cancel others.
void Engine::runDelayedCalls() {
    for (;;) {
        std::size_t next = delayed_.size();
        for (std::size_t i = 0; i < delayed_.size(); ++i) {
            const DelayedCall& d = delayed_[i];
            if (d.frame >= frameSerial_ || !reached(time_.time, d.due)) continue;
            if (next == delayed_.size() || d.due < delayed_[next].due) next = i;
        }
        if (next == delayed_.size()) return;
        const DelayedCall d = delayed_[next];
        delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(next));
        if (d.target->destroyed_) continue;
        Value result;
        std::string error;
        d.op->call(*d.target, {}, result, error);
    }
}

void Engine::runSequences() {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].stopped) continue;
        Sequence::Handle h = sequences_[i].sequence.handle();
        if (!h || h.done()) continue;
        auto& p = h.promise();
        if (p.frame >= frameSerial_) continue;
        const bool due = p.wait == Sequence::Wait::Frame ||
                         (p.wait == Sequence::Wait::GameTime && reached(time_.time, p.until)) ||
                         (p.wait == Sequence::Wait::RealTime && reached(time_.realtime, p.until));
        if (due) h.resume();  // may start or stop sequences; h stays owned by its slot
    }
    std::erase_if(sequences_, [](const RunningSequence& r) { return r.stopped || r.sequence.done(); });
}

void Engine::removeObject(GameObject& object) {
    for (GameObject* c : object.children_) removeObject(*c);
    for (auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_) {
            sleepBehaviour(*b);
            stopSequences(*b);
            if (b->awoken_) b->onDestroy();
            b->destroyed_ = true;
        }
        if (auto* bc = dynamic_cast<BoxCollider*>(c.get())) physics_.remove(bc);
    }
    object.destroyed_ = true;
}

void Engine::applyRemovals() {
    if (toDestroy_.empty()) return;
    auto doomed = std::move(toDestroy_);
    toDestroy_.clear();
    for (GameObject* o : doomed) {
        if (o->destroyed_) continue;
        removeObject(*o);
        if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.target->destroyed_; });
    std::erase_if(sequences_, [](const RunningSequence& r) { return r.owner->destroyed_; });
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(order_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(owned_, [](const auto& o) { return o->destroyed_; });
    toDestroy_.reserve(64);
}

void Engine::applyRequests() {
    if (inFrame_ || loading_) return;  // the end of the frame or of the load sees to them
    applyRemovals();
    if (requestedLoad_ < 0) return;
    const int index = requestedLoad_;
    requestedLoad_ = -1;
    performLoad(index);
}

void Engine::finishFrame() {
    applyRemovals();
    if (asyncActive_) {
        asyncLoad_.progress = std::min(1.0f, asyncLoad_.progress + 1.0f / kAsyncLoadFrames);
        if (asyncLoad_.progress >= 1.0f) {
            asyncActive_ = false;
            pendingLoad_ = asyncLoad_.index;
        }
    }
    if (pendingLoad_ >= 0) {
        const int index = pendingLoad_;
        pendingLoad_ = -1;
        performLoad(index);
        if (asyncLoad_.index == index) asyncLoad_.isDone = true;
    }
}

}  // namespace varno
