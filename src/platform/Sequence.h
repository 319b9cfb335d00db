#pragma once
// Timed sequences: resumable tasks stepped once a frame, written as coroutines.
//
//   Sequence CarMovement::countCont() {
//       co_await waitRealSeconds(1.0f);
//       ...
//   }
//   startSequence("countCont", countCont());
//
// startSequence runs it at once up to its first wait; a sequence that is never started (or is
// started on an inactive object) runs nothing. Its promise keeps the engine that started it, whose
// clocks its waits read. Its frames come from a recycled pool, so starting one during a drive does
// not touch the heap once the pool has warmed up.
#include <cstddef>
#include <utility>

#include "platform/StdCompat.h"

namespace varno {

class Engine;

class Sequence {
public:
    enum class Wait { None, Frame, GameTime, RealTime };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;   // game or real time at which the wait ends
        long frame = 0;       // for Wait::Frame: the frame in which it was asked
        Engine* engine = nullptr;  // the engine that started it

        Sequence get_return_object() {
            return Sequence(compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = compat::coroutine_handle<promise_type>;
    // Makes the recycled frames ahead (an engine does, at its start), so that the first sequences
    // of a drive find them.
    static void reserveFrames();

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void reset();

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_{};
};

// Awaitables; they read the clocks of the engine that started the sequence.
struct WaitAwaiter {
    Sequence::Wait kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(float s) { return {Sequence::Wait::GameTime, s}; }
inline WaitAwaiter waitRealSeconds(float s) { return {Sequence::Wait::RealTime, s}; }
inline WaitAwaiter nextFrame() { return {Sequence::Wait::Frame, 0.0f}; }

}  // namespace varno
