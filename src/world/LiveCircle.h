#pragma once
// The marker circle of the live broadcast: lies on the road at the player's depth and glides to a
// new lane every 4 seconds.
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace varno {

class LiveCircle : public Behaviour {
    VARNO_CLASS(LiveCircle)
public:
    float m = 0.0f;        // seconds since the last lane pick
    float currPos = 0.0f;  // target x; kept between broadcasts
    GameObject* liveCAm = nullptr;
    float vel = 0.1f;      // smoothing velocity; kept between broadcasts
    float smoothtime = 0.3f;

    void onEnable() override;
    void update() override;
};

// The circle's target for a draw r in [0, 5): 0, 2.7, 1.4, -1.4, -2.7.
float liveCircleTarget(int r);

}  // namespace varno
