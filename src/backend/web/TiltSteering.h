#pragma once
// The device's tilt as the steering keys: leaning past the press angle holds Left or Right down,
// coming back within the smaller release angle lets it go (so a hand's tremble near one angle
// does not flicker the key), and leaning straight over to the other side swaps the two.
#include <string_view>

namespace varno::web {

class TiltSteering {
public:
    struct Change {
        std::string_view released;  // empty: none
        std::string_view pressed;
    };

    // `degrees` of steering tilt, right positive; what the keys do about it.
    Change tilt(double degrees);

private:
    int side_ = 0;  // -1 left held, 1 right held, 0 none
};

}  // namespace varno::web
