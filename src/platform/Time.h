#pragma once
// Frame time. `deltaTime` is scaled by `timeScale` (0.02 during physics steps); the real clock is not.

namespace varno {

struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;          // game time since start, scaled
    double realtime = 0.0;      // real clock since start
    long frameCount = 0;        // frames completed
};

}  // namespace varno
