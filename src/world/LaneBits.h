#pragma once
// The same bits as sameBits, compared one float at a time in registers. A value just worked out
// sits in the store buffer as four-byte writes; reading it back in eight-byte pieces, as a
// compare of the whole block does, stalls the processor until the writes land.
#include <cstdint>

#include "platform/Math.h"
#include "platform/StdCompat.h"

namespace varno {

inline bool sameLaneBits(float a, float b) {
    return compat::bitCast<std::uint32_t>(a) == compat::bitCast<std::uint32_t>(b);
}

inline bool sameLaneBits(const Vec3& a, const Vec3& b) {
    return sameLaneBits(a.x, b.x) && sameLaneBits(a.y, b.y) && sameLaneBits(a.z, b.z);
}

inline bool sameLaneBits(const Quat& a, const Quat& b) {
    return sameLaneBits(a.x, b.x) && sameLaneBits(a.y, b.y) && sameLaneBits(a.z, b.z) &&
           sameLaneBits(a.w, b.w);
}

// The forward (+z) of a rotation, remembered for the last rotation asked (to the bit): the
// traffic all faces one way, and its sensors share one product a frame. The rotation asked is
// a copy just made, compared a float at a time.
class ForwardOf {
public:
    const Vec3& operator()(const Quat& rotation) {
        if (!made_ || !sameLaneBits(rotation_, rotation)) remake(rotation);
        return forward_;
    }

private:
    void remake(const Quat& rotation) {
        rotation_ = rotation;
        forward_ = rotation * Vec3(0.0f, 0.0f, 1.0f);
        made_ = true;
    }

    Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 forward_{0.0f, 0.0f, 1.0f};
    bool made_ = false;
};

}  // namespace varno
