#pragma once
// The engine's scene loader: scenes registered by build index, loaded at once or over a few
// frames. A load unloads the previous scene's objects (all but those marked to survive), builds
// the new scene with its life cycle held, then wakes it.
//
// When a load happens is the engine's call (it knows whether a frame or a call is running): now,
// at the end of the frame, or when the outermost call scope ends. A load asked for while another
// is in progress waits for the end of the next frame.
#include <functional>
#include <map>
#include <utility>

namespace varno {

class Engine;
class LifeCycle;
class ObjectTree;

// Progress of an asynchronous scene load; the load completes at the end of a later frame.
struct SceneLoad {
    int index = -1;
    float progress = 0.0f;  // 0 .. 1
    bool isDone = false;
};

class SceneLoader {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    enum class When { Now, EndOfFrame, EndOfCalls };

    SceneLoader(Engine& engine, ObjectTree& tree, LifeCycle& life);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void add(int buildIndex, SceneBuilder builder) { scenes_[buildIndex] = std::move(builder); }
    bool has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    int index() const { return index_; }
    int loads() const { return loads_; }
    // A scene is being unloaded or built, or the engine torn down.
    bool loading() const { return loading_; }

    void load(int buildIndex, When when);
    const SceneLoad& loadAsync(int buildIndex);
    // The load asked for while calls were running, if any.
    void applyRequested();
    // The async load's progress, and the load due at the end of this frame.
    void finishFrame();
    // Unloads everything, survivors too; nothing asked for from here on happens.
    void tearDown();

private:
    void perform(int buildIndex);
    void unload(bool survivorsToo);
    void build(int buildIndex);

    Engine& engine_;
    ObjectTree& tree_;
    LifeCycle& life_;
    std::map<int, SceneBuilder> scenes_;
    int index_ = -1;
    int loads_ = 0;
    int pending_ = -1;    // at the end of the frame
    int requested_ = -1;  // when the outermost call scope ends
    SceneLoad async_;
    bool asyncActive_ = false;
    bool loading_ = false;
};

}  // namespace varno
