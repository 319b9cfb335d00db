/*
 * Replaces the binary's global operator new and delete with malloc and free, and adds to the
 * calling thread's count while that thread has counting on.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool t_counting = false;
thread_local std::size_t t_count = 0;

void* allocate(std::size_t size) {
    if (t_counting) ++t_count;
    // malloc(0) may return null, which would be taken here for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (t_counting) ++t_count;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace varno::bench {

void countAllocations(bool on) {
    // The count is left alone, so successive scopes add up until a reset.
    t_counting = on;
}
std::size_t allocationsCounted() {
    return t_count;
}
void resetAllocationCount() {
    t_count = 0;
}

}  // namespace varno::bench
