#include "platform/LifeCycle.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

namespace varno {
namespace {
constexpr int kMaxPhysicsStepsPerFrame = 1000;

// The set bits of a word, counted by pairs, nibbles and bytes: the baseline targets have no
// instruction for it, and the library's count is then a call.
std::size_t countMarks(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
}

// How many steps of the walk over the updates ahead a behaviour, and then its object, are asked
// of memory.
constexpr std::ptrdiff_t kFetchBehaviourAhead = 8;
constexpr std::ptrdiff_t kFetchObjectAhead = 4;
constexpr std::size_t kCacheLine = 64;
}  // namespace

LifeCycle::LifeCycle(Physics& physics, Scheduler& scheduler)
    : physics_(physics), scheduler_(scheduler) {}

// --- objects and behaviours coming and going --------------------------------------------

Behaviour* LifeCycle::attached(GameObject& object, Component& component) {
    // The one type search a component costs: later walks read the note.
    component.box_ = dynamic_cast<BoxCollider*>(&component) != nullptr;
    if (object.isTemplate_) return nullptr;
    if (component.box_) physics_.add(static_cast<BoxCollider*>(&component));
    Behaviour* b = component.behaviour_;
    if (!b) return nullptr;
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    const std::size_t words = (behaviours_.capacity() + 63) / 64;
    for (Bits* bits : {&stepped_, &updating_, &fixing_, &waiting_, &listed_})
        bits->resize(words, 0);
    updates_.reserve(behaviours_.capacity());
    ++updateChanges_;  // the list may have moved
    mark(waiting_, b->slot_, !b->started_);
    markKinds(*b);
    sync(*b);
    return !held_ && object.activeInHierarchy_ ? b : nullptr;
}

void LifeCycle::wakeBehaviour(Behaviour& b) {
    if (b.destroyed_) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    // Tested after awake(), which may have disabled the behaviour or deactivated its object.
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
        auto* b = root.components_[i]->behaviour_;
        if (!b) continue;
        sync(*b);
        if (active)
            wakeBehaviour(*b);
        else {
            sleepBehaviour(*b);
            // Deactivating the object also stops the behaviour's scheduled work; disabling the
            // behaviour alone, in enableChanged(), does not make this call.
            scheduler_.stopAll(*b);
        }
        if (root.activeInHierarchy_ != active) return;  // a callback switched it again
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i)
        wake(*root.children_[i]);
}

bool LifeCycle::activationChanged(GameObject& root) {
    const bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    // The hierarchy flags come first, since the marks are derived from them. During a hold both
    // are still updated, and the false result tells the caller to leave the callbacks to the
    // builder.
    root.refreshHierarchy(parentActive);
    syncTree(root);
    physics_.activationChanged(root);
    physics_.endInactiveContacts();
    return !held_;
}

void LifeCycle::sync(Behaviour& b) {
    if (b.slot_ == SIZE_MAX || b.stepped_ == b.isActiveAndEnabled()) return;
    b.stepped_ = !b.stepped_;
    mark(stepped_, b.slot_, b.stepped_);
    listUpdate(b);
    if (!b.started_ && b.stepped_)
        ++unstarted_;
    else if (!b.started_)
        --unstarted_;
}

void LifeCycle::mark(Bits& bits, std::size_t slot, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    if (on)
        bits[slot / 64] |= bit;
    else
        bits[slot / 64] &= ~bit;
}

// The list itself is brought in line when it is next read: the behaviours of a tree switched
// together sit side by side, so one pass over their stretch of the list does for all of them.
void LifeCycle::listUpdate(Behaviour& b) {
    const std::size_t slot = b.slot_;
    const bool on = b.stepped_ && b.started_ && marked(updating_, slot);
    if (on == marked(listed_, slot)) return;
    mark(listed_, slot, on);
    unlistedFrom_ = std::min(unlistedFrom_, slot);
    unlistedTo_ = std::max(unlistedTo_, slot);
    unlistedGrowth_ += on ? 1 : -1;
    ++updateChanges_;
}

