#include "platform/Sequence.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "platform/Engine.h"

namespace varno {
namespace {

// Coroutine frames by size class, recycled: a drive starts sequences without touching the heap
// once each size has been seen. A few frames of the small classes are made with the pool, so that
// the first sequence of a kind started in a drive (a mission's panel at a checkpoint) finds one.
class FramePool {
public:
    FramePool() {
        for (int c = 0; c < kClasses; ++c) {
            free_[c].reserve(16);
            if (c < kWarmClasses)
                for (int i = 0; i < kWarmFrames; ++i)
                    free_[c].push_back(::operator new(classBytes(c)));
        }
    }
    void* allocate(std::size_t size) {
        const int c = sizeClass(size);
        if (c < 0) return ::operator new(size);
        auto& list = free_[c];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        list.reserve(16);
        return ::operator new(classBytes(c));
    }
    void release(void* p, std::size_t size) {
        const int c = sizeClass(size);
        if (c < 0) return ::operator delete(p);
        free_[c].push_back(p);
    }

private:
    static constexpr int kClasses = 8;  // 64 .. 8192 bytes
    static constexpr int kWarmClasses = 4;  // up to 512 bytes
    static constexpr int kWarmFrames = 8;
    static std::size_t classBytes(int c) { return std::size_t{64} << c; }
    static int sizeClass(std::size_t size) {
        for (int c = 0; c < kClasses; ++c)
            if (size <= classBytes(c)) return c;
        return -1;
    }
    std::array<std::vector<void*>, kClasses> free_;
};

FramePool& pool() {
    static FramePool* p = new FramePool;  // never torn down: frames may outlive static destruction
    return *p;
}

}  // namespace

void Sequence::reserveFrames() {
    pool();
}

void* Sequence::promise_type::operator new(std::size_t size) { return pool().allocate(size); }
void Sequence::promise_type::operator delete(void* p, std::size_t size) noexcept {
    pool().release(p, size);
}

void Sequence::promise_type::unhandled_exception() noexcept {
    std::fputs("varno: a timed sequence threw an exception\n", stderr);
    std::terminate();
}

void Sequence::reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = kind;
    const Engine* e = p.engine;
    const Time* t = e ? &e->time() : nullptr;
    p.frame = e ? e->frameSerial() : 0;
    if (kind == Sequence::Wait::GameTime) p.until = (t ? t->time : 0.0) + seconds;
    if (kind == Sequence::Wait::RealTime) p.until = (t ? t->realtime : 0.0) + seconds;
}

}  // namespace varno
