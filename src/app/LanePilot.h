#pragma once
// Steers the player's car through the two steering controls, as a thumb would: once the car has
// settled in a lane it reads the road, and to change lanes it presses the control toward the
// chosen lane and lets go once the car has started to slide, which carries it one lane over.
#include "app/PilotScene.h"

namespace varno {

class LanePilot {
public:
    // Before each frame of a drive.
    void step(const PilotScene& scene);
    // Lets go of a control still held (the drive has stopped).
    void release();
    // Forgets a held control without touching it: its scene is gone.
    void forget() { held_ = nullptr; }
    int laneChanges() const { return laneChanges_; }

private:
    void press(Button& control, float carX);
    void holdOrLetGo(float carX);

    Button* held_ = nullptr;
    float heldFrom_ = 0.0f;  // the car's x when the press began
    int heldFrames_ = 0;
    int laneChanges_ = 0;
};

}  // namespace varno
