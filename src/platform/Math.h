#pragma once
// Vector maths for the game: GLM types plus the few helpers the behaviours share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/StdCompat.h"

namespace varno {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// The same bits, not only an equal value: -0 is not +0 (it can part ways further down), and a
// NaN is itself. What skips work whose answer would be the same asks this, often on hot paths: the
// words are compared all at once, without a branch each or a call (which a byte comparison of an
// odd size may become).
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0, "compared in words");
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t differ = 0;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= sizeof(T); at += sizeof(std::uint64_t)) {
        std::uint64_t u, v;
        std::memcpy(&u, x + at, sizeof u);
        std::memcpy(&v, y + at, sizeof v);
        differ |= u ^ v;
    }
    if constexpr (sizeof(T) % sizeof(std::uint64_t) != 0) {
        std::uint32_t u, v;
        std::memcpy(&u, x + at, sizeof u);
        std::memcpy(&v, y + at, sizeof v);
        differ |= u ^ v;
    }
    return differ == 0;
}

// Hermite smoothstep from a toward b with weight t (clamped to 0..1).
inline float smoothStep(float a, float b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * (t * t * (3.0f - 2.0f * t));
}

// The whole part of v as an int, clamped to the int range, NaN as 0: a conversion that is defined
// for every float (a plain cast is not, past the range).
inline int wholePart(float v) {
    if (v != v) return 0;
    constexpr double kLow = -2147483648.0;
    constexpr double kHigh = 2147483647.0;
    return static_cast<int>(glm::clamp(static_cast<double>(v), kLow, kHigh));
}

inline float lerp(float a, float b, float t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

// Critically damped smoothing toward target; velocity is the caller's state.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quat eulerRotation(const Vec3& degrees);
Vec3 eulerAngles(const Quat& rotation);  // degrees, each in [0, 360)

// The same bits as sameBits, compared one float at a time in registers. A value just worked out
// sits in the store buffer as four-byte writes; reading it back in eight-byte pieces, as a
// compare of the whole block does, stalls the processor until the writes land.
inline bool sameFloatBits(float a, float b) {
    return compat::bitCast<std::uint32_t>(a) == compat::bitCast<std::uint32_t>(b);
}

// a when c holds, else b, with the very bits of the one picked (a NaN's payload, a zero's sign),
// chosen without a branch: where the choice follows data no predictor foresees (which side of its
// lane a car is on), both sides are worked out and one kept, which costs less than a miss. The
// compilers keep a float select as a branch, so the choice is made on the bits.
inline float pick(bool c, float a, float b) {
    const std::uint32_t keepA = 0u - static_cast<std::uint32_t>(c);
    const std::uint32_t bits = (compat::bitCast<std::uint32_t>(a) & keepA) |
                               (compat::bitCast<std::uint32_t>(b) & ~keepA);
    return compat::bitCast<float>(bits);
}

// The floats' differences are gathered and tested once: a test per float is a branch per float,
// and where the answer changes from one caller to the next (a body leaning or at rest) each of
// them may miss.
inline std::uint32_t floatBitsDiffer(float a, float b) {
    return compat::bitCast<std::uint32_t>(a) ^ compat::bitCast<std::uint32_t>(b);
}

inline bool sameFloatBits(const Vec3& a, const Vec3& b) {
    return (floatBitsDiffer(a.x, b.x) | floatBitsDiffer(a.y, b.y) | floatBitsDiffer(a.z, b.z)) == 0;
}

inline bool sameFloatBits(const Quat& a, const Quat& b) {
    return (floatBitsDiffer(a.x, b.x) | floatBitsDiffer(a.y, b.y) | floatBitsDiffer(a.z, b.z) |
            floatBitsDiffer(a.w, b.w)) == 0;
}

// The rotation's squared length as glm::dot works it out, to the bit. A rotation easing back to
// upright (a vehicle's lean) spends hundreds of frames with a part so small that its square falls
// below the least normal float, a product the processor works out far more slowly than others.
// Beside a part of a quarter or more, as in any rotation near unit length, such a square changes
// no bit of the sum, so the part is taken as zero there.
inline float squaredLength(const Quat& q) {
    const float largest =
        std::max(std::max(std::abs(q.w), std::abs(q.x)), std::max(std::abs(q.y), std::abs(q.z)));
    if (!(largest >= 0.25f)) return glm::dot(q, q);
    const auto part = [](float c) { return std::abs(c) < 0x1p-63f ? 0.0f : c; };
    const float w = part(q.w), x = part(q.x), y = part(q.y), z = part(q.z);
    return (w * w + x * x) + (y * y + z * z);
}

// glm::normalize of a rotation whose squared length is known.
inline Quat normalised(const Quat& q, float squared) {
    const float length = std::sqrt(squared);
    if (length <= 0.0f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float oneOverLength = 1.0f / length;
    return Quat(q.w * oneOverLength, q.x * oneOverLength, q.y * oneOverLength,
                q.z * oneOverLength);
}

// eulerRotation of an angle about axis 0, 1 or 2 (the others zero), remembered for the last
// angle asked (to the bit): the many objects that turn alike in a frame share one turn and get
// the same answer.
template <int Axis>
class AxisTurnMemo {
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

// A rotation turned about one axis (from * eulerRotation of the angle about it), remembered for
// the last pair asked (to the bit): the tyres of a vehicle, stepped one after another and turned
// alike since they were made, share one product a frame and get the same answer; the turn itself
// is made again only for a new angle.
template <int Axis>
class TurnMemo {
public:
    const Quat& operator()(const Quat& from, float degrees) {
        const auto bits = compat::bitCast<std::uint32_t>(degrees);
        if (!made_ || bits != degrees_ || !sameBits(from_, from)) remake(from, degrees, bits);
        return turned_;
    }

private:
    void remake(const Quat& from, float degrees, std::uint32_t bits) {
        from_ = from;
        degrees_ = bits;
        turned_ = from * turn_(degrees);
        made_ = true;
    }

    Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t degrees_ = 0;
    Quat turned_{1.0f, 0.0f, 0.0f, 0.0f};
    bool made_ = false;
    AxisTurnMemo<Axis> turn_;
};

// The forward (+z) of a rotation, remembered for the last rotation asked (to the bit): the
// traffic all faces one way, and its sensors share one product a frame. The rotation asked is a
// copy just made, compared a float at a time.
class ForwardMemo {
public:
    const Vec3& operator()(const Quat& rotation) {
        if (!made_ || !sameFloatBits(rotation_, rotation)) remake(rotation);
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

// Rotation that turns +z toward direction with the given up.
Quat lookRotation(const Vec3& direction, const Vec3& up = Vec3(0, 1, 0));

inline Quat slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, glm::clamp(t, 0.0f, 1.0f));
}

}  // namespace varno
