#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace varno {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial, which stays stable for long frames: as x grows,
    // decay goes to 0 and the value settles on the target.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

namespace {
// The same quaternion as glm::angleAxis, without the sine and cosine of a zero angle (the
// turns are mostly about one axis): sin(+-0) is +-0, which is half the angle, and cos(+-0) is 1.
Quat turnAbout(float angle, const Vec3& axis) {
    if (angle == 0.0f) return Quat(1.0f, axis * (angle * 0.5f));
    return glm::angleAxis(angle, axis);
}
}  // namespace

Quat eulerRotation(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = turnAbout(r.x, Vec3(1, 0, 0));
    const Quat qy = turnAbout(r.y, Vec3(0, 1, 0));
    const Quat qz = turnAbout(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which this turns into 0; -90 simply
    // becomes 270.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vec3 eulerAngles(const Quat& q) {
    // Inverse of eulerRotation: R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; element (row 1, col 2) = -sin(x)
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Close to straight up or down, y and z turn about nearly the same line; the whole turn
        // goes to y and z is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    // Here up runs along the direction, so the cross product has no usable length and +x serves as
    // the right side.
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace varno
