#pragma once
// The real gameplay scene for the pickups, the purchase panel and the end of a drive: a Profile
// prepared before the scene loads, and the car brought to a stop on demand.
#include <string>

#include "driving/DriveFixture.h"

namespace varno::test {

struct StartProfile {
    int playerLevel = 1;
    int coins = 1000;
    int diamond = 10;
};

class DriveEndFixture : public DriveFixture {
protected:
    // First-visit values with these balances and player level; the scene is loaded and set up.
    void openWith(const StartProfile& p) {
        writeFirstVisitDefaults(engine->store());
        engine->store().setInt(keys::Level, p.playerLevel);
        engine->store().setInt(keys::coins, p.coins);
        engine->store().setInt(keys::diamond, p.diamond);
        load(kGameplayScene);
        step(1, kFrame);
    }
    // Started, then stopped in the next frame at this whole distance: the countdown has run
    // out and the car stands still, so the stop test ends the drive and the offer opens.
    void stopAt(float meters) {
        CarMovement& c = car();
        if (!c.startRun) runOk("click $TaptoStart");
        c.mainDist = meters;
        c.timeGO = 0.0f;
        c.currentSpeed = 0.0f;
        c.finalSpeed = 0.0f;
        step(1, kFrame);
    }
    // Frames of 1/60 s for about this many seconds.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f), kFrame); }

    bool shown(const char* name) { return get(std::string("$") + name + ".active") == "true"; }
    int profileInt(std::string_view key) { return engine->store().getInt(key); }
};

}  // namespace varno::test
