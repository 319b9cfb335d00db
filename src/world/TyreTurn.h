#pragma once
// A tyre's rotation turned about its axle (from * eulerRotation({degrees, 0, 0})), remembered for
// the last pair asked (to the bit): the four tyres of a vehicle, stepped one after another and
// turned alike since the vehicle was made, share one product a frame, and every tyre one turn.
#include <cstdint>

#include "platform/Math.h"
#include "platform/StdCompat.h"
#include "world/AxisTurn.h"

namespace varno {

class TyreTurn {
public:
    const Quat& operator()(const Quat& from, float degrees) {
        const auto bits = compat::bitCast<std::uint32_t>(degrees);
        if (!made_ || bits != degrees_ || !sameBits(from_, from)) remake(from, degrees);
        return turned_;
    }

private:
    void remake(const Quat& from, float degrees);

    Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t degrees_ = 0;
    Quat turned_{1.0f, 0.0f, 0.0f, 0.0f};
    bool made_ = false;
    AxisTurn<0> turn_;
};

}  // namespace varno
