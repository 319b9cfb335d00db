#pragma once
// What the desktop shows for the platform's services, over the game: the sponsor break while
// the local ad provider has an ad on screen (a countdown; a rewarded video pays only when its
// countdown runs out, closing it early pays nothing), the leaderboard and achievements pages
// when the game opens them, the question before the quit button closes the game, and the F3
// panel with the frame time.
#include <string>

#include "app/QuitQuestion.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UiBatch.h"

namespace varno {
class Engine;
}

namespace varno::ui {

struct FrameStats {
    float frameMs = 0.0f;  // wall time per frame, averaged
    float fps = 0.0f;
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

class Overlays {
public:
    // scripted: the console decides how ads end, so a break never finishes by itself.
    explicit Overlays(bool scripted) : scripted_(scripted) {}

    void showStats(bool shown) { stats_ = shown; }
    void update(Engine& engine, float realDt);
    // True while an overlay covers the game and takes the pointer and Esc.
    bool blocking(Engine& engine) const;
    // A press or release at a canvas point while blocking.
    void pointer(Engine& engine, const Vec2& point, bool down);
    void escape(Engine& engine);
    // Enter or the south button while blocking: answers the quit question with QUIT.
    void confirm(Engine& engine);
    // The game asked to quit: the player is asked first; their QUIT asks the game again.
    void askQuit() { quit_.ask(); }
    bool quitConfirmed() const { return quitConfirmed_; }
    void paint(Engine& engine, const Canvas& canvas, UiBatch& batch, const FrameStats& stats);
    // The sponsor break covers the game entirely while it is on screen.
    bool covers(Engine& engine) const;

private:
    enum class Page { None, Leaderboard, Achievements };
    Rect closeButton(const Canvas& canvas) const;
    void paintAd(const Canvas& canvas, UiBatch& b);
    void paintReward(UiBatch& b, const Rect& all);
    void paintPage(Engine& engine, const Canvas& canvas, UiBatch& b);
    void paintAchievements(Engine& engine, UiBatch& b, float left, float right, float top);
    void paintStats(const Canvas& canvas, UiBatch& b, const FrameStats& stats);
    void closeAd(Engine& engine, bool watched);
    void answered(Engine& engine, QuitQuestion::Answer answer);

    bool scripted_;
    bool stats_ = false;
    bool adShown_ = false;
    bool rewarded_ = false;
    float adSeconds_ = 0.0f;  // on screen so far
    Page page_ = Page::None;
    int leaderboardSeen_ = 0;
    int achievementsSeen_ = 0;
    Canvas canvas_;
    bool pressedClose_ = false;
    QuitQuestion quit_;
    bool quitConfirmed_ = false;
    char line_[96] = {};
};

}  // namespace varno::ui
