#pragma once
// eulerRotation of an angle about axis 0, 1 or 2 (the others zero), remembered for the last
// angle asked: the many objects that turn alike in a frame share one turn. The angle is compared
// as its bits in a register, not as a vector just written to memory and read back in wider
// pieces, which stalls the processor.
#include <cstdint>

#include "platform/Math.h"
#include "platform/StdCompat.h"

namespace varno {

template <int Axis>
class AxisTurn {
public:
    const Quat& operator()(float degrees) {
        const auto bits = compat::bitCast<std::uint32_t>(degrees);
        if (!made_ || bits != degrees_) remake(degrees, bits);
        return turn_;
    }

private:
    void remake(float degrees, std::uint32_t bits) {
        Vec3 angles(0.0f);
        angles[Axis] = degrees;
        turn_ = eulerRotation(angles);
        degrees_ = bits;
        made_ = true;
    }

    Quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t degrees_ = 0;
    bool made_ = false;
};

}  // namespace varno
