/*
 * Remembers the side held and reports a change only when a new tilt alters it.
 */
#include "backend/web/TiltSteering.h"

#include <cmath>

namespace varno::web {
namespace {

constexpr double kPressDegrees = 14.0;
constexpr double kReleaseDegrees = 8.0;

std::string_view keyOf(int side) {
    return side < 0 ? "Left" : side > 0 ? "Right" : "";
}

}  // namespace

TiltSteering::Change TiltSteering::tilt(double degrees) {
    int side = side_;
    // Between the two angles the held side stays: from rest, 10 presses nothing, 15 presses Right,
    // 10 keeps it and 7 lets go.
    if (std::abs(degrees) < kReleaseDegrees) side = 0;
    if (degrees >= kPressDegrees) side = 1;
    if (degrees <= -kPressDegrees) side = -1;
    if (side == side_) return {};
    const Change change{keyOf(side_), keyOf(side)};
    side_ = side;
    return change;
}

}  // namespace varno::web
