/*
 * Returns the first table range holding the angle: 22.6 already falls in sector 2.
 */
#include "menu/WheelSectors.h"

namespace varno::menu {

int wheelSector(float angleDegrees) {
    for (const SectorRange& range : kSectorRanges)
        if (angleDegrees >= range.from && angleDegrees < range.to) return range.sector;
    return kNoSector;
}

}  // namespace varno::menu
