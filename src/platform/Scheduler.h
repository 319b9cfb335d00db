#pragma once
// The engine's scheduler: delayed calls of operations by name and timed sequences, stepped once a
// frame after the per-frame steps. Both wait on the clocks of the engine that owns the scheduler,
// and a sequence started here keeps that engine in its promise, so two engines never mix clocks.
//
// Starting either allocates nothing once the lists and the sequence frame pool have warmed up.
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"
#include "platform/Sequence.h"

namespace varno {

class Behaviour;
class Engine;

class Scheduler {
public:
    explicit Scheduler(Engine& engine);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- delayed calls ------------------------------------------------------------------
    // Due `delay` seconds of game time from now, and never in the frame that asked for it.
    void invoke(Behaviour& b, std::string_view operation, float delay);
    void cancelInvoke(const Behaviour& b, std::string_view operation);  // empty: every one
    bool isInvoking(const Behaviour& b, std::string_view operation) const;

    // --- timed sequences ----------------------------------------------------------------
    // Takes the sequence and returns its handle for the caller to run up to its first wait;
    // an empty handle when it runs nothing (done already, or its owner gone or inactive).
    Sequence::Handle start(Behaviour& b, std::string_view name, Sequence sequence);
    void stop(const Behaviour& b, std::string_view name);
    void stopAll(const Behaviour& b);
    int running() const;

    // --- the frame ----------------------------------------------------------------------
    void runDelayedCalls();
    void runSequences();
    // Forgets the calls and sequences of destroyed behaviours.
    void dropDestroyed();
    void clear();

private:
    struct DelayedCall {
        Behaviour* target;
        const OpInfo* op;
        double due;
        long frame;
    };
    struct RunningSequence {
        Behaviour* owner;
        std::string_view name;  // kept in names_, so starting one allocates nothing
        Sequence sequence;
        bool stopped = false;  // freed after the frame's sequences ran: it may be running now
    };

    static constexpr double kNever = std::numeric_limits<double>::infinity();

    Engine& engine_;
    std::vector<DelayedCall> delayed_;
    // No call is due before this: the least due time when the calls were last looked through,
    // lowered by each call asked since; cancelled calls may leave it early, never late.
    double earliestDue_ = kNever;
    std::vector<RunningSequence> sequences_;
    // A name kept for good; the first names of a game take entries made ahead.
    std::string_view intern(std::string_view name);

    std::set<std::string, std::less<>> names_;
    std::vector<std::set<std::string, std::less<>>::node_type> spareNames_;
};

}  // namespace varno
