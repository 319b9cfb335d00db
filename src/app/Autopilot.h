#pragma once
// Plays the game by itself through the scenes a player sees: it presses the scenes' controls and
// reads the road from the objects on it, nothing else. In the menu it starts a drive (watching a
// video for petrol when the tank is short); before the start it may take one of the pre-drive
// options, then taps to start; during the drive it changes lanes to dodge traffic and to take
// pickups; at a stop it continues by video or for coins, declines, or lets the offer run out; on
// the results it replays or goes home; then it plays again. An ad on screen is watched to the end
// (a video) or closed (an interstitial). Its own choices come from its seed, so with the game's
// seed and fixed frame times a run repeats exactly.
//
// The hook: call beforeFrame() once before each frame of the engine, in the headless and in the
// windowed loop. It acts between frames, as input does.
#include <cstdint>
#include <random>

#include "app/LanePilot.h"
#include "app/PilotScene.h"

namespace varno {

class Engine;

class Autopilot {
public:
    Autopilot(Engine& engine, std::uint32_t seed);

    void beforeFrame();

    // What it has done so far, for tests, benchmarks and soak runs.
    struct Tally {
        int drives = 0;     // taps to start
        int continues = 0;  // stops after which the drive went on
        int results = 0;    // results panels reached
        int menus = 0;      // arrivals in the menu
        int laneChanges = 0;
    };
    Tally tally() const;

private:
    enum class Screen {
        None,
        Waiting,
        Garage,
        LevelUp,
        Shop,
        Start,
        Driving,
        Offer,
        Results,
        Paused,
        Ad
    };

    void noticeSceneLoad();
    Screen look() const;
    Screen lookAtMenu() const;
    Screen lookAtDrive() const;
    void enter(Screen screen);
    void act();
    bool ready(int frames) const;
    // Down, up and click on a control on screen; false when it is not there. The next press
    // waits `wait` frames, so a press that changed nothing is tried again after a while.
    static constexpr int kRetryFrames = 120;
    bool press(Seen control, int wait = kRetryFrames);

    void watchAd();
    void inShop();
    void beforeStart();
    void atStop();
    void onResults();

    Engine& engine_;
    PilotScene scene_;
    LanePilot lanes_;
    std::mt19937 random_;
    Tally tally_;
    int loads_ = -1;
    long frame_ = 0;
    Screen screen_ = Screen::None;
    Screen before_ = Screen::None;  // the screen before the current one, ads not counted
    long since_ = 0;                // the frame the current screen came up
    long nextPress_ = 0;            // no press before this frame
    // Per drive: the pre-drive option drawn and whether it was taken, the continues wanted, and
    // per stop whether the video was asked for.
    int option_ = 0;
    bool optionTaken_ = false;
    int continuesWanted_ = 0;
    int stops_ = 0;
    bool videoAsked_ = false;
};

}  // namespace varno
