/*
 * Takes requests for scene loads and carries each out when its time comes. load either performs at
 * once or notes the index in a slot: applyRequested empties requested_, and finishFrame empties
 * pending_ after moving an async load along. Both end in perform, which unloads, builds and then
 * applies removals. A slot holds one index, so a later request replaces an earlier one still
 * waiting there.
 */
#include "platform/SceneLoader.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/LifeCycle.h"
#include "platform/Log.h"
#include "platform/ObjectTree.h"

namespace varno {
namespace {
constexpr int kAsyncLoadFrames = 5;

void warnUnknown(int buildIndex) {
    log::warn("no scene with build index " + std::to_string(buildIndex));
}
}  // namespace

SceneLoader::SceneLoader(Engine& engine, ObjectTree& tree, LifeCycle& life)
    : engine_(engine), tree_(tree), life_(life) {}

void SceneLoader::load(int buildIndex, When when) {
    if (!has(buildIndex)) return warnUnknown(buildIndex);
    if (when == When::EndOfFrame || loading_)
        pending_ = buildIndex;
    else if (when == When::EndOfCalls)
        requested_ = buildIndex;
    else
        perform(buildIndex);
}

const SceneLoad& SceneLoader::loadAsync(int buildIndex) {
    async_ = SceneLoad{};
    async_.index = buildIndex;
    if (!has(buildIndex)) {
        warnUnknown(buildIndex);
        async_.isDone = true;
        return async_;
    }
    asyncActive_ = true;
    return async_;
}

void SceneLoader::applyRequested() {
    if (requested_ < 0) return;
    const int index = requested_;
    requested_ = -1;
    perform(index);
}

void SceneLoader::finishFrame() {
    if (asyncActive_) {
        // Steps of 1/5: progress goes 0.2, 0.4, 0.6, 0.8, 1, so the fifth call performs the load.
        async_.progress = std::min(1.0f, async_.progress + 1.0f / kAsyncLoadFrames);
        if (async_.progress >= 1.0f) {
            asyncActive_ = false;
            pending_ = async_.index;
        }
    }
    if (pending_ < 0) return;
    const int index = pending_;
    // Cleared before the load, because callbacks during it may put the next request into this
    // slot.
    pending_ = -1;
    perform(index);
    if (async_.index == index) async_.isDone = true;
}

void SceneLoader::tearDown() {
    // Not set back afterwards, so a load asked for by the unload's callbacks only lands in
    // pending_.
    loading_ = true;
    unload(true);
}

// Callbacks of the unload and of the new scene may ask for removals and loads: the removals
// happen when the load is over, the loads at the end of the next frame.
void SceneLoader::perform(int buildIndex) {
    const bool wasLoading = loading_;
    loading_ = true;
    engine_.store().commit();
    unload(false);
    build(buildIndex);
    loading_ = wasLoading;
    tree_.applyRemovals();
}

void SceneLoader::unload(bool survivorsToo) {
    const std::vector<GameObject*> doomed = tree_.unloading(survivorsToo);
    life_.unload(doomed);
    tree_.release(doomed);
    tree_.sweep();
}

void SceneLoader::build(int buildIndex) {
    index_ = buildIndex;
    ++loads_;
    {
        // The inner block ends the hold before the loop below wakes anything.
        LifeCycle::Hold hold(life_);
        scenes_.at(buildIndex)(engine_);
    }
    const std::vector<GameObject*>& objects = tree_.objects();
    // The size is read afresh each turn, so roots added by callbacks during waking are reached
    // too.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]->parent()) life_.wake(*objects[i]);
    engine_.store().checkpoint();
}

}  // namespace varno