void LifeCycle::relist() {
    if (unlistedFrom_ > unlistedTo_) return;
    const std::size_t from = unlistedFrom_, to = unlistedTo_;
    const std::size_t first = listedBefore(from);
    const std::size_t now = listedBefore(to) + marked(listed_, to) - first;
    const auto was = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(now) - unlistedGrowth_);
    const auto at = updates_.begin() + static_cast<std::ptrdiff_t>(first);
    if (now > was)
        updates_.insert(at + static_cast<std::ptrdiff_t>(was), now - was, nullptr);
    else
        updates_.erase(at + static_cast<std::ptrdiff_t>(now),
                       at + static_cast<std::ptrdiff_t>(was));
    std::size_t into = first;
    for (std::size_t w = from / 64; w <= to / 64; ++w) {
        std::uint64_t word = listed_[w];
        if (w == from / 64) word &= ~((std::uint64_t{1} << (from % 64)) - 1);
        if (w == to / 64) word &= (std::uint64_t{2} << (to % 64)) - 1;
        for (; word != 0; word &= word - 1)
            updates_[into++] =
                behaviours_[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
    }
    unlistedFrom_ = SIZE_MAX;
    unlistedTo_ = 0;
    unlistedGrowth_ = 0;
}

// The marks of the words below, then of the bits below in its own word: no search through the
// behaviours, and no branch on what they hold.
std::size_t LifeCycle::listedBefore(std::size_t slot) const {
    std::size_t n = 0;
    for (std::size_t w = 0; w < slot / 64; ++w)
        n += countMarks(listed_[w]);
    const std::uint64_t below = (std::uint64_t{1} << (slot % 64)) - 1;
    return n + countMarks(listed_[slot / 64] & below);
}

void LifeCycle::markKinds(const Behaviour& b) {
    const Steps steps = b.steps();
    mark(updating_, b.slot_, steps.update);
    mark(fixing_, b.slot_, steps.fixedUpdate);
}

void LifeCycle::syncTree(GameObject& root) {
    for (const auto& c : root.components_)
        if (auto* b = c->behaviour_) sync(*b);
    for (GameObject* child : root.children_)
        syncTree(*child);
}

void LifeCycle::enableChanged(Behaviour& b) {
    // Enabling under an inactive object calls nothing yet; wake() does it when the object becomes
    // active.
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
    if (c.box_) physics_.remove(static_cast<BoxCollider*>(&c));
}

