// Tilt as the steering keys: a press past 14 degrees, a release back within 8, and a lean
// straight over to the other side swapping the keys.
#include <gtest/gtest.h>

#include <string>

#include "backend/web/TiltSteering.h"

namespace varno::web {
namespace {

TEST(TiltSteering, PressesAndReleasesTheSteeringKeys) {
    const struct {
        double degrees;
        const char* released;
        const char* pressed;
    } steps[] = {
        {0.0, "", ""},  {10.0, "", ""},          {14.0, "", "Right"},      {30.0, "", ""},
        {9.0, "", ""},  {7.9, "Right", ""},      {-13.9, "", ""},          {-14.0, "", "Left"},
        {-8.0, "", ""}, {20.0, "Left", "Right"}, {-20.0, "Right", "Left"}, {0.0, "Left", ""},
    };
    TiltSteering tilt;
    for (const auto& s : steps) {
        const TiltSteering::Change c = tilt.tilt(s.degrees);
        EXPECT_EQ(std::string(c.released), s.released) << s.degrees << " degrees";
        EXPECT_EQ(std::string(c.pressed), s.pressed) << s.degrees << " degrees";
    }
}

}  // namespace
}  // namespace varno::web
