#pragma once
// The real gameplay scene, headless, with the player's car at hand.
#include <string>

#include "driving/CarMovement.h"
#include "profile/FirstVisit.h"
#include "profile/ProfileKeys.h"
#include "support/GameFixture.h"

namespace varno::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class DriveFixture : public GameFixture {
protected:
    // A Profile with the first-visit values and the given car chosen; the scene is loaded and
    // its first frame (the set-up) has run.
    void openScene(int carIndex = 0) {
        writeFirstVisitDefaults(engine->store());
        engine->store().setInt(keys::cars, carIndex);
        load(kGameplayScene);
        step(1, kFrame);
    }
    // The drive under way: the tap-to-start control pressed once the car is rolling.
    void startDrive(int carIndex = 0) {
        openScene(carIndex);
        step(60, kFrame);
        run("click $TaptoStart");
    }

    CarMovement& car() { return find<CarMovement>(); }
    float carX() { return car().gameObject().position().x; }
    void placeCar(float x) {
        car().gameObject().setPosition(Vec3(x, 0.0f, -5.0f));
        car().curpos = x;
    }
    // Steps frames at a constant speed: target and speed equal, restored before every frame so
    // that no bump from the traffic changes what is measured.
    void driveAt(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            car().currentSpeed = speed;
            car().finalSpeed = speed;
            step(1, kFrame);
        }
    }
    void runOk(const std::string& lines) {
        run(lines);
        ASSERT_EQ(lastResult, 0) << "console lines failed: " << lines << "\n" << err.str();
    }
};

}  // namespace varno::test
