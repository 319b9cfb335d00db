#include "driving/CoinsMove.h"

#include "platform/Engine.h"
#include "world/AlongForward.h"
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
    advance(row, sidepropsmove::speed * engine().time().deltaTime);
    const float z = row.position().z;
    if (z < kBehind || z > kAhead) Destroy();
}

// Coins taken during the drive were switched off one by one; the row comes back whole. The row
// goes off first: a coin switched on under it then stays out of the hierarchy, so it is not
// enabled and listed for the frame's steps only to be taken off again at once. Nothing on a coin
// reacts to being enabled or disabled, so the row and its coins end as the other order leaves them.
void CoinsMove::Destroy() {
    gameObject().setActive(false);
    for (GameObject* coin : gameObject().children())
        coin->setActive(true);
}

}  // namespace varno
