#pragma once
// The engine: a thin front over its rooms (the object tree, the life cycle, the scheduler of
// delayed calls and timed sequences, the scene loader) and the services the game reads.
//
// A frame: input events (applied by the host before calling frame) -> set-up of behaviours that
// have not started and were made before the frame -> physics steps (fixed 0.02 s of scaled time,
// then trigger contacts) -> per-frame steps in creation order -> delayed calls and timed
// sequences -> removals and scene loads asked for during the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/LifeCycle.h"
#include "platform/ObjectTree.h"
#include "platform/Physics.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/Widgets.h"

namespace varno {

struct EngineServices {
    std::unique_ptr<ProfileStore> store;           // memory store when empty
    std::unique_ptr<AdsSdk> ads;                   // LocalAds when empty
    std::unique_ptr<GameServicesSdk> services;     // LocalGameServices when empty
    std::unique_ptr<JavaBridge> bridge;            // NoJavaBridge when empty
    std::uint64_t seed = 1;
};

class Engine {
public:
    using SceneBuilder = SceneLoader::SceneBuilder;

    explicit Engine(EngineServices services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- scenes -------------------------------------------------------------------------
    void registerScene(int buildIndex, SceneBuilder builder);
    bool hasScene(int buildIndex) const { return loader_.has(buildIndex); }
    // Now when called between frames; at the end of the frame when called from inside one or
    // from a load in progress; when the outermost CallScope ends when called from game code
    // running between frames.
    void loadScene(int buildIndex);
    // Loads over a few frames; the returned progress stays valid until the next async load.
    const SceneLoad& loadSceneAsync(int buildIndex);
    int sceneIndex() const { return loader_.index(); }
    int sceneLoads() const { return loader_.loads(); }

    // --- objects ------------------------------------------------------------------------
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A template lives outside the scene: never stepped, found or hit, copied with instantiate.
    GameObject& createTemplate(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    void destroy(GameObject& object);  // at the end of the frame (now between frames)
    void dontDestroyOnLoad(GameObject& object);
    GameObject* findWithTag(std::string_view tag) const;  // active in the hierarchy only
    GameObject* find(std::string_view name) const;        // active in the hierarchy only
    // Every object of the scene and the survivors, in creation order (templates excluded).
    const std::vector<GameObject*>& objects() const { return tree_.objects(); }
    template <class T>
    T* findObjectOfType() const {
        for (GameObject* o : objects())
            if (!o->destroyed() && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // --- the frame ----------------------------------------------------------------------
    void frame(float dt);
    bool inFrame() const { return inFrame_; }
    // Counts frames begun; something asked for "later" in frame k happens in frame k + 1 at the
    // earliest, and something asked for between frames in the next one.
    long frameSerial() const { return frameSerial_; }
    void setApplicationPaused(bool paused);  // pause notification to every active behaviour

    // Game code run from outside the frame (a control's bindings, a console command, an
    // activation): while a scope is alive, the scene loads and removals that code asks for wait,
    // and happen when the outermost scope ends, so nothing is pulled from under a running call.
    class CallScope {
    public:
        explicit CallScope(Engine& engine);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        Engine& engine_;
    };

    // --- services -----------------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Physics& physics() { return physics_; }
    Random& random() { return random_; }
    UtcClock& clock() { return clock_; }
    Input& input() { return input_; }
    AudioState& audio() { return audio_; }
    Screen& screen() { return screen_; }
    ProfileStore& store() { return *store_; }
    AdsSdk& ads() { return *ads_; }
    GameServicesSdk& services() { return *services_; }
    JavaBridge& bridge() { return *bridge_; }
    int qualityLevel = 0;
    bool quitRequested = false;
    std::string clipboard;  // the windowed front end mirrors the system clipboard

    // Identifiers of outside services from the settings file ("ads.rewarded",
    // "services.leaderboard", ...); empty text for a name that is not set.
    const std::string& setting(std::string_view name) const;
    void setSetting(std::string name, std::string value) { settings_[std::move(name)] = std::move(value); }

    // --- used by Behaviour and GameObject ------------------------------------------------
    void invoke(Behaviour& b, std::string_view operation, float delay);
    void cancelInvoke(Behaviour& b, std::string_view operation);
    bool isInvoking(const Behaviour& b, std::string_view operation) const;
    void startSequence(Behaviour& b, std::string_view name, Sequence sequence);
    void stopSequence(Behaviour& b, std::string_view name);
    void stopSequences(Behaviour& b);
    int runningSequences() const;
    void attached(GameObject& object, Component& component);
    void activationChanged(GameObject& root);  // after an object's own flag changed
    void enableChanged(Behaviour& b);

private:
    void finishFrame();
    void applyRequests();  // when the outermost CallScope ends
    bool deferring() const {
        return inFrame_ || loader_.loading() || callScopes_ > 0 || tree_.removing();
    }

    std::map<std::string, std::string, std::less<>> settings_;
    int callScopes_ = 0;
    bool inFrame_ = false;
    long frameSerial_ = 0;

    Time time_;
    Physics physics_;
    Random random_;
    UtcClock clock_;
    Input input_;
    AudioState audio_;
    Screen screen_;
    std::unique_ptr<ProfileStore> store_;
    std::unique_ptr<AdsSdk> ads_;
    std::unique_ptr<GameServicesSdk> services_;
    std::unique_ptr<JavaBridge> bridge_;

    // The rooms, each on the ones above it.
    Scheduler scheduler_;
    LifeCycle life_;
    ObjectTree tree_;
    SceneLoader loader_;
};

}  // namespace varno