void LifeCycle::remove(GameObject& root) {
    for (GameObject* c : root.children_)
        remove(*c);
    for (auto& c : root.components_) {
        if (auto* b = c->behaviour_; b && !b->destroyed_) {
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

// Leaves the objects' own destroyed_ flag to ObjectTree::release(), and drops the colliders only
// after the last onDestroy().
void LifeCycle::unload(const std::vector<GameObject*>& doomed) {
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = c->behaviour_; b && b->enableCalled_) {
                b->enableCalled_ = false;
                b->onDisable();
            }
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            if (auto* b = c->behaviour_; b && !b->destroyed_) {
                if (b->awoken_) b->onDestroy();
                b->destroyed_ = true;
                sync(*b);
            }
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            dropCollider(*c);
}

void LifeCycle::dropDestroyed() {
    relist();  // by the slots it was marked with
    const std::size_t before = behaviours_.size();
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    if (behaviours_.size() == before) return;
    for (Bits* bits : {&stepped_, &updating_, &fixing_, &waiting_, &listed_})
        std::fill(bits->begin(), bits->end(), 0);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->slot_ = i;
        if (behaviours_[i]->stepped_) mark(stepped_, i, true);
        if (!behaviours_[i]->started_) mark(waiting_, i, true);
        markKinds(*behaviours_[i]);
    }
    for (const Behaviour* b : updates_)
        mark(listed_, b->slot_, true);
}

// --- the frame's steps ------------------------------------------------------------------

// A word of marks is read again after each step, so that a behaviour switched on or off by an
// earlier one is seen as it stands; the bits already visited are masked off.
template <class Step>
void LifeCycle::stepEach(const Bits& kind, Step&& step) {
    const std::size_t count = behaviours_.size();
    for (std::size_t w = 0; w * 64 < count; ++w) {
        std::uint64_t ahead = ~std::uint64_t{0};  // the bits past the last one stepped
        for (;;) {
            const std::uint64_t word = stepped_[w] & kind[w] & ahead;
            if (word == 0) break;
            const int bit = std::countr_zero(word);
            const std::size_t slot = w * 64 + static_cast<std::size_t>(bit);
            // Behaviours added during the walk can share the last word; their slots start at
            // count.
            if (slot >= count) return;
            // Masks off the visited bit and those below it: for bit 3, 16 - 1 covers bits 0 to 3.
            // For bit 63 the shift gives 0 and so does the mask, which ends the word.
            ahead = ~((std::uint64_t{2} << bit) - 1);
            step(*behaviours_[slot]);
        }
    }
}

void LifeCycle::runStarts() {
    if (unstarted_ == 0) return;
    // Behaviours made by a set-up start in the next frame, like those made later in the frame.
    stepEach(waiting_, [this](Behaviour& b) {
        b.started_ = true;
        mark(waiting_, b.slot_, false);
        listUpdate(b);
        --unstarted_;
        b.start();
    });
}

void LifeCycle::runPhysics(Time& time, float scaledDt) {
    fixedAccumulator_ += scaledDt;
    const float step = time.fixedDeltaTime;
    int steps = 0;
    // With steps of 0.02 s, a frame of 0.05 s runs two and carries 0.01 s over. The small
    // tolerance lets a step run when rounding leaves the sum just short.
    while (fixedAccumulator_ >= step - 1e-6f && steps < kMaxPhysicsStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time.deltaTime = step;
        stepEach(fixing_, [](Behaviour& b) {
            if (b.started_) b.fixedUpdate();
        });
        physics_.detectContacts();
    }
    // At the cap the backlog is dropped, so that the next frame does not start with it.
    if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = 0.0f;
}

// As the marks' walk does: after each step, the next behaviour listed after it as the list then
// stands, so that one a step switched on or off is seen or skipped; those made during the walk
// are listed once set up, in the next frame.
void LifeCycle::runUpdates() {
    relist();
    for (std::size_t from = 0; from < updates_.size();)
        from = updateFrom(from);
}

// A big scene's behaviours and objects lie all over the heap, and most updates are short: the walk
// would wait on memory more than it computes, so those a few steps on are fetched early (the
// behaviour farther ahead, as its object is only known once it has come). A fetch changes nothing
// else. The object's fetch is written first: after the behaviour's, GCC left it out of the walk it
// is inlined into, and the walk then waited on every object.
void LifeCycle::fetchAhead(Behaviour* const* at, Behaviour* const* end) {
    if (end - at > kFetchObjectAhead) {
        const GameObject* object = at[kFetchObjectAhead]->gameObject_;
        __builtin_prefetch(object);
        __builtin_prefetch(reinterpret_cast<const char*>(object) + kCacheLine);
    }
    if (end - at > kFetchBehaviourAhead) __builtin_prefetch(at[kFetchBehaviourAhead]);
}

std::size_t LifeCycle::updateFrom(std::size_t from) {
    const std::uint64_t changes = updateChanges_;
    Behaviour* const* const end = updates_.data() + updates_.size();
    for (Behaviour* const* at = updates_.data() + from; at != end; ++at) {
        fetchAhead(at, end);
        Behaviour& b = **at;
        const std::size_t slot = b.slot_;
        b.update();
        if (updateChanges_ != changes) {
            relist();
            return listedBefore(slot) + marked(listed_, slot);
        }
    }
    return SIZE_MAX;
}

}  // namespace varno
