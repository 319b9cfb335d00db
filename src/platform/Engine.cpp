/*
 * Drives the game by handing each call to the object tree, life cycle, scheduler or scene loader,
 * and decides when its effects may happen. Removals and scene loads asked for while game code runs
 * are held back: inside a frame they wait for finishFrame, otherwise for the outermost CallScope
 * to end. Entry points that run game code outside the frame open such a scope first. Store writes
 * follow the same two moments, with a last commit in the destructor.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

namespace varno {

// A null service is replaced by a local one here, so the accessors can dereference their pointers
// unchecked. The rooms are built in member order, since each takes references to earlier ones.
Engine::Engine(EngineServices s)
    : random_(s.seed),
      store_(s.store ? std::move(s.store) : makeMemoryStore()),
      ads_(s.ads ? std::move(s.ads) : std::make_unique<LocalAds>()),
      services_(s.services ? std::move(s.services) : std::make_unique<LocalGameServices>()),
      bridge_(s.bridge ? std::move(s.bridge) : std::make_unique<NoJavaBridge>()),
      scheduler_(*this),
      life_(physics_, scheduler_),
      tree_(*this, life_, scheduler_),
      loader_(*this, tree_, life_) {
    resetAllStatics();
    Sequence::reserveFrames();
    store_->holdWrites();
}

// The scene is torn down while the scheduler and the tree still work, and the commit comes after
// it so that writes made during teardown are kept.
Engine::~Engine() {
    loader_.tearDown();
    store_->commit();
    scheduler_.clear();
    life_.clear();
    tree_.clear();
}

Engine::CallScope::CallScope(Engine& engine) : engine_(engine) {
    ++engine_.callScopes_;
}

// Game code run between frames (a click, a console line) commits its writes as a frame does.
Engine::CallScope::~CallScope() {
    // Scopes nest: with two alive, the inner one only brings the count from 2 to 1 and applies
    // nothing.
    if (--engine_.callScopes_ == 0) {
        engine_.applyRequests();
        if (!engine_.inFrame_) engine_.store_->commit();
    }
}

const std::string& Engine::setting(std::string_view name) const {
    // Static because the function returns a reference, which must outlive the call when the name
    // has no entry.
    static const std::string empty;
    auto it = settings_.find(name);
    return it == settings_.end() ? empty : it->second;
}

// --- scenes -----------------------------------------------------------------------------

void Engine::registerScene(int buildIndex, SceneBuilder builder) {
    loader_.add(buildIndex, std::move(builder));
}

void Engine::loadScene(int buildIndex) {
    using When = SceneLoader::When;
    // The frame is tested first, so a scope opened inside a frame does not bring the load forward
    // to the scope's end.
    loader_.load(buildIndex, inFrame_          ? When::EndOfFrame
                             : callScopes_ > 0 ? When::EndOfCalls
                                               : When::Now);
}

const SceneLoad& Engine::loadSceneAsync(int buildIndex) {
    return loader_.loadAsync(buildIndex);
}

// --- objects ----------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return tree_.create(std::move(name), parent, false);
}

GameObject& Engine::createTemplate(std::string name, GameObject* parent) {
    return tree_.create(std::move(name), parent, true);
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    CallScope scope(*this);
    return tree_.copy(original, parent);
}

void Engine::destroy(GameObject& object) {
    if (object.destroyed()) return;
    tree_.requestRemoval(object);
    // Removals in progress count as deferring too, so a destroy called from code they run is only
    // queued and does not re-enter the walk.
    if (!deferring()) tree_.applyRemovals();
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    tree_.markSurvivor(object);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    return tree_.findWithTag(tag);
}

GameObject* Engine::find(std::string_view name) const {
    return tree_.find(name);
}

// --- life cycle -------------------------------------------------------------------------

void Engine::attached(GameObject& object, Component& component) {
    Behaviour* b = life_.attached(object, component);
    if (!b) return;
    CallScope scope(*this);
    life_.wakeBehaviour(*b);
}

void Engine::activationChanged(GameObject& root) {
    if (!life_.activationChanged(root)) return;
    CallScope scope(*this);
    life_.wake(root);
}

void Engine::enableChanged(Behaviour& b) {
    if (b.gameObject().isTemplate()) return;
    // Done even while calls are held; only the enable and disable handling below is skipped then.
    life_.sync(b);
    if (life_.held()) return;
    CallScope scope(*this);
    life_.enableChanged(b);
}

void Engine::setApplicationPaused(bool paused) {
    CallScope scope(*this);
    life_.applicationPaused(paused);
}

// --- delayed calls and sequences --------------------------------------------------------

void Engine::invoke(Behaviour& b, std::string_view operation, float delay) {
    scheduler_.invoke(b, operation, delay);
}

void Engine::cancelInvoke(Behaviour& b, std::string_view operation) {
    scheduler_.cancelInvoke(b, operation);
}

bool Engine::isInvoking(const Behaviour& b, std::string_view operation) const {
    return scheduler_.isInvoking(b, operation);
}

void Engine::startSequence(Behaviour& b, std::string_view name, Sequence sequence) {
    Sequence::Handle h = scheduler_.start(b, name, std::move(sequence));
    // An empty handle means there is nothing to run.
    if (!h) return;
    CallScope scope(*this);  // it may remove its own object: not while it runs
    h.resume();              // at once up to its first wait; it may stop itself or start others
}

void Engine::stopSequence(Behaviour& b, std::string_view name) {
    scheduler_.stop(b, name);
}

void Engine::stopSequences(Behaviour& b) {
    scheduler_.stopAll(b);
}

int Engine::runningSequences() const {
    return scheduler_.running();
}

// --- the frame --------------------------------------------------------------------------

void Engine::frame(float dt) {
    // A NaN, infinite or negative step becomes 0: the frame still runs all its stages, but no time
    // passes.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    inFrame_ = true;
    ++frameSerial_;

    // With dt 0.02 and a timeScale of 0.5, game time moves 0.01 while realtime, the clock and the
    // ads move 0.02; at scale 0 those three still advance.
    const float scale = std::isfinite(time_.timeScale) ? std::max(0.0f, time_.timeScale) : 0.0f;
    const float scaled = dt * scale;
    time_.unscaledDeltaTime = dt;
    time_.realtime += dt;
    time_.time += scaled;
    clock_.advance(dt);
    time_.deltaTime = scaled;
    ads_->update(dt);
    physics_.noticeResizes();

    life_.runStarts();
    life_.runPhysics(time_, scaled);
    // Set again because the physics steps are handed time_ itself, and updates must read the
    // frame's scaled time.
    time_.deltaTime = scaled;
    life_.runUpdates();
    scheduler_.runDelayedCalls();
    scheduler_.runSequences();
    finishFrame();

    ++time_.frameCount;
    // Cleared last, so that scopes ending during finishFrame leave their requests alone.
    inFrame_ = false;
}

// The commit comes last to take in writes made by code that the removals and the load run.
void Engine::finishFrame() {
    tree_.applyRemovals();
    loader_.finishFrame();
    store_->commit();
}

void Engine::applyRequests() {
    if (inFrame_ || loader_.loading()) return;  // the end of the frame or of the load sees to them
    tree_.applyRemovals();
    loader_.applyRequested();
    life_.relist();
}

}  // namespace varno
