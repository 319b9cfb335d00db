#pragma once
// Components sit on scene objects. Behaviours are the components with a life cycle: the engine
// calls awake (once, when the object is first active in the hierarchy), onEnable (each time it
// becomes active), start (once, before the first update), update (each frame), fixedUpdate (each
// physics step), onDisable, onDestroy (when the object goes away), onTriggerEnter and
// onApplicationPause.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Reflection.h"
#include "platform/Sequence.h"

namespace varno {

class Behaviour;
class BoxCollider;
class Engine;
class GameObject;

// Which per-frame steps a behaviour's class has of its own: the frame calls only those, as the
// others are the empty defaults. A class that does not say has both.
struct Steps {
    bool update = true;
    bool fixedUpdate = true;
};

class Component {
public:
    virtual ~Component() = default;
    virtual const ClassInfo& classInfo() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual Steps steps() const { return {}; }

    GameObject& gameObject() const { return *gameObject_; }
    inline Engine& engine() const;  // defined with GameObject, for the per-frame calls
    // This component as a behaviour, or null: known from its making, so that the engine's walks
    // over an object's components need no run-time type search.
    Behaviour* asBehaviour() const { return behaviour_; }

protected:
    Component() = default;
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }

private:
    friend class Behaviour;
    friend class GameObject;
    friend class LifeCycle;
    GameObject* gameObject_ = nullptr;
    Behaviour* behaviour_ = nullptr;
    bool box_ = false;  // a box collider, noted as it is attached
};

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(BoxCollider& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Gets update and fixedUpdate: enabled and its object active in the hierarchy. Defined with
    // GameObject, as the frame asks it of every behaviour.
    inline bool isActiveAndEnabled() const;

    // Delayed calls of an operation of this class, by its name, after `delay` seconds of game time.
    void invoke(std::string_view operation, float delay);
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation) const;

    // Timed sequences, by name. Stopped when the object is deactivated.
    void startSequence(std::string_view name, Sequence sequence);
    void stopSequence(std::string_view name);
    void stopAllSequences();

protected:
    Behaviour() { behaviour_ = this; }
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) { behaviour_ = this; }

private:
    friend class GameObject;
    friend class LifeCycle;
    friend class Scheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    bool stepped_ = false;         // marked among the behaviours the frame steps
    std::size_t slot_ = SIZE_MAX;  // its place in the engine's creation order
};

namespace detail {

// Found from the class itself: a step named by a class below Behaviour is its own.
template <class T>
constexpr Steps stepsOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return {!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>,
                !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>};
    else
        return {false, false};
}

}  // namespace detail
}  // namespace varno

// Inside the class body of every reflected component:
//   class CarMovement : public varno::Behaviour { VARNO_CLASS(CarMovement) ... };
// and in its source file, each member named once (ReflectionMacros.h):
//   void CarMovement::reflect(varno::ClassBuilder<CarMovement>& c) { VARNO_FIELDS(c, ...); }
//   VARNO_REGISTER(CarMovement)
// A base class whose fields its classes share says VARNO_BASE(T) and VARNO_REGISTER_BASE(T)
// instead; each class below it takes them in with c.inherit<T>().
#define VARNO_CLASS(T)                                                          \
public:                                                                         \
    static const ::varno::ClassInfo& staticClassInfo();                         \
    const ::varno::ClassInfo& classInfo() const override {                      \
        return staticClassInfo();                                               \
    }                                                                           \
    std::unique_ptr<::varno::Component> clone() const override {                \
        return std::make_unique<T>(*this);                                      \
    }                                                                           \
    ::varno::Steps steps() const override {                                     \
        return ::varno::detail::stepsOf<T>();                                   \
    }                                                                           \
    static void reflect(::varno::ClassBuilder<T>& c);                           \
                                                                                \
private:

#define VARNO_REGISTER(T)                                                       \
    const ::varno::ClassInfo& T::staticClassInfo() {                            \
        static const ::varno::ClassInfo info = ::varno::buildClassInfo<T>(#T); \
        return info;                                                            \
    }                                                                           \
    namespace {                                                                 \
    const bool registered_##T = (::varno::registerClass(T::staticClassInfo()), true); \
    }

#define VARNO_BASE(T)                                                           \
public:                                                                         \
    static const ::varno::ClassInfo& baseClassInfo();                           \
    static void reflect(::varno::ClassBuilder<T>& c);                           \
                                                                                \
private:

#define VARNO_REGISTER_BASE(T)                                                  \
    const ::varno::ClassInfo& T::baseClassInfo() {                              \
        static const ::varno::ClassInfo info = ::varno::buildClassInfo<T>(#T); \
        return info;                                                            \
    }
