#pragma once
// The behaviours' life cycle: awake, enable, set-up, the per-frame and physics steps, disable and
// destroy, as objects are made, activated, deactivated and removed. It also registers each
// component with the service it needs (box colliders join the physics queries).
//
// Behaviours are stepped in creation order; one made during a step is stepped from the next frame.
// The steps visit only the behaviours that are enabled on objects active in the hierarchy, marked
// in a bit set as behaviours and objects are switched on and off, so pooled copies waiting off
// the road cost a frame next to nothing; and of those, only the ones whose class has that step
// of its own (few have a physics step). The per-frame step, which nearly every stepped behaviour
// has, walks a list of them kept in creation order as the marks change.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varno {

class Behaviour;
class Component;
class GameObject;
class Physics;
class Scheduler;
struct Time;

class LifeCycle {
public:
    LifeCycle(Physics& physics, Scheduler& scheduler);
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;

    // While a hold is alive (a scene or a copy being built), attached behaviours and activation
    // changes wait: the builder wakes the finished tree at once.
    class Hold {
    public:
        explicit Hold(LifeCycle& life) : life_(life), was_(life.held_) { life_.held_ = true; }
        ~Hold() { life_.held_ = was_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        LifeCycle& life_;
        bool was_;
    };
    bool held() const { return held_; }

    // --- objects and behaviours coming and going ----------------------------------------
    // A component joined object: the behaviour to wake now, if it is one that should.
    Behaviour* attached(GameObject& object, Component& component);
    // Brings every behaviour under root in line with its object's state, parents first.
    void wake(GameObject& root);
    void wakeBehaviour(Behaviour& b);
    // After an object's own flag or parent changed: its tree's hierarchy flags; true when the
    // behaviours should follow now.
    bool activationChanged(GameObject& root);
    // A behaviour's own flag changed (never while held, never on a template).
    void enableChanged(Behaviour& b);
    // Brings the behaviour's place in the stepped list in line with its flags.
    void sync(Behaviour& b);
    void applicationPaused(bool paused);
    // A removed object tree: disable and destroy, children first.
    void remove(GameObject& root);
    // A scene's objects unloaded together: every disable first, then every destroy.
    void unload(const std::vector<GameObject*>& doomed);
    void dropDestroyed();
    // Brings the list of updates in line with the switches made since it last was: the walk does
    // as it needs, the engine once the game code it runs between frames has returned.
    void relist();
    void clear() {
        behaviours_.clear();
        updates_.clear();
        ++updateChanges_;
        stepped_.clear();
        updating_.clear();
        fixing_.clear();
        waiting_.clear();
        listed_.clear();
        unlistedFrom_ = SIZE_MAX;
        unlistedTo_ = 0;
        unlistedGrowth_ = 0;
        unstarted_ = 0;
    }

    // --- the frame's steps --------------------------------------------------------------
    void runStarts();
    void runPhysics(Time& time, float scaledDt);
    void runUpdates();

private:
    void sleepBehaviour(Behaviour& b);
    void dropCollider(Component& c);
    void syncTree(GameObject& root);
    using Bits = std::vector<std::uint64_t>;  // a bit per slot of behaviours_
    static void mark(Bits& bits, std::size_t slot, bool on);
    void markKinds(const Behaviour& b);
    // Marks the behaviour to be put in the list of updates or taken out, as its flags now say;
    // relist brings the list in line with the marks.
    void listUpdate(Behaviour& b);
    // How many listed behaviours come before the slot: its place in the list.
    std::size_t listedBefore(std::size_t slot) const;
    static bool marked(const Bits& bits, std::size_t slot) {
        return bits[slot / 64] >> (slot % 64) & 1u;
    }
    // Steps the listed behaviours from `from` on, until a step changes the list: where to go on
    // then, or past the end.
    std::size_t updateFrom(std::size_t from);
    static void fetchAhead(Behaviour* const* at, Behaviour* const* end);
    // Calls step on each marked behaviour of `kind`, in creation order, as the marks stand when
    // its turn comes: one a step switches on or off is seen or skipped. Those made during the
    // walk wait for the next one.
    template <class Step>
    void stepEach(const Bits& kind, Step&& step);

    Physics& physics_;
    Scheduler& scheduler_;
    std::vector<Behaviour*> behaviours_;
    // A behaviour's mark is its isActiveAndEnabled whenever a walk reads it: every change of its
    // flag, of its object's hierarchy and its removal sync it, so the walks test only the set-up.
    Bits stepped_;
    Bits updating_;  // classes with an update of their own
    // The marked behaviours set up and with an update of their own, in creation order, as they
    // stood when the list was last brought in line (before each walk, after each step that
    // switched some, and before the behaviours are numbered again), and a count of the changes
    // to their marks, by which a walk knows that a step switched some.
    std::vector<Behaviour*> updates_;
    Bits listed_;  // the slots in that list, whose marks count a behaviour's place in it
    std::uint64_t updateChanges_ = 0;
    // The stretch of slots whose marks changed since the list was last brought in line, and by
    // how many behaviours the list grows then.
    std::size_t unlistedFrom_ = SIZE_MAX;
    std::size_t unlistedTo_ = 0;
    std::ptrdiff_t unlistedGrowth_ = 0;
    Bits fixing_;                // classes with a physics step of their own
    Bits waiting_;               // behaviours whose set-up has not run, marked or not
    std::size_t unstarted_ = 0;  // marked behaviours whose set-up has not run
    float fixedAccumulator_ = 0.0f;
    bool held_ = false;
};

}  // namespace varno
