#pragma once
// The question the desktop asks before the game's quit button closes it: "Leave the game?"
// with QUIT and PLAY ON. The pointer presses either; Enter (the south button) quits, Esc (the
// east button) plays on. Only a player's own run asks; scripted runs quit at once.
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UiBatch.h"

namespace varno::ui {

class QuitQuestion {
public:
    enum class Answer { None, Quit, Stay };

    void ask() { open_ = true; }
    bool open() const { return open_; }
    // A press or release at a canvas point; the answer once a button was pressed and released.
    Answer pointer(const Canvas& canvas, const Vec2& point, bool down);
    Answer answer(bool quit);
    void paint(const Canvas& canvas, UiBatch& batch) const;

private:
    enum Choice { kNone = -1, kQuit = 0, kStay = 1 };
    static Rect button(const Canvas& canvas, int choice);

    bool open_ = false;
    int pressed_ = kNone;
};

}  // namespace varno::ui
