#include "driving/MagnetCoins.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "platform/Engine.h"

namespace varno {
namespace {

constexpr float kReach = 2.0f;
constexpr float kPull = 0.3f;
const Vec3 kAboveBonnet{0.0f, 0.0f, 0.75f};

// Spherical interpolation of two points about the world origin: the direction turns by the
// share t of the angle between them and the length is interpolated on its own.
Vec3 slerpPoints(const Vec3& a, const Vec3& b, float t) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    const Vec3 da = a / la;
    const Vec3 db = b / lb;
    const float angle = std::acos(glm::clamp(glm::dot(da, db), -1.0f, 1.0f));
    Vec3 axis = glm::cross(da, db);
    if (glm::length(axis) < 1e-6f) {
        if (angle < 1.0f) return da * lerp(la, lb, t);  // same direction
        axis = glm::cross(da, std::fabs(da.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    }
    const Quat turn = glm::angleAxis(angle * glm::clamp(t, 0.0f, 1.0f), glm::normalize(axis));
    return (turn * da) * lerp(la, lb, t);
}

}  // namespace

void MagnetCoins::reflect(ClassBuilder<MagnetCoins>& c) {
    VARNO_FIELDS(c, car, pos);
}
VARNO_REGISTER(MagnetCoins)

void MagnetCoins::start() {
    if (GameObject* mycar = engine().findWithTag("mycar")) car = mycar->getComponent<CarMovement>();
    pos = gameObject().position();
}

void MagnetCoins::update() {
    if (!car || !car->magnet) return;
    GameObject& coin = gameObject();
    if (coin.position().z > kReach) return;
    pos = car->gameObject().position() + kAboveBonnet;
    coin.setPosition(slerpPoints(coin.position(), pos, kPull));
}

}  // namespace varno
