/*
 * Keeps operations to call later and coroutines to resume later, and runs those whose time has
 * come on the owning engine's clocks. invoke and start add entries to two lists, which
 * runDelayedCalls and runSequences then go through. Work that began waiting in the current frame
 * is left for a later one. The code being run may itself add, cancel or stop entries, so both
 * loops allow for their list changing under them.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno {
namespace {
// Frame times and delays are single precision: three frames of 0.1 s add up to a little less than
// a delay of 0.3 s, and must still end it.
constexpr double kTimeSlack = 1e-5;

bool reached(double now, double until) {
    return now + kTimeSlack >= until;
}
}  // namespace

namespace {
constexpr std::size_t kSpareNames = 64;
constexpr std::size_t kSpareNameRoom = 32;
}  // namespace

Scheduler::Scheduler(Engine& engine) : engine_(engine) {
    delayed_.reserve(64);
    sequences_.reserve(64);
    std::set<std::string, std::less<>> made;
    // The padding gives each string a roomy buffer, and the number keeps all 64 distinct, since a
    // set drops duplicates.
    for (std::size_t i = 0; i < kSpareNames; ++i)
        made.emplace(std::string(kSpareNameRoom, '\0') + std::to_string(i));
    // extract hands over the whole node with its string buffer, so intern can later link it into
    // names_ without allocating.
    while (!made.empty())
        spareNames_.push_back(made.extract(made.begin()));
}

// The returned view stays valid because set nodes do not move and nothing is erased from names_,
// not even by clear().
std::string_view Scheduler::intern(std::string_view name) {
    auto known = names_.find(name);
    if (known != names_.end()) return *known;
    // A name longer than the spare's buffer would make assign allocate, so it gets a new entry and
    // the spare is kept.
    if (spareNames_.empty() || name.size() > spareNames_.back().value().capacity())
        return *names_.emplace(name).first;
    auto node = std::move(spareNames_.back());
    spareNames_.pop_back();
    node.value().assign(name);
    return *names_.insert(std::move(node)).position;
}

// --- delayed calls ----------------------------------------------------------------------

void Scheduler::invoke(Behaviour& b, std::string_view operation, float delay) {
    const OpInfo* op = b.classInfo().findOp(operation);
    if (!op) {
        log::warn("delayed call of unknown operation " + b.classInfo().name + "." +
                  std::string(operation));
        return;
    }
    // A negative delay counts as zero; the frame serial stored below still holds the call back
    // until a later frame.
    const double due = engine_.time().time + std::max(0.0f, delay);
    delayed_.push_back({&b, op, due, engine_.frameSerial()});
    earliestDue_ = std::min(earliestDue_, due);
}

void Scheduler::cancelInvoke(const Behaviour& b, std::string_view operation) {
    std::erase_if(delayed_, [&](const DelayedCall& d) {
        return d.target == &b && (operation.empty() || d.op->name == operation);
    });
}

bool Scheduler::isInvoking(const Behaviour& b, std::string_view operation) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return d.target == &b && (operation.empty() || d.op->name == operation);
    });
}

// The due call with the earliest due time first, looked for again after each: a call may add or
// cancel others. A frame before the earliest due time looks at none of them.
void Scheduler::runDelayedCalls() {
    const double now = engine_.time().time;
    if (!reached(now, earliestDue_)) return;
    const long frame = engine_.frameSerial();
    for (;;) {
        std::size_t next = delayed_.size();
        double earliest = kNever;
        for (std::size_t i = 0; i < delayed_.size(); ++i) {
            const DelayedCall& d = delayed_[i];
            earliest = std::min(earliest, d.due);
            // Without the frame test, a zero-delay call that asks for itself again would keep this
            // loop going forever.
            if (d.frame >= frame || !reached(now, d.due)) continue;
            // The strict comparison lets calls with equal due times run in the order they were
            // asked for.
            if (next == delayed_.size() || d.due < delayed_[next].due) next = i;
        }
        if (next == delayed_.size()) {
            // With calls due at 2 and 5 and the clock at 2.1, the first runs, the next pass finds
            // none due and stores 5, and frames well before 5 return at once.
            earliestDue_ = earliest;
            return;
        }
        // Copied and erased before the call, because the operation may grow or shrink delayed_ and
        // invalidate a reference into it.
        const DelayedCall d = delayed_[next];
        delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(next));
        if (d.target->destroyed_) continue;
        Value result;
        std::string error;
        d.op->call(*d.target, {}, result, error);
    }
}

// --- timed sequences --------------------------------------------------------------------

Sequence::Handle Scheduler::start(Behaviour& b, std::string_view name, Sequence sequence) {
    if (sequence.done() || b.destroyed_) return {};
    if (!b.gameObject().activeInHierarchy()) return {};  // an inactive object runs no sequence
    const Sequence::Handle h = sequence.handle();
    // Must be set before the caller first resumes the handle: the first wait reads the clock and
    // frame serial through it.
    h.promise().engine = &engine_;
    sequences_.push_back({&b, intern(name), std::move(sequence), false});
    return h;
}

void Scheduler::stop(const Behaviour& b, std::string_view name) {
    for (auto& rs : sequences_)
        if (rs.owner == &b && rs.name == name) rs.stopped = true;
}

void Scheduler::stopAll(const Behaviour& b) {
    for (auto& rs : sequences_)
        if (rs.owner == &b) rs.stopped = true;
}

// Stopped entries stay listed until runSequences erases them, so they are left out here.
int Scheduler::running() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& r) {
        return !r.stopped && !r.sequence.done();
    }));
}

void Scheduler::runSequences() {
    const Time& time = engine_.time();
    const long frame = engine_.frameSerial();
    // Indexed, with the size read anew each time, because a resumed sequence may start another and
    // reallocate the list.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].stopped) continue;
        Sequence::Handle h = sequences_[i].sequence.handle();
        if (!h || h.done()) continue;
        auto& p = h.promise();
        if (p.frame >= frame) continue;
        const bool due = p.wait == Sequence::Wait::Frame ||
                         (p.wait == Sequence::Wait::GameTime && reached(time.time, p.until)) ||
                         (p.wait == Sequence::Wait::RealTime && reached(time.realtime, p.until));
        if (due) h.resume();  // may start or stop sequences; h stays owned by its slot
    }
    std::erase_if(sequences_,
                  [](const RunningSequence& r) { return r.stopped || r.sequence.done(); });
}

// --- removals ---------------------------------------------------------------------------

void Scheduler::dropDestroyed() {
    // Reads destroyed_ through the stored pointers, so it must run before those behaviours are
    // freed.
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.target->destroyed_; });
    std::erase_if(sequences_, [](const RunningSequence& r) { return r.owner->destroyed_; });
}

void Scheduler::clear() {
    delayed_.clear();
    earliestDue_ = kNever;
    sequences_.clear();
}

}  // namespace varno
