/*
 * Checks that wheelSector maps a stopping angle in degrees to a sector from 1 to kWheelSectors, or
 * to kNoSector for a negative angle or the narrow gap between sectors 6 and 7. One test probes the
 * edges, the other the centres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menu/WheelSectors.h"

namespace varno::menu {
namespace {

// Close floats pin the edges: 22.599998 still gives sector 1 and 22.6 gives 2. Sector 1 spans the
// zero point, so 338 to 360 belongs to it as well.
TEST(WheelSectorsTest, SectorBoundsIncludeTheLowerAndExcludeTheUpper) {
    struct Case {
        float angle;
        int sector;
    } const cases[] = {
        {0.0f, 1},           {22.599998f, 1},
        {22.6f, 2},          {67.6f, 3},
        {112.6f, 4},         {157.7f, 5},
        {202.9f, 6},         {248.49998f, 6},
        {248.5f, kNoSector}, {248.5295f, kNoSector},
        {248.5296f, 7},      {293.2f, 8},
        {300.0f, 8},         {337.99997f, 8},
        {338.0f, 1},         {359.99f, 1},
        {360.0f, 1},         {-0.5f, kNoSector},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wheelSector(c.angle), c.sector) << c.angle << " degrees";
}

TEST(WheelSectorsTest, EverySectorCentreFallsInItsSector) {
    for (int sector = 1; sector <= kWheelSectors; ++sector) {
        // Sector 1 is centred on 0 degrees, so sector n is centred n - 1 widths further on.
        const float centre = kSectorWidthDegrees * static_cast<float>(sector - 1);
        EXPECT_EQ(wheelSector(centre), sector) << centre << " degrees";
    }
}

}  // namespace
}  // namespace varno::menu
