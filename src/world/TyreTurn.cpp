/*
 * Replaces the remembered turn and its key together, so later lookups match.
 */
#include "world/TyreTurn.h"

namespace varno {

void TyreTurn::remake(const Quat& from, float degrees) {
    from_ = from;
    degrees_ = compat::bitCast<std::uint32_t>(degrees);
    turned_ = from * turn_(degrees);
    made_ = true;
}

}  // namespace varno
