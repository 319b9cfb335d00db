#include "world/TyreTurn.h"

namespace varno {

void TyreTurn::remake(const Quat& from, float degrees) {
    const auto bits = std::bit_cast<std::uint32_t>(degrees);
    if (!turnMade_ || bits != turnDegrees_) {
        turn_ = eulerRotation(Vec3(degrees, 0.0f, 0.0f));
        turnDegrees_ = bits;
        turnMade_ = true;
    }
    from_ = from;
    degrees_ = bits;
    turned_ = from * turn_;
    made_ = true;
}

}  // namespace varno
