/*
 * Reads the system clock once, at construction; after that the time changes only through set and
 * advance.
 */
#include "platform/Clock.h"

#include <chrono>
#include <climits>
#include <cmath>

namespace varno {

UtcClock::UtcClock() {
    using namespace std::chrono;
    const double unixSeconds = duration<double>(system_clock::now().time_since_epoch()).count();
    epoch_ = unixSeconds - kEpochUnixSeconds;
}

int UtcClock::nowSeconds() const {
    const double t = std::trunc(epoch_);
    // Negated so that a NaN also lands here, since casting one to int is undefined.
    if (!(t > INT_MIN)) return INT_MIN;
    if (!(t < INT_MAX)) return INT_MAX;
    return static_cast<int>(t);
}

}  // namespace varno
