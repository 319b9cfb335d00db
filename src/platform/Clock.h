#pragma once
// The UTC clock in epoch seconds since 2016-06-28 00:00:00 UTC. It starts at the machine's time,
// advances with the unscaled frame time and can be set (tests, the console's `clock`).

namespace varno {

constexpr double kEpochUnixSeconds = 1467072000.0;  // 2016-06-28T00:00:00Z

class UtcClock {
public:
    UtcClock();
    double now() const { return epoch_; }
    void set(double epochSeconds) { epoch_ = epochSeconds; }
    void advance(double seconds) { epoch_ += seconds; }
    int nowSeconds() const;  // whole seconds, cut toward zero, saturated to the int range

private:
    double epoch_;
};

}  // namespace varno
