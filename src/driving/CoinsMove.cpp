#include "driving/CoinsMove.h"

#include "platform/Engine.h"
#include "world/sidepropsmove.h"

namespace varno {
namespace {

constexpr float kBehind = -10.0f;
constexpr float kAhead = 150.0f;

}  // namespace

void CoinsMove::reflect(ClassBuilder<CoinsMove>& c) {
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(CoinsMove)

void CoinsMove::update() {
    GameObject& row = gameObject();
    row.translate(Vec3(0.0f, 0.0f, sidepropsmove::speed * engine().time().deltaTime), Space::Self);
    const float z = row.position().z;
    if (z < kBehind || z > kAhead) Destroy();
}

// Coins taken during the drive were switched off one by one; the row comes back whole.
void CoinsMove::Destroy() {
    for (GameObject* coin : gameObject().children())
        coin->setActive(true);
    gameObject().setActive(false);
}

}  // namespace varno
